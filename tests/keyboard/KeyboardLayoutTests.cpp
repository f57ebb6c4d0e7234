/*
 * Exercises how keyboard layouts are decoded from JSON, indexed by the character they type and
 * loaded from a folder. The decode tests mostly build JSON in memory with small helpers and look
 * at the returned layout or the thrown error. The load tests use a temporary folder and callbacks
 * that record what is logged and what is reported. A missing file, a broken file and a good file
 * are thus told apart by those two lists as well as by the layout.
 */
#include "app/keyboard/model/KeyboardLayout.h"
#include "texts/PracticeLanguage.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace keystrel;
using Json = nlohmann::json;

namespace {

// The original character is the id without its first three characters, so "KeyA" gives "A"; substr
// throws for an id shorter than three. SecondaryChar is left out, which makes this a valid button
// without one.
Json key(const std::string& id, int finger, const std::string& shift, Json variants) {
    return {{"KeyId", id},
            {"OriginalChar", id.substr(3)},
            {"Finger", finger},
            {"PreferredShift", shift},
            {"Variants", std::move(variants)}};
}

// Modifiers is written even when empty, because a variant without that member is refused by the
// decoder.
Json variant(const std::string& character, bool shifted) {
    return {{"Char", character}, {"Modifiers", shifted ? Json::array({"Shift"}) : Json::array()}};
}

// Goes through text so that the tests exercise the parser and not only the reading of a JSON
// value.
KeyboardLayout decode(const Json& buttons) {
    return KeyboardLayout::decode(Json{{"Buttons", buttons}}.dump());
}

} // namespace

// The text is written by hand because nlohmann::json sorts the members of an object: a document
// built with the helpers would list KeyA first and could not show the difference.
TEST(KeyboardLayoutIndex, FirstKeyInIdOrderAndFirstVariantWin) {
    // Members listed B before A: the index must not follow the file's order.
    auto text = R"({"Buttons": {
        "KeyB": {"KeyId": "KeyB", "OriginalChar": "b", "Finger": 3, "PreferredShift": "RightShift",
                 "Variants": [{"Char": "x", "Modifiers": []}]},
        "KeyA": {"KeyId": "KeyA", "OriginalChar": "a", "Finger": 0, "PreferredShift": "RightShift",
                 "Variants": [{"Char": "x", "Modifiers": []}, {"Char": "y", "Modifiers": []},
                              {"Char": "y", "Modifiers": ["Shift"]}]}}})";
    auto layout = KeyboardLayout::decode(text);
    // Both keys type "x"; KeyA wins because its id sorts first, although KeyB is read first.
    EXPECT_EQ(layout.characters.at("x").keyID, "KeyA");
    // KeyA lists "y" twice, plain and then with Shift; the first entry stays, so no Shift is
    // needed.
    EXPECT_FALSE(layout.characters.at("y").needsShift);
    // Four variants fall together into two entries, "x" and "y".
    EXPECT_EQ(layout.characters.size(), 2u);
}

// A finger number outside the table, such as 12 or -1, does not reject the layout but falls back
// to the left index finger; 9 is still inside and means the right thumb.
TEST(KeyboardLayoutIndex, FingersOutsideTheTableAreTheLeftIndex) {
    auto layout = decode({{"KeyA", key("KeyA", 12, "LeftShift", {variant("a", false)})},
                          {"KeyB", key("KeyB", -1, "LeftShift", {variant("b", false)})},
                          {"KeyC", key("KeyC", 9, "LeftShift", {variant("c", false)})}});
    EXPECT_EQ(layout.characters.at("a").finger, Finger::leftIndex);
    EXPECT_EQ(layout.characters.at("b").finger, Finger::leftIndex);
    EXPECT_EQ(layout.characters.at("c").finger, Finger::rightThumb);
    // The fallback applies to the character index only: the key itself keeps the number it was
    // decoded with.
    EXPECT_EQ(layout.keys.at("KeyA").finger, 12);
}

// A cased letter is a single character with a one-to-one partner in the other case. The sharp s
// fails because its upper case is the two letters SS, the Arabic letter because its script has no
// case, and "ab" because it is two characters. Whatever is not cased is not a capital either.
TEST(KeyboardLayoutIndex, CasedLetterRule) {
    struct Case {
        const char* character;
        bool cased;
        bool capital;
    };
    for (auto [character, cased, capital] : std::vector<Case>{{"a", true, false},
                                                              {"A", true, true},
                                                              {"\u00E9", true, false},
                                                              {"\u0416", true, true},
                                                              {"\u00DF", false, false},
                                                              {"1", false, false},
                                                              {";", false, false},
                                                              {" ", false, false},
                                                              {"\u0628", false, false},
                                                              {"ab", false, false}}) {
        auto result = letterCaseOf(character);
        EXPECT_EQ(result.isCasedLetter, cased) << character;
        EXPECT_EQ(result.isCapital, capital) << character;
    }
}

