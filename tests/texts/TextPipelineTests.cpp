/*
 * Checks how TextPipeline chooses rules by language code, cleans a text with them and picks its
 * important words. The helper latin() gives a small rule set that a test copies and changes in a
 * field or two, and pipeline() builds the object under test from one or more of these sets. A call
 * to process() then yields the cleaned text, a report of removed characters, a fuller list of
 * left-out ones and the words, which are compared with fixed values. No state is shared between
 * the tests.
 */
#include "texts/TextPipeline.h"

#include <gtest/gtest.h>

using namespace keystrel;

namespace {

// The letters include only two beyond ASCII, é and Å, both in composed form, so a test can tell
// composing from removing. Space is not in the list, yet the results below keep single spaces
// between words.
LanguageConfiguration latin(std::string code = "en") {
    return LanguageConfiguration{.languageCode = std::move(code),
                                 .minimumCharactersCount = 4,
                                 .ignoreWords = {"and", "the"},
                                 .allowedChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZéÅ",
                                 .allowAsciiDigits = true,
                                 .allowAsciiPunctuation = true};
}

TextPipeline pipeline(std::vector<LanguageConfiguration> configurations = {latin()}) {
    return TextPipeline(configurations);
}

} // namespace

TEST(TextPipeline, FindsRulesWithoutRegardToCaseAndFallsBackToEnglish) {
    auto german = latin("de");
    // With so short an alphabet the result shows which rules ran: "abcdef" becomes "abc" under the
    // German set but would pass unchanged under the English one.
    german.allowedChars = "abc ";
    const auto rules = pipeline({latin("EN"), german});
    EXPECT_EQ(rules.process("En", "Hello, world!").text, "Hello, world!");
    EXPECT_EQ(rules.process("DE", "abcdef").text, "abc");
    const auto unknown = rules.process("xx", "Hello there");
    EXPECT_TRUE(unknown.isSuccess);
    EXPECT_EQ(unknown.text, "Hello there");
}

TEST(TextPipeline, WithoutEnglishRulesAnUnknownLanguageFails) {
    auto spanish = latin("es");
    const auto result = pipeline({spanish}).process("Xx", "  some text ");
    // A failure hands the input back as it came, outer spaces included, and the error spells the
    // code as the caller wrote it, "Xx", not in the lower case used for look-up.
    EXPECT_EQ(result, (TextProcessResult{.isSuccess = false,
                                         .text = "  some text ",
                                         .errors = {"No language settings for Xx."},
                                         .importantWords = {},
                                         .removedCharacters = {},
                                         .leftOutCharacters = {}}));
}

TEST(TextPipeline, KeepsTheFirstOfTwoConfigurationsWithTheSameCode) {
    auto second = latin("EN");
    // The alphabet must differ, or the two sets would be alike but for their codes and the
    // comparison below would say little about which one was kept.
    second.allowedChars = "x";
    const auto rules = pipeline({latin("en"), second});
    ASSERT_EQ(rules.configurations().size(), 1U);
    EXPECT_EQ(rules.configurations().at("en"), latin("en"));
}

TEST(TextPipeline, EmptyTextSucceedsEmpty) {
    TextProcessResult empty;
    // A fresh result does not count as a success, so the flag is set by hand; every other field is
    // expected to stay at its default.
    empty.isSuccess = true;
    EXPECT_EQ(pipeline().process("en", ""), empty);
}

TEST(TextPipeline, CleansCharactersAsTheKeyboardTypesThem) {
    struct Case {
        const char* name;
        std::string input;
        std::string text;
        // Characters expected in the report, in its order. An empty list beside a changed text
        // means that the change was a mapping, a composition or a silent removal.
        std::vector<std::string> removed;
    };
    // The report follows the cleaning steps, not the text. In the row on step order ç stands first
    // in the input, yet both ligatures come before it in the list, because they go in an earlier
    // step than letters that are merely not allowed.
    const std::vector<Case> cases{
        {"white space collapses", "\t Hello \n\r  big\u2028world  \u3000", "Hello big world", {}},
        {"typographic quotes and dashes map",
         "\u201CHi\u201D \u2018yo\u2019 a\u2013b c\u2014d",
         "\"Hi\" 'yo' a-b c-d",
         {}},
        {"low-9 single quote is left to the filter", "\u201Aquoted", "quoted", {"\u201A"}},
        {"ligatures are removed, not decomposed", "\uFB01ne \uFB01x", "ne x", {"\uFB01"}},
        {"full-width and superscripts are removed",
         "A\uFF21 x\u00B2 \u00BD",
         "A x",
         {"\uFF21", "\u00B2", "\u00BD"}},
        {"combining marks compose", "cafe\u0301", "caf\u00E9", {}},
        {"canonical-only differences are kept", "\u212B", "\u00C5", {}},
        {"a mark that cannot compose is dropped silently", "x\u0301y", "xy", {}},
        {"emoji above the basic plane are removed", "ok \U0001F600 go \U0001F600", "ok go", {"\U0001F600"}},
        {"invisible and control characters vanish silently",
         "a\u200Bb\u200Dc\uFEFFd\u0007e\u034Ff",
         "abcdef",
         {}},
        {"no-break spaces keep words apart", "one\u00A0two\u202Fthree\u2007four", "one two three four", {}},
        {"non-breaking hyphen and ellipsis map", "well\u2011known\u2026", "well-known...", {}},
        {"each removed character is reported once, step order",
         "\u00E7a \uFB01 \u00E7 \uFB02 \u00F1",
         "a",
         {"\uFB01", "\uFB02", "\u00E7", "\u00F1"}},
        {"a script the rules do not allow disappears",
         "\u0645\u0631\u062D\u0628\u0627",
         "",
         {"\u0645", "\u0631", "\u062D", "\u0628", "\u0627"}},
    };
    const auto rules = pipeline();
    for (const auto& c : cases) {
        const auto result = rules.process("en", c.input);
        EXPECT_TRUE(result.isSuccess) << c.name;
        EXPECT_EQ(result.text, c.text) << c.name;
        EXPECT_EQ(result.removedCharacters, c.removed) << c.name;
    }
}

