/*
 * Checks how a layout turns the next character, a mistake flag and the Caps Lock state into the
 * key, finger and Shift side to show. A small layout decoded from JSON serves the table of
 * characters. The remaining tests cover a character reachable only with a modifier, and the order
 * in which mistakes, absent characters and an empty layout are decided.
 */
#include "app/keyboard/model/KeyboardLayout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace keystrel;
using Json = nlohmann::json;

namespace {

const KeyboardLayout& layout() {
    // Decoded once, on the first call, and shared by the tests through a const reference. The
    // Finger numbers follow the order of the enum: 0 is the left little finger, 7 the right one
    // and 9 the right thumb.
    static const auto decoded = KeyboardLayout::decode(R"({"Buttons": {
        "KeyA": {"KeyId": "KeyA", "OriginalChar": "a", "Finger": 0, "PreferredShift": "RightShift",
                 "Variants": [{"Char": "a", "Modifiers": []}, {"Char": "A", "Modifiers": ["Shift"]}]},
        "Digit1": {"KeyId": "Digit1", "OriginalChar": "1", "SecondaryChar": "!", "Finger": 0,
                   "PreferredShift": "RightShift",
                   "Variants": [{"Char": "1", "Modifiers": []}, {"Char": "!", "Modifiers": ["Shift"]}]},
        "Minus": {"KeyId": "Minus", "OriginalChar": "ß", "Finger": 7, "PreferredShift": "LeftShift",
                  "Variants": [{"Char": "ß", "Modifiers": []}, {"Char": "?", "Modifiers": ["Shift"]}]},
        "Slash": {"KeyId": "Slash", "OriginalChar": "/", "Finger": 0, "PreferredShift": "RightShift",
                 "Variants": [{"Char": "ß", "Modifiers": ["AltGr"]}, {"Char": "@", "Modifiers": ["AltGr"]}]},
        "KeyS": {"KeyId": "KeyS", "OriginalChar": "s", "Finger": 1, "PreferredShift": "LeftShift",
                 "Variants": [{"Char": "ẞ", "Modifiers": ["Shift", "AltGr"]}]},
        "Space": {"KeyId": "Space", "OriginalChar": " ", "Finger": 9, "PreferredShift": "LeftShift",
                  "Variants": [{"Char": " ", "Modifiers": []}]}}})");
    return decoded;
}

} // namespace

TEST(KeyGuide, ShiftDecision) {
    struct Case {
        std::string character;
        bool capsLock;
        KeyGuide expected;
    };
    // Caps Lock swaps the need for Shift on cased letters, so "A" needs none and "a" does, while
    // "1" and "!" keep theirs. The side comes from the key's PreferredShift. "@" lists only AltGr
    // and still asks for Shift, since a listed modifier of either kind counts.
    std::vector<Case> cases{
        {"A", false, {"KeyA", Finger::leftPinky, ShiftSide::right, false}},
        {"A", true, {"KeyA", Finger::leftPinky, ShiftSide::none, false}},
        {"a", true, {"KeyA", Finger::leftPinky, ShiftSide::right, false}},
        {"a", false, {"KeyA", Finger::leftPinky, ShiftSide::none, false}},
        {"!", false, {"Digit1", Finger::leftPinky, ShiftSide::right, false}},
        {"!", true, {"Digit1", Finger::leftPinky, ShiftSide::right, false}},
        {"1", true, {"Digit1", Finger::leftPinky, ShiftSide::none, false}},
        // Slash also lists sharp s, but Minus comes first in key id order.
        // Sharp s has no single capital, so it is not a cased letter: only its modifiers decide.
        {"ß", false, {"Minus", Finger::rightPinky, ShiftSide::none, false}},
        {"ß", true, {"Minus", Finger::rightPinky, ShiftSide::none, false}},
        {"@", true, {"Slash", Finger::leftPinky, ShiftSide::right, false}},
        // The capital sharp s is a cased capital, so only Caps Lock decides, whatever its modifiers.
        {"ẞ", false, {"KeyS", Finger::leftRing, ShiftSide::left, false}},
        {" ", false, {"Space", Finger::rightThumb, ShiftSide::none, false}},
        {"\n", false, KeyGuide::empty()},
        {"z", false, KeyGuide::empty()},
    };
    for (const auto& [character, capsLock, expected] : cases) {
        EXPECT_EQ(layout().guide(character, false, capsLock), expected) << character << " caps " << capsLock;
    }
}

TEST(KeyGuide, SharpSWithModifiersAlwaysNeedsShift) {
    // No key offers a plain sharp s here. In the shared layout the unmodified one on Minus would
    // be found first and hide this case.
    auto shifted = KeyboardLayout::decode(R"({"Buttons": {"KeyQ": {"KeyId": "KeyQ", "OriginalChar": "q",
        "Finger": 0, "PreferredShift": "RightShift", "Variants": [{"Char": "ß", "Modifiers": ["AltGr"]}]}}})");
    EXPECT_EQ(shifted.guide("ß", false, false).shift, ShiftSide::right);
    EXPECT_EQ(shifted.guide("ß", false, true).shift, ShiftSide::right);
}

TEST(KeyGuide, MistakesAndAbsentCharacters) {
    // A mistake is decided before the character is looked up: "z" is on no key, yet the guide asks
    // for a correction.
    EXPECT_EQ(layout().guide("z", true, false), KeyGuide::correcting());
    EXPECT_EQ(layout().guide("a", true, true), KeyGuide::correcting());
    // Without a next character the guide stays empty, even with a mistake.
    EXPECT_EQ(layout().guide(std::nullopt, true, false), KeyGuide::empty());
    EXPECT_EQ(KeyboardLayout::empty().guide("a", false, false), KeyGuide::empty());
    EXPECT_EQ(KeyboardLayout::empty().guide("a", true, false), KeyGuide::correcting());
}
