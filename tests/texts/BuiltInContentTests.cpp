/*
 * Checks the built-in practice texts in two parts. The first decodes small documents and writes
 * broken ones to a temporary bundle, to see that loading falls back to English and logs why. The
 * second loads the shipped file through shipped() and holds it against the code that depends on
 * it: the practice language table, the text pipeline, the sector and time calculations, and the
 * word ranges of the picker. A change to any of those calculations can therefore fail here until
 * the shipped file is prepared again.
 */
#include "core/Utf16.h"
#include "texts/BuiltInContent.h"
#include "texts/CustomTextValidator.h"
#include "texts/PracticeLanguage.h"
#include "texts/ResourceBundle.h"
#include "texts/SectorBoundaries.h"
#include "texts/TextPipeline.h"
#include "texts/UnicodeText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace keystrel;

namespace {

// The unknown keys sit at three levels: "flag" in a language, "difficulty" in a text and "version"
// at the top. The tests for broken files start from this document and spoil one key, so it has to
// stay valid itself.
const char* const validDocument = R"({
  "languages": [{"code": "en", "name": "English", "flag": "gb"}, {"code": "de", "name": "German"}],
  "texts": [{"id": "0F5E3A52-9B1C-4D2E-8F00-AB12CD34EF56", "title": "Cat", "author": "Keystrel",
             "text": "The cat sat.", "languageCode": "en", "sectors": [4, 8], "importantWords": ["sat."],
             "allowedTimeInSeconds": 600, "difficulty": 2}],
  "version": 3
})";

BuiltInContent shipped() {
    std::vector<std::string> failures;
    auto content = BuiltInContent::load([&](const std::string& sentence) { failures.push_back(sentence); });
    // front() is evaluated only when the expectation fails, and then the list has an entry. An
    // ASSERT could not stand here, because it returns without a value; after a failure the caller
    // goes on with whatever load returned.
    EXPECT_TRUE(failures.empty()) << failures.front();
    return content;
}

int64_t wordCount(const std::string& text) {
    // The cast gives the signed type that the word ranges below are written in, so the comparisons
    // do not mix signs.
    return static_cast<int64_t>(splitAtSpaces(toUnits(text), false).size());
}

} // namespace

TEST(BuiltInContent, DecodesTheFileAndIgnoresUnknownKeys) {
    const auto content = BuiltInContent::decode(validDocument);
    EXPECT_EQ(content.languages, (std::vector<TypingLanguage>{{"en", "English"}, {"de", "German"}}));
    ASSERT_EQ(content.texts.size(), 1U);
    EXPECT_EQ(content.texts[0], (BuiltInText{.id = {0x0F, 0x5E, 0x3A, 0x52, 0x9B, 0x1C, 0x4D, 0x2E, 0x8F,
                                                    0x00, 0xAB, 0x12, 0xCD, 0x34, 0xEF, 0x56},
                                             .title = "Cat",
                                             .author = "Keystrel",
                                             .text = "The cat sat.",
                                             .languageCode = "en",
                                             .sectors = {4, 8},
                                             .importantWords = {"sat."},
                                             .allowedTimeInSeconds = 600}));
    // An empty list of texts is valid and does not bring in the English fallback: Arabic stays the
    // one language.
    EXPECT_EQ(BuiltInContent::decode(R"({"languages": [{"code": "ar", "name": "Arabic"}], "texts": []})"),
              (BuiltInContent{.languages = {{"ar", "Arabic"}}, .texts = {}}));
}

TEST(BuiltInContent, AnUnusableFileFallsBackToEnglishAndIsLogged) {
    auto withText = [](const std::string& key, const nlohmann::json& value) {
        auto document = nlohmann::json::parse(validDocument);
        // A discarded value stands for "remove the key". Null could not play that part, since it
        // is a value a document can hold.
        if (value.is_discarded()) {
            document["texts"][0].erase(key);
        } else {
            document["texts"][0][key] = value;
        }
        return document.dump();
    };
    const nlohmann::json removed(nlohmann::json::value_t::discarded);
    // One bad field is enough to reject the whole document, its good languages included. The three
    // ids fail for different reasons: the first has 31 hex digits instead of 32, the second has
    // all 32 but its first hyphen one place late, so merely stripping hyphens would accept it, and
    // the third has the right shape but ends in G.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"not JSON", "{\"languages\": ["},
        {"not an object", "[]"},
        {"no languages", R"({"texts": []})"},
        {"a language without a name", R"({"languages": [{"code": "en"}], "texts": []})"},
        {"no allowed time", withText("allowedTimeInSeconds", removed)},
        {"a fractional allowed time", withText("allowedTimeInSeconds", 600.5)},
        {"a sector that is text", withText("sectors", {"4"})},
        {"an id that is no UUID", withText("id", "0F5E3A52-9B1C-4D2E-8F00-AB12CD34EF5")},
        {"an id with misplaced hyphens", withText("id", "0F5E3A529-B1C-4D2E-8F00-AB12CD34EF56")},
        {"an id with a non-hex digit", withText("id", "0F5E3A52-9B1C-4D2E-8F00-AB12CD34EF5G")},
    };
    const auto folder = std::filesystem::temp_directory_path() / "keystrel-builtin-content-test";
    std::filesystem::create_directories(folder);
    for (const auto& [name, document] : cases) {
        // The stream is a temporary that closes at the end of this statement, so the document is
        // completely written before load opens it.
        std::ofstream(folder / "BuiltInTexts.json", std::ios::binary | std::ios::trunc) << document;
        std::vector<std::string> logged;
        const auto content = BuiltInContent::load(ResourceBundle(folder),
                                                  [&](const std::string& line) { logged.push_back(line); });
        EXPECT_EQ(content, BuiltInContent::fallback()) << name;
        ASSERT_EQ(logged.size(), 1U) << name;
        // rfind with position 0 can match only at the start, which makes this a test for the
        // prefix; the reason after it differs from case to case.
        EXPECT_EQ(logged[0].rfind("Reading the built-in texts failed: ", 0), 0U) << logged[0];
    }
    // A missing file ends in the same fallback as a broken one, here without a callback for the
    // log.
    std::filesystem::remove(folder / "BuiltInTexts.json");
    EXPECT_EQ(BuiltInContent::load(ResourceBundle(folder)), BuiltInContent::fallback());
    std::filesystem::remove_all(folder);
    EXPECT_EQ(BuiltInContent::fallback(),
              (BuiltInContent{.languages = {TypingLanguage{"en", "English"}}, .texts = {}}));
}

