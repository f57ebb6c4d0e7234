#include "app/keyboard/model/KeyboardFingers.h"
#include "app/keyboard/model/KeyboardGeometry.h"
#include "app/keyboard/model/KeyboardLayout.h"
#include "app/keyboard/model/OnScreenKeyboard.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unicode/unistr.h>

using namespace keystrel;

namespace {

struct Language {
    const char* code;
    // Every letter of the alphabet, small and capital, the digits and the punctuation of everyday text.
    const char* characters;
};

constexpr const char* latinBase =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:!?'\"-()";

std::vector<std::string> scalars(const std::string& text) {
    std::vector<std::string> result;
    auto unicode = icu::UnicodeString::fromUTF8(text);
    for (int32_t i = 0; i < unicode.length();) {
        auto scalar = unicode.char32At(i);
        std::string one;
        icu::UnicodeString(scalar).toUTF8String(one);
        result.push_back(one);
        i += U16_LENGTH(scalar);
    }
    return result;
}

class ShippedLayout : public ::testing::TestWithParam<Language> {};

} // namespace

TEST_P(ShippedLayout, DecodesOntoTheGeometryAndReachesEveryCharacter) {
    const auto& language = GetParam();
    std::vector<std::string> failures;
    FailureReporting reporting{[&](const std::string& sentence) { failures.push_back(sentence); }, {}};
    auto layout =
        KeyboardLayout::load(language.code, DirectoryBundle(KEYSTREL_RESOURCES_DIR "/keyboard"), reporting);
    EXPECT_TRUE(failures.empty()) << failures.front();
    ASSERT_FALSE(layout.keys.empty());

    KeyboardGeometry geometry(1000, keyboardForm(layout));
    for (const auto& [name, key] : layout.keys) {
        EXPECT_EQ(name, key.keyID);
        EXPECT_NE(geometry.frame(name), nullptr) << name;
    }
    std::string characters = language.characters;
    if (std::string(language.code) != "ar") {
        characters = latinBase + characters;
    }
    for (const auto& character : scalars(characters)) {
        auto guide = layout.guide(character, false, false);
        EXPECT_TRUE(guide.keyID.has_value()) << language.code << " cannot type \"" << character << "\"";
        EXPECT_TRUE(guide.finger.has_value()) << character;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ShippedLayout,
    ::testing::Values(Language{"en", "<>|"}, Language{"es", "ñÑáéíóúüÁÉÍÓÚÜ¿¡<>|"},
                      Language{"de", "äöüßÄÖÜ<>|"},
                      Language{"ar", "ابتثجحخدذرزسشصضطظعغفقكلمنهويءآأإؤئةى0123456789 ،؛؟.!:()\"-"}),
    [](const auto& info) { return std::string(info.param.code); });

TEST(ShippedLayouts, ReachEveryCharacterOfTheBuiltInTexts) {
    std::ifstream file(KEYSTREL_RESOURCES_DIR "/builtin/BuiltInTexts.json");
    ASSERT_TRUE(file.good());
    const auto content = nlohmann::json::parse(file);
    std::map<std::string, std::set<std::string>> charactersByLanguage;
    for (const auto& text : content.at("texts")) {
        for (auto& character : scalars(text.at("text").get<std::string>())) {
            charactersByLanguage[text.at("languageCode").get<std::string>()].insert(std::move(character));
        }
    }
    ASSERT_EQ(charactersByLanguage.size(), 4U);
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
    const double reach = fingers->lowestReach(layout);
    double lowest = 0;
    for (const auto& [character, spec] : layout.characters) {
        for (const bool capsLock : {false, true}) {
            const double bottom = fingers->pose(layout.guide(character, false, capsLock)).bottom();
            EXPECT_LE(bottom, reach) << character;
            lowest = std::max(lowest, bottom);
        }
    }
    EXPECT_DOUBLE_EQ(lowest, reach);
    EXPECT_GT(reach, 1.25 * geometry.height);
}
