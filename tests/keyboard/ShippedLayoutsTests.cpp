/*
 * Tests the layout files in the resources folder against what users of each practice language have
 * to type. One part asks each layout for a guide to every character the language's cleaning rules
 * allow, another does so for every character of the built-in texts. The last part poses the hands
 * for each character and compares the lowest point found with the one the hands claim. Layouts are
 * loaded with a callback that turns logged sentences into test failures.
 */
#include "app/keyboard/model/KeyboardFingers.h"
#include "app/keyboard/model/KeyboardGeometry.h"
#include "app/keyboard/model/KeyboardLayout.h"
#include "app/keyboard/model/OnScreenKeyboard.h"
#include "texts/PracticeLanguage.h"
#include "texts/TextPipeline.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unicode/unistr.h>

using namespace keystrel;

namespace {

// What a practice language's keyboard must type: every letter its cleaning rules allow, the digits they
// allow and the punctuation of everyday text in every script.
std::string charactersToType(const PracticeLanguage& language) {
    // Throws if a practice language has no cleaning rules, which fails the test for that language.
    const auto& rules = TextPipeline::shared().configurations().at(std::string(language.code));
    return rules.allowedChars + (rules.allowAsciiDigits ? "0123456789" : "") + " .,:!'\"-()<>";
}

// Splits UTF-8 text into its code points, each as a UTF-8 string of its own; a combining mark
// becomes a separate entry.
std::vector<std::string> scalars(const std::string& text) {
    std::vector<std::string> result;
    auto unicode = icu::UnicodeString::fromUTF8(text);
    for (int32_t i = 0; i < unicode.length();) {
        auto scalar = unicode.char32At(i);
        std::string one;
        icu::UnicodeString(scalar).toUTF8String(one);
        result.push_back(one);
        // A code point outside the basic plane takes two UTF-16 units, so stepping by one would
        // read half of it again.
        i += U16_LENGTH(scalar);
    }
    return result;
}

class ShippedLayout : public ::testing::TestWithParam<PracticeLanguage> {};

} // namespace

namespace keystrel {
// Names the language in the test's name.
void PrintTo(const PracticeLanguage& language, std::ostream* out) {
    *out << language.code;
}
} // namespace keystrel

TEST_P(ShippedLayout, DecodesOntoTheGeometryAndReachesEveryCharacter) {
    const auto& language = GetParam();
    std::vector<std::string> failures;
    // Only logged sentences are collected; the report callback stays empty.
    FailureReporting reporting{[&](const std::string& sentence) { failures.push_back(sentence); }, {}};
    auto layout =
        KeyboardLayout::load(language.code, DirectoryBundle(KEYSTREL_RESOURCES_DIR "/keyboard"), reporting);
    // The message is built only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(failures.empty()) << failures.front();
    // Without this an empty layout would pass the loop over its keys without checking anything.
    ASSERT_FALSE(layout.keys.empty());

    // The form must come from this layout: the default geometry lacks keys such as IntlBackslash.
    KeyboardGeometry geometry(1000, keyboardForm(layout));
    for (const auto& [name, key] : layout.keys) {
        // The name a key is filed under and the id inside it must agree, because guides carry the
        // id while lookups use the name.
        EXPECT_EQ(name, key.keyID);
        // A null frame means that the geometry has no such key.
        EXPECT_NE(geometry.frame(name), nullptr) << name;
    }
    for (const auto& character : scalars(charactersToType(language))) {
        auto guide = layout.guide(character, false, false);
        EXPECT_TRUE(guide.keyID.has_value()) << language.code << " cannot type \"" << character << "\"";
        EXPECT_TRUE(guide.finger.has_value()) << character;
    }
}

// The language code becomes the end of the test's name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedLayout,
                         ::testing::ValuesIn(practiceLanguages().begin(), practiceLanguages().end()),
                         [](const auto& info) { return std::string(info.param.code); });

TEST(ShippedLayouts, ReachEveryCharacterOfTheBuiltInTexts) {
    std::ifstream file(KEYSTREL_RESOURCES_DIR "/builtin/BuiltInTexts.json");
    ASSERT_TRUE(file.good());
    const auto content = nlohmann::json::parse(file);
    // The sets drop repeated characters, so each is tried once per language however long the texts
    // are.
    std::map<std::string, std::set<std::string>> charactersByLanguage;
    for (const auto& text : content.at("texts")) {
        // The reference is not const so that each string can be moved out of the temporary list.
        for (auto& character : scalars(text.at("text").get<std::string>())) {
            charactersByLanguage[text.at("languageCode").get<std::string>()].insert(std::move(character));
        }
    }
    std::set<std::string> codes;
    for (const auto& language : practiceLanguages()) {
        codes.emplace(language.code);
    }
    std::set<std::string> languagesWithTexts;
    for (const auto& [code, characters] : charactersByLanguage) {
        languagesWithTexts.insert(code);
    }
    // Equality works both ways: a practice language without a text fails, and so does a text in a
    // language outside the list. It is fatal because the loop below covers only languages with
    // texts.
    ASSERT_EQ(languagesWithTexts, codes);
    // Records a failure without ending the test, so the remaining languages are still checked.
    FailureReporting reporting{[](const std::string& sentence) { ADD_FAILURE() << sentence; }, {}};
    for (const auto& [code, characters] : charactersByLanguage) {
        auto layout =
            KeyboardLayout::load(code, DirectoryBundle(KEYSTREL_RESOURCES_DIR "/keyboard"), reporting);
        for (const auto& character : characters) {
            EXPECT_TRUE(layout.guide(character, false, false).keyID.has_value())
                << code << " cannot type \"" << character << "\"";
        }
    }
}

// The hands are drawn down to their lowest reach: no character of a language takes a palm further, and a
// palm pushed towards the bottom row reaches well below the keys.
TEST_P(ShippedLayout, NoCharacterTakesTheHandsBelowTheirReach) {
    const auto& language = GetParam();
    FailureReporting reporting{[](const std::string& sentence) { ADD_FAILURE() << sentence; }, {}};
    auto layout =
        KeyboardLayout::load(language.code, DirectoryBundle(KEYSTREL_RESOURCES_DIR "/keyboard"), reporting);
    KeyboardGeometry geometry(1000, keyboardForm(layout));
    const auto fingers = KeyboardFingers::create(geometry);
    ASSERT_TRUE(fingers.has_value());
    // The claimed reach is compared with the maximum found by posing every character of the
    // layout.
    const double reach = fingers->lowestReach(layout);
    double lowest = 0;
    for (const auto& [character, spec] : layout.characters) {
        // The last argument of guide is the caps lock state; both are posed, since the reach has
        // to hold for either.
        for (const bool capsLock : {false, true}) {
            const double bottom = fingers->pose(layout.guide(character, false, capsLock)).bottom();
            EXPECT_LE(bottom, reach) << character;
            lowest = std::max(lowest, bottom);
        }
    }
    // The reach must be attained and not merely be a bound, or room would be left for a pose that
    // never occurs.
    EXPECT_DOUBLE_EQ(lowest, reach);
    // The vertical axis points down, so this is a quarter of the keyboard's height below its lower
    // edge.
    EXPECT_GT(reach, 1.25 * geometry.height);
}
