/*
 * Tests the shipped language rules as data, through the shared TextPipeline. The rules must match
 * the practice language table, leave ordinary sentences alone, turn typographic characters into
 * ones a keyboard has, and keep common words out of the important ones. The expected strings
 * depend on the rules resource as much as on the code, so a failure can come from an edit to
 * either.
 */
#include "texts/PracticeLanguage.h"
#include "texts/TextPipeline.h"

#include <gtest/gtest.h>

using namespace keystrel;

// The rules resource is written from the table of the practice languages: none of them is left to the
// English fallback, and it holds no language the application does not offer.
TEST(LanguageRules, ComeFromThePracticeLanguageTable) {
    const auto& configurations = TextPipeline::shared().configurations();
    for (const auto& language : practiceLanguages()) {
        // Fatal on purpose: at() on the next line would throw for a missing code and hide which
        // language it was.
        ASSERT_TRUE(configurations.contains(std::string(language.code))) << language.code;
        // Also checks that the entry filed under a code carries that same code inside.
        EXPECT_EQ(configurations.at(std::string(language.code)).languageCode, language.code);
    }
    // With the table's codes found above, equal sizes leave no room for an additional language in
    // the rules.
    EXPECT_EQ(configurations.size(), practiceLanguages().size());
}

// The shipped rules must leave ordinary writing of each practice language exactly as it is.
TEST(LanguageRules, KeepOrdinarySentencesUnchanged) {
    // The rows reach beyond plain letters: ASCII symbols in English, a French name in Spanish, the
    // euro, section and degree signs in German. The Arabic rows mix an Arabic-Indic digit with
    // ASCII digits and keep vowel marks and a lone tatweel, so rules that drop combining marks for
    // Arabic would fail here.
    const std::vector<std::pair<const char*, std::string>> sentences{
        {"en", "It was 7:45 on a cold, bright morning; the bus (No. 12) was late again!"},
        {"en", "\"Don't worry,\" she said. \"We'll make it by 9 o'clock - or 10% later.\""},
        {"en", "Email me at anna@example.com & send the file: notes_v2.txt [draft] {v3} #5 $40 ~ok^ `x` | "
               "a/b \\ c*d+e=f <g>"},
        {"es",
         "\u00BFD\u00F3nde est\u00E1 el ni\u00F1o? \u00A1Ya lleg\u00F3 la ping\u00FCina del zool\u00F3gico!"},
        {"es", "Ma\u00F1ana, a las 8:30, iremos al Cami\u00F3n de Espa\u00F1a con \u00C1ngela, \u00D3scar y "
               "\u00DArsula."},
        {"es", "El coraz\u00F3n no envejece; el cuerpo s\u00ED. Fran\u00E7ois vino el a\u00F1o 1999."},
        {"de",
         "Die Stra\u00DFe war nass, und \u00FCberall lagen gr\u00FCne Bl\u00E4tter vor dem B\u00E4cker."},
        {"de", "\u00C4rger, \u00D6l und \u00DCbelkeit: Das Buch kostet 12,50 \u20AC und liegt in \u00A7 3 "
               "bei 20 \u00B0C."},
        {"de", "\"Wei\u00DFt du, wie sp\u00E4t es ist?\", fragte Gro\u00DFvater l\u00E4chelnd."},
        {"ar", "\u0630\u0647\u0628 \u0627\u0644\u0648\u0644\u062F \u0625\u0644\u0649 "
               "\u0627\u0644\u0645\u062F\u0631\u0633\u0629 \u0635\u0628\u0627\u062D\u0627\u060C \u062B\u0645 "
               "\u0639\u0627\u062F \u0625\u0644\u0649 \u0628\u064A\u062A\u0647 \u0641\u064A "
               "\u0627\u0644\u0645\u0633\u0627\u0621."},
        {"ar", "\u0647\u0644 \u0642\u0631\u0623\u062A \u0627\u0644\u0643\u062A\u0627\u0628\u061F "
               "\u0646\u0639\u0645\u061B \u0642\u0631\u0623\u062A\u0647 \u0641\u064A \u0663 "
               "\u0623\u064A\u0627\u0645 \u0641\u0642\u0637 (\u0645\u0646 12 \u0625\u0644\u0649 15)."},
        {"ar",
         "\u0625\u0650\u0646\u064E\u0651 \u0645\u064E\u0639\u064E "
         "\u0627\u0644\u0652\u0639\u064F\u0633\u0652\u0631\u0650 \u064A\u064F\u0633\u0652\u0631\u064B\u0627 "
         "\u0648\u064E\u0633\u064E\u0626\u064F\u0648\u0644\u064C "
         "\u0645\u064F\u0624\u064E\u062F\u064E\u0651\u0628\u064C \u0622\u062E\u0650\u0631\u064F "
         "\u0627\u0644\u0644\u064A\u0644\u0629 \u0640"},
    };
    const auto& pipeline = TextPipeline::shared();
    for (const auto& [code, sentence] : sentences) {
        const auto result = pipeline.process(code, sentence);
        EXPECT_EQ(result.text, sentence) << code;
        // Names the cause when the texts differ: characters the rules refuse are collected here,
        // while replaced ones show only in the text.
        EXPECT_TRUE(result.removedCharacters.empty()) << code << ": " << sentence;
    }
}

TEST(LanguageRules, TurnTypographyIntoKeyboardForms) {
    // Replacement is not one for one: the ellipsis becomes three full stops. The Spanish
    // guillemets vanish instead of becoming quotes. In the Arabic row the wasla alef turns into a
    // plain alef, while the ligature U+FEFB is dropped, and the two spaces around it become one.
    const std::vector<std::tuple<const char*, std::string, std::string>> cases{
        {"en", "\u201CIt\u2019s fine\u2026\u201D \u2014 she said", "\"It's fine...\" - she said"},
        {"es", "\u00ABHola\u00BB, dijo", "Hola, dijo"},
        {"de", "\u201EGuten Morgen\u201C, sagte er", "\"Guten Morgen\", sagte er"},
        {"ar", "\u0671\u0644\u0643\u062A\u0627\u0628 \uFEFB \u0627\u0644\u0643\u062A\u0627\u0628",
         "\u0627\u0644\u0643\u062A\u0627\u0628 \u0627\u0644\u0643\u062A\u0627\u0628"},
    };
    const auto& pipeline = TextPipeline::shared();
    for (const auto& [code, input, output] : cases) {
        EXPECT_EQ(pipeline.process(code, input).text, output) << code;
    }
}

TEST(LanguageRules, LeaveOutCommonWordsFromImportantWords) {
    const auto& pipeline = TextPipeline::shared();
    // "They" is left out despite its capital, as are "Aber" and "Para" below. What remains keeps
    // the order and spelling of the sentence, so "Kinder" and "Madrid" stay capitalized.
    EXPECT_EQ(pipeline.process("en", "They were there with their river boats").importantWords,
              (std::vector<std::string>{"river", "boats"}));
    EXPECT_EQ(pipeline.process("de", "Aber dann kamen die Kinder nach Hause").importantWords,
              (std::vector<std::string>{"kamen", "Kinder", "Hause"}));
    EXPECT_EQ(pipeline.process("es", "Para todos los amigos desde Madrid").importantWords,
              (std::vector<std::string>{"amigos", "Madrid"}));
}