// The editor warns with this list, so a character the report leaves out silently must still be in it.
TEST(TextPipeline, TheLeftOutListHoldsEveryRemovalOnceInOrderOfFirstRemoval) {
    // The bell, the zero-width space and ß each occur twice but are listed once, at their first
    // place. The report names just the emoji and ß; the controls, the direction marks and the
    // accent that cannot compose appear in the fuller list alone.
    const auto result = pipeline().process(
        "en", "a\u0007b\u001Bc\u200Bd\u202Ee\u202Cf \U0001F600 stra\u00DFe x\u0301y \u0007\u200B \u00DF");
    EXPECT_EQ(result.text, "abcdef strae xy");
    EXPECT_EQ(result.removedCharacters, (std::vector<std::string>{"\U0001F600", "\u00DF"}));
    EXPECT_EQ(result.leftOutCharacters,
              (std::vector<std::string>{"\u0007", "\u001B", "\u200B", "\u202E", "\u202C", "\U0001F600",
                                        "\u00DF", "\u0301"}));
}

TEST(TextPipeline, AsciiPunctuationAndDigitsFollowTheirFlags) {
    auto strict = latin();
    strict.allowAsciiPunctuation = false;
    strict.allowAsciiDigits = false;
    const auto result = pipeline({strict}).process("en", "\u201CNo 42!\u201D");
    EXPECT_EQ(result.text, "No");
    // The curly quotes are mapped before the flag is applied, so the report shows the ASCII quote,
    // once for both. The space left behind by "42!" is trimmed, which gives "No" and not "No ".
    EXPECT_EQ(result.removedCharacters, (std::vector<std::string>{"\"", "4", "2", "!"}));
}

TEST(TextPipeline, ArabicRulesMapAlefWaslaAndAllowBothDigitSets) {
    const LanguageConfiguration arabic{.languageCode = "ar",
                                       .minimumCharactersCount = 3,
                                       .ignoreWords = {},
                                       .allowedChars = "\u0627\u0644\u0628\u064E",
                                       .allowArabicIndicDigits = true};
    // Alef wasla is not in the alphabet and survives only as the plain alef it maps to. The digits
    // are the first and last of both Arabic sets, while "12" goes because ASCII digits were not
    // switched on.
    const auto result =
        pipeline({arabic}).process("ar", "\u0671\u0644\u0628\u064E \u0660\u0669\u06F0\u06F9 12");
    EXPECT_EQ(result.text, "\u0627\u0644\u0628\u064E \u0660\u0669\u06F0\u06F9");
    EXPECT_EQ(result.removedCharacters, (std::vector<std::string>{"1", "2"}));
}

TEST(TextPipeline, PicksImportantWordsByKeyInOrderOfFirstOccurrence) {
    EXPECT_EQ(pipeline().process("en", "The tree and THE TREE and trees").importantWords,
              (std::vector<std::string>{"tree", "trees"}));
    auto plain = latin();
    plain.minimumCharactersCount = 3;
    plain.ignoreWords = {};
    // THE and TREE share a key with the earlier The and tree, so the first spelling stands. With a
    // minimum of 3 and nothing ignored, "The" and "and" now count as well.
    EXPECT_EQ(pipeline({plain}).process("en", "The tree and THE TREE and trees").importantWords,
              (std::vector<std::string>{"The", "tree", "and", "trees"}));
}

TEST(TextPipeline, ImportantWordsKeepPunctuationAndCountUnits) {
    auto rules = latin();
    // Without ß in the alphabet the word would be cleaned to "Strae" before the words are picked.
    rules.allowedChars += "\u00DF";
    rules.ignoreWords = {"STRASSE"};
    // Ignored words match without regard to case, so "strasse" goes, but ß is not equated with ss
    // and "Straße" stays. "Tree." repeats "tree.", which is a different word from "tree", and
    // "abc" is below the minimum of 4.
    EXPECT_EQ(pipeline({rules}).process("en", "tree tree. Tree. strasse Stra\u00DFe abc").importantWords,
              (std::vector<std::string>{"tree", "tree.", "Stra\u00DFe"}));
}