TEST(KeyboardLayoutDecode, SecondaryCharNullAndEmptyButtons) {
    auto withNull = key("KeyA", 0, "LeftShift", {variant("a", false)});
    // An explicit null counts as an absent secondary character, and the unknown member added next
    // is ignored.
    withNull["SecondaryChar"] = nullptr;
    withNull["Unknown"] = 5;
    auto layout = decode({{"KeyA", withNull}});
    EXPECT_FALSE(layout.keys.at("KeyA").secondaryChar.has_value());
    // An empty object is a valid layout without keys, whereas an empty array in its place is an
    // error.
    EXPECT_TRUE(decode(Json::object()).keys.empty());
}

// Each button sample copies the good one and spoils a single member, so a throw can only come from
// that member.
TEST(KeyboardLayoutDecode, RejectsTheWholeFile) {
    auto good = key("KeyA", 0, "LeftShift", {variant("a", false)});
    auto noShift = good;
    noShift.erase("PreferredShift");
    auto badShift = good;
    badShift["PreferredShift"] = "Shift";
    auto fractionalFinger = good;
    // The fraction is what is refused, not the range: whole numbers outside the finger table still
    // decode.
    fractionalFinger["Finger"] = 1.5;
    auto badModifiers = good;
    // The only variant has a character but no Modifiers.
    badModifiers["Variants"] = Json::array({{{"Char", "a"}}});
    auto badSecondary = good;
    badSecondary["SecondaryChar"] = 3;
    // The first four texts fail above the buttons: an array for Buttons, cut-off JSON, an array at
    // the top and no Buttons member. The fifth pairs a good key with a bad one to show that no
    // partial layout is returned.
    for (const auto& text :
         std::vector<std::string>{R"({"Buttons": []})", "{", "[]", R"({"Keys": {}})",
                                  Json{{"Buttons", {{"KeyA", good}, {"KeyB", noShift}}}}.dump(),
                                  Json{{"Buttons", {{"KeyA", badShift}}}}.dump(),
                                  Json{{"Buttons", {{"KeyA", fractionalFinger}}}}.dump(),
                                  Json{{"Buttons", {{"KeyA", badModifiers}}}}.dump(),
                                  Json{{"Buttons", {{"KeyA", badSecondary}}}}.dump()}) {
        EXPECT_THROW((void)KeyboardLayout::decode(text), KeyboardLayoutError) << text;
    }
}

class KeyboardLayoutLoad : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so the tests of this fixture do not find each
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("keyboard-load-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // The callbacks capture the fixture, so they must not be called after it is gone.
        failures.logError = [this](const std::string& sentence) { logged.push_back(sentence); };
        failures.report = [this](const std::string& context, const std::string&) {
            reported.push_back(context);
        };
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a test loads it.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name) << text;
    }

    std::filesystem::path folder;
    FailureReporting failures;
    std::vector<std::string> logged;
    // Holds only the context of each report; the second argument is dropped.
    std::vector<std::string> reported;
};

TEST_F(KeyboardLayoutLoad, MissingFileIsTheEmptyLayoutSilently) {
    auto layout = KeyboardLayout::load("xx", DirectoryBundle(folder), failures);
    EXPECT_EQ(layout, KeyboardLayout::empty());
    EXPECT_TRUE(logged.empty());
    EXPECT_TRUE(reported.empty());
}

TEST_F(KeyboardLayoutLoad, MissingFileOfAPracticeLanguageIsLoggedOnly) {
    // The code is taken from the language list, which must not be empty, and the folder holds no
    // file for it.
    const std::string code(practiceLanguages().front().code);
    EXPECT_EQ(KeyboardLayout::load(code, DirectoryBundle(folder), failures), KeyboardLayout::empty());
    EXPECT_EQ(logged, std::vector<std::string>{"The " + code +
                                               " keyboard is missing from the app: the practice "
                                               "page shows no keyboard"});
    EXPECT_TRUE(reported.empty());
}

TEST_F(KeyboardLayoutLoad, MalformedFileIsLoggedReportedAndEmpty) {
    write("keyboard-de.json", R"({"Buttons": {"KeyA": {"KeyId": "KeyA"}}})");
    auto layout = KeyboardLayout::load("de", DirectoryBundle(folder), failures);
    EXPECT_EQ(layout, KeyboardLayout::empty());
    // Stops the test here if nothing was logged, since the next line reads the first entry.
    ASSERT_EQ(logged.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this checks the prefix
    // and leaves the error's own wording open.
    EXPECT_EQ(logged[0].rfind("Reading the de keyboard failed: ", 0), 0u) << logged[0];
    // The reported context does not name the language, unlike the logged sentence.
    EXPECT_EQ(reported, std::vector<std::string>{"Reading a keyboard layout failed"});
}

TEST_F(KeyboardLayoutLoad, ValidFileLoads) {
    // The file's name is "keyboard-", the language code and ".json"; load finds it from the code
    // alone.
    write("keyboard-en.json",
          Json{{"Buttons", {{"KeyA", key("KeyA", 0, "RightShift", {variant("a", false)})}}}}.dump());
    auto layout = KeyboardLayout::load("en", DirectoryBundle(folder), failures);
    EXPECT_EQ(layout.characters.at("a").keyID, "KeyA");
    EXPECT_TRUE(logged.empty());
}
