/*
 * Follows the language rules from JSON to a working TextPipeline and checks how failures are
 * reported on the way. Decoding is tried on strings first, where faults surface as DecodingError.
 * The fixture then writes LanguagePreferences.json into a folder of its own and loads it through
 * TextPipeline::loadDefault, where they surface as TextResourceError with a readable message. The
 * last tests look up a bundle by name and load the shipped rules.
 */
#include "core/DecodingError.h"
#include "texts/LanguageConfiguration.h"
#include "texts/ResourceBundle.h"
#include "texts/TextPipeline.h"
#include "texts/TextResourceError.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace keystrel;

namespace {

// A single object without the surrounding array, so tests can wrap it in brackets, repeat it or
// change one of its keys.
const char* const english = R"({"languageCode": "en", "minimumCharactersCount": 4, "ignoreWords": ["the"],
    "allowedChars": "abc", "allowAsciiDigits": true, "allowAsciiPunctuation": false,
    "allowArabicIndicDigits": false, "dropCombiningMarks": true})";

class TemporaryBundle : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps tests of this fixture from sharing a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("keystrel-texts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void write(const std::string& contents) const {
        // Binary mode writes the bytes unchanged, which matters for the size limit, and the
        // temporary stream is closed before the caller loads the file.
        std::ofstream(folder / "LanguagePreferences.json", std::ios::binary) << contents;
    }

    std::filesystem::path folder;
};

} // namespace

TEST(LanguageConfiguration, RoundTripsThroughJson) {
    const auto decoded = decodeLanguageConfigurations(std::string("[") + english + "]");
    ASSERT_EQ(decoded.size(), 1U);
    // The two flags that are false in the JSON are not set here, so the comparison also relies on
    // false being their default.
    EXPECT_EQ(decoded[0], (LanguageConfiguration{.languageCode = "en",
                                                 .minimumCharactersCount = 4,
                                                 .ignoreWords = {"the"},
                                                 .allowedChars = "abc",
                                                 .allowAsciiDigits = true,
                                                 .dropCombiningMarks = true}));
    // fromJson refuses missing keys, so the round trip also shows that toJson writes the keys
    // whose values are just defaults.
    EXPECT_EQ(LanguageConfiguration::fromJson(decoded[0].toJson()), decoded[0]);
}

TEST(LanguageConfiguration, RefusesMissingKeysAndOtherTypes) {
    // The kinds follow how far decoding gets: "{" is not JSON, "{}" is JSON but no array, "[1]" is
    // an array whose element is no object, and the last has an object that lacks keys.
    const std::vector<std::pair<std::string, DecodingError::Kind>> cases{
        {"{", DecodingError::Kind::dataCorrupted},
        {"{}", DecodingError::Kind::typeMismatch},
        {"[1]", DecodingError::Kind::typeMismatch},
        {R"([{"languageCode": "en"}])", DecodingError::Kind::keyNotFound},
    };
    for (const auto& [document, kind] : cases) {
        try {
            (void)decodeLanguageConfigurations(document);
            ADD_FAILURE() << document << " decoded";
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.kind(), kind) << document;
        }
    }
    // No value is converted to fit: the string "4" is not a number, 1 is not a boolean, and null
    // does not count as empty text. {1} becomes an array holding a number where words are
    // expected.
    const std::vector<std::pair<std::string, nlohmann::json>> wrongValues{
        {"minimumCharactersCount", 4.5}, {"minimumCharactersCount", "4"}, {"ignoreWords", {1}},
        {"ignoreWords", "the"},          {"allowedChars", nullptr},       {"allowAsciiDigits", 1},
        {"dropCombiningMarks", "false"},
    };
    for (const auto& [key, value] : wrongValues) {
        // Parsed afresh for each row, so one key at a time is wrong and then missing.
        auto object = nlohmann::json::parse(english);
        object[key] = value;
        EXPECT_THROW((void)LanguageConfiguration::fromJson(object), DecodingError) << key << " = " << value;
        object.erase(key);
        EXPECT_THROW((void)LanguageConfiguration::fromJson(object), DecodingError) << key << " missing";
    }
}

TEST_F(TemporaryBundle, LoadsTheRulesOfABundle) {
    // The same language twice is accepted and ends up as one configuration.
    write(std::string("[") + english + "," + english + "]");
    const auto pipeline = TextPipeline::loadDefault(ResourceBundle(folder));
    EXPECT_EQ(pipeline.configurations().size(), 1U);
    // The rules allow a, b, c and digits, so "abcd 12" loses its d and keeps the number.
    EXPECT_EQ(pipeline.process("en", "abcd 12").text, "abc 12");
}

TEST_F(TemporaryBundle, MissingOrMalformedRulesAreAClearError) {
    // No value means that no file is written, which is reported differently from an empty file:
    // that one is found but does not decode. The second row is one byte over the limit.
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
        {std::nullopt, "The resource LanguagePreferences.json is missing from "},
        {std::string(ResourceBundle::maximumBytes + 1, ' '),
         "Reading " + (folder / "LanguagePreferences.json").string() + " failed: it is larger than 16 MiB"},
        {"", "The language rules LanguagePreferences.json do not decode: "},
        {"[{\"languageCode\": \"en\"}]", "The language rules LanguagePreferences.json do not decode: "},
    };
    for (const auto& [contents, start] : cases) {
        // Clears what the previous row wrote; removing a file that does not exist is no error, so
        // the first row passes through here too.
        std::filesystem::remove(folder / "LanguagePreferences.json");
        if (contents) {
            write(*contents);
        }
        try {
            (void)TextPipeline::loadDefault(ResourceBundle(folder));
            ADD_FAILURE() << "loaded";
        } catch (const TextResourceError& error) {
            // Just the beginning is compared, since the rest holds the folder's path or the
            // decoder's own wording.
            EXPECT_EQ(std::string(error.what()).substr(0, start.size()), start);
        }
    }
}

TEST_F(TemporaryBundle, RulesWhereAnotherUserCouldHaveChangedThemAreRefused) {
    write(std::string("[") + english + "]");
    // Write permission on the folder is what counts, because it lets someone swap the file
    // whatever the file's own mode is. The sticky bit in 01777 does not make up for it, and write
    // access for the group alone, as in 0775, is refused as well.
    for (const auto mode :
         {std::filesystem::perms(0777), std::filesystem::perms(01777), std::filesystem::perms(0775)}) {
        std::filesystem::permissions(folder, mode);
        try {
            (void)TextPipeline::loadDefault(ResourceBundle(folder));
            ADD_FAILURE() << "loaded";
        } catch (const TextResourceError& error) {
            EXPECT_EQ(std::string(error.what()), "Reading " + (folder / "LanguagePreferences.json").string() +
                                                     " failed: " + folder.string() +
                                                     " may be changed by other users");
        }
    }
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
}

TEST(ResourceBundle, AMissingBundleIsNamedInTheError) {
    try {
        (void)ResourceBundle::locate("NoSuchBundle");
        ADD_FAILURE() << "located";
    } catch (const TextResourceError& error) {
        EXPECT_STREQ(error.what(), "unable to find bundle named NoSuchBundle");
    }
}

TEST(ResourceBundle, FindsTheShippedRulesFromTheBuildTree) {
    const auto& pipeline = TextPipeline::shared();
    // Equal addresses mean that shared() hands out one instance instead of loading the rules again
    // for each caller.
    EXPECT_EQ(&pipeline, &TextPipeline::shared());
    for (const auto* code : {"en", "es", "de", "ar"}) {
        EXPECT_TRUE(pipeline.configurations().contains(code)) << code;
    }
}