TEST(BuiltInContent, FindsLanguagesByExactCode) {
    const auto content = BuiltInContent::decode(validDocument);
    EXPECT_EQ(content.language("de"), (TypingLanguage{"de", "German"}));
    // A code that is not in the list comes back as its own name instead of an error, and case
    // counts: "DE" does not find "de".
    EXPECT_EQ(content.language("DE"), (TypingLanguage{"DE", "DE"}));
    EXPECT_EQ(content.language("fr"), (TypingLanguage{"fr", "fr"}));
}

TEST(ShippedBuiltInTexts, OfferThePracticeLanguagesOfTheTableInItsOrder) {
    std::vector<TypingLanguage> table;
    for (const auto& language : practiceLanguages()) {
        table.push_back({std::string(language.code), std::string(language.name)});
    }
    // Comparing the vectors covers order, codes, names and number together, so a language added to
    // the table alone fails here.
    EXPECT_EQ(shipped().languages, table);
}

TEST(ShippedBuiltInTexts, HaveUniqueIdsAndComeOutOfTheirPipelineUnchanged) {
    const auto content = shipped();
    const auto& pipeline = TextPipeline::shared();
    std::set<std::array<uint8_t, 16>> ids;
    for (const auto& text : content.texts) {
        // insert reports false for an id that is already in the set, so the title shown is that of
        // the second text with it.
        EXPECT_TRUE(ids.insert(text.id).second) << text.title;
        // An unknown code would be returned as its own name, so a name that differs from the code
        // shows that the language is listed.
        EXPECT_NE(content.language(text.languageCode).name, text.languageCode) << text.title;
        EXPECT_FALSE(text.title.empty());
        EXPECT_FALSE(text.author.empty()) << text.title;
        const auto cleaned = pipeline.process(text.languageCode, text.text);
        // Cleaning a shipped text again must be a no-op; otherwise the stored sector ends, which
        // count positions in the text, would no longer fit the cleaned one.
        EXPECT_EQ(cleaned.text, text.text) << text.title;
        EXPECT_TRUE(cleaned.removedCharacters.empty()) << text.title;
        // The shipped figures are those the preparation code computes today.
        EXPECT_EQ(text.importantWords, cleaned.importantWords) << text.title;
        EXPECT_EQ(text.sectors, SectorBoundaries::compute(text.text)) << text.title;
        EXPECT_EQ(text.allowedTimeInSeconds, CustomTextValidator::allowedTime(text.text)) << text.title;
    }
}

TEST(ShippedBuiltInTexts, GiveThePickerSeveralTextsInEveryRange) {
    // Both ends are inclusive and the ranges join without a gap, so a text of 26 words counts in
    // the second range and one of 27 in the third.
    const std::vector<std::pair<int64_t, int64_t>> ranges{
        {1, 13}, {14, 26}, {27, 50}, {51, 100}, {101, INT64_MAX}};
    const auto content = shipped();
    std::map<std::string, std::vector<int64_t>> counts;
    for (const auto& text : content.texts) {
        counts[text.languageCode].push_back(wordCount(text.text));
    }
    for (const auto& language : content.languages) {
        // The subscript adds an empty list for a language without texts, which then fails the
        // checks below instead of throwing.
        const auto& words = counts[language.code];
        // Six in each of the five ranges makes 30, so a total of 40 is a demand of its own.
        EXPECT_GE(words.size(), 40U) << language.code;
        for (const auto& [lower, upper] : ranges) {
            const auto inRange =
                std::ranges::count_if(words, [&](int64_t count) { return count >= lower && count <= upper; });
            EXPECT_GE(inRange, 6) << language.code << " from " << lower << " words";
        }
    }
}
