/*
 * Checks the rectangles of the keys, which follow from the keyboard's width and two options. One
 * test holds them against fixed numbers at width 1000, and the others test relations that must
 * survive a change of key sizes: rows ending at the same edge, even gaps and pure scaling. The
 * options add the extra ISO key beside the left Shift and change the legend of the right Alt key.
 */
#include "app/keyboard/model/KeyboardGeometry.h"

#include <gtest/gtest.h>

using namespace keystrel;

TEST(KeyboardGeometry, WorkedExampleAtWidth1000) {
    KeyboardGeometry geometry(1000);
    EXPECT_NEAR(geometry.keyHeight, 65.2006, 5e-5);
    EXPECT_NEAR(geometry.height, 336.8724, 5e-5);
    // The gap between keys is the width divided by 460, here 2.1739.
    EXPECT_NEAR(geometry.keys[1].frame.x - geometry.keys[0].frame.maxX(), 2.1739, 5e-5);
    EXPECT_EQ(geometry.keys.size(), 59u);
    struct Case {
        const char* id;
        double x, y, width;
    };
    // Rows repeat every 67.3745, a key height and a gap, and the first begins half a gap down at
    // 1.0870. Five rows make the height of 336.8724.
    for (auto [id, x, y, width] : std::vector<Case>{{"Backquote", 0, 1.0870, 62.6928},
                                                    {"Backspace", 843.2679, 1.0870, 156.7321},
                                                    {"Tab", 0, 68.4614, 81.5445},
                                                    {"KeyQ", 83.7185, 68.4614, 67.9538},
                                                    {"Backslash", 925.2508, 68.4614, 74.7492},
                                                    {"CapsLock", 0, 135.8359, 125.6662},
                                                    {"KeyA", 127.8401, 135.8359, 62.8331},
                                                    {"KeyF", 322.8612, 135.8359, 62.8331},
                                                    {"Enter", 842.9173, 135.8359, 157.0827},
                                                    {"ShiftLeft", 0, 203.2104, 157.4334},
                                                    {"ShiftRight", 811.0799, 203.2104, 188.9201},
                                                    {"ControlLeft", 0, 270.5849, 141.1226},
                                                    {"Space", 373.4405, 270.5849, 429.1115},
                                                    {"ControlRight", 903.4499, 270.5849, 96.5501}}) {
        const auto* frame = geometry.frame(id);
        // Stops the test here for an unknown id, before the pointer is read.
        ASSERT_NE(frame, nullptr) << id;
        EXPECT_NEAR(frame->x, x, 5e-5) << id;
        EXPECT_NEAR(frame->y, y, 5e-5) << id;
        EXPECT_NEAR(frame->width, width, 5e-5) << id;
        EXPECT_NEAR(frame->height, 65.2006, 5e-5) << id;
    }
}

TEST(KeyboardGeometry, EveryRowEndsAtTheWidth) {
    KeyboardGeometry geometry(1000);
    // The last key of each of the five rows. Errors in the widths before it add up here, so a
    // wrong key anywhere in the row shows.
    for (const auto* id : {"Backspace", "Backslash", "Enter", "ShiftRight", "ControlRight"}) {
        EXPECT_NEAR(geometry.frame(id)->maxX(), 1000, 1e-9) << id;
    }
}

TEST(KeyboardGeometry, ZeroAndNegativeWidthsAreEmpty) {
    // A negative width is stored as 0 and not as given, so the height and the key frames cannot
    // turn negative.
    for (double width : {0.0, -50.0}) {
        KeyboardGeometry geometry(width);
        EXPECT_EQ(geometry.width, 0);
        EXPECT_EQ(geometry.keyHeight, 0);
        EXPECT_EQ(geometry.height, 0);
        for (const auto& key : geometry.keys) {
            EXPECT_EQ(key.frame, Rect{}) << key.id;
        }
    }
}

TEST(KeyboardGeometry, ScalesWithTheWidth) {
    KeyboardGeometry single(500);
    KeyboardGeometry twice(1000);
    EXPECT_NEAR(twice.height, 2 * single.height, 1e-9);
    EXPECT_NEAR(twice.keyHeight, 2 * single.keyHeight, 1e-9);
    // Both geometries list their keys in the same order, so one index names the same key in each.
    for (std::size_t i = 0; i < single.keys.size(); ++i) {
        EXPECT_NEAR(twice.keys[i].frame.x, 2 * single.keys[i].frame.x, 1e-9);
        EXPECT_NEAR(twice.keys[i].frame.width, 2 * single.keys[i].frame.width, 1e-9);
    }
    // Equality goes by content: two geometries built apart from the same width are equal.
    EXPECT_EQ(KeyboardGeometry(500), single);
    EXPECT_NE(KeyboardGeometry(501), single);
}

TEST(KeyboardGeometry, PcBottomRowKeepsSpaceWhereTheThumbsRest) {
    std::vector<std::string> bottom;
    KeyboardGeometry geometry(1000);
    for (const auto& key : geometry.keys) {
        // The bottom row begins at 270.58 and the one above it at 203.21, so 270 separates them.
        if (key.frame.y > 270) {
            bottom.push_back(key.id);
        }
    }
    EXPECT_EQ(bottom, (std::vector<std::string>{"ControlLeft", "MetaLeft", "AltLeft", "Space", "AltRight",
                                                "ControlRight"}));
    auto gap = 1000.0 / 460;
    EXPECT_NEAR(geometry.frame("AltLeft")->maxX() + gap, geometry.frame("Space")->x, 1e-9);
    EXPECT_NEAR(geometry.frame("Space")->maxX() + gap, geometry.frame("AltRight")->x, 1e-9);
    EXPECT_EQ(geometry.keys.back().modifier, KeyboardGeometry::Modifier::control);
    // The second key from the end is the right Alt. Only the second option changes its legend.
    EXPECT_EQ(legend(*geometry.keys[geometry.keys.size() - 2].modifier), "Alt");
    KeyboardGeometry altGr(1000, {false, true});
    EXPECT_EQ(legend(*altGr.keys[altGr.keys.size() - 2].modifier), "AltGr");
}

TEST(KeyboardGeometry, IsoKeyTakesTheRightEndOfLeftShiftOnly) {
    KeyboardGeometry ansi(1000);
    KeyboardGeometry iso(1000, {true, false});
    // The ISO key is one more key, and its room comes out of the left Shift alone: it ends where
    // that Shift ended, and the shortened Shift stops one gap before it.
    ASSERT_EQ(iso.keys.size(), ansi.keys.size() + 1);
    const auto& shift = *ansi.frame("ShiftLeft");
    const auto* key = iso.frame("IntlBackslash");
    ASSERT_NE(key, nullptr);
    EXPECT_NEAR(key->maxX(), shift.maxX(), 1e-9);
    EXPECT_NEAR(key->width, iso.frame("KeyZ")->width, 1e-9);
    EXPECT_NEAR(iso.frame("ShiftLeft")->maxX() + 1000.0 / 460, key->x, 1e-9);
    EXPECT_EQ(iso.frame("ShiftLeft")->x, 0);
    for (const auto& other : ansi.keys) {
        if (other.id != "ShiftLeft") {
            // Exact equality, since the option must not shift the other keys even by a rounding
            // error.
            EXPECT_EQ(*iso.frame(other.id), other.frame) << other.id;
        }
    }
    EXPECT_EQ(iso.height, ansi.height);
}
