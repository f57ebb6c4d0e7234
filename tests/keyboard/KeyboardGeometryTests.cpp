#include "app/keyboard/model/KeyboardGeometry.h"

#include <gtest/gtest.h>

using namespace keystrel;

TEST(KeyboardGeometry, WorkedExampleAtWidth1000) {
    KeyboardGeometry geometry(1000);
    EXPECT_NEAR(geometry.keyHeight, 65.2006, 5e-5);
    EXPECT_NEAR(geometry.height, 336.8724, 5e-5);
    EXPECT_NEAR(geometry.keys[1].frame.x - geometry.keys[0].frame.maxX(), 2.1739, 5e-5);
    EXPECT_EQ(geometry.keys.size(), 60u);
    struct Case {
        const char* id;
        double x, y, width;
    };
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
                                                    {"Fn", 0, 270.5849, 85.8223},
                                                    {"Space", 373.4405, 270.5849, 429.1115},
                                                    {"OptionRight", 914.1777, 270.5849, 85.8223}}) {
        const auto* frame = geometry.frame(id);
        ASSERT_NE(frame, nullptr) << id;
        EXPECT_NEAR(frame->x, x, 5e-5) << id;
        EXPECT_NEAR(frame->y, y, 5e-5) << id;
        EXPECT_NEAR(frame->width, width, 5e-5) << id;
        EXPECT_NEAR(frame->height, 65.2006, 5e-5) << id;
    }
}

TEST(KeyboardGeometry, EveryRowEndsAtTheWidth) {
    KeyboardGeometry geometry(1000);
    for (const auto* id : {"Backspace", "Backslash", "Enter", "ShiftRight", "OptionRight"}) {
        EXPECT_NEAR(geometry.frame(id)->maxX(), 1000, 1e-9) << id;
    }
}

TEST(KeyboardGeometry, ZeroAndNegativeWidthsAreEmpty) {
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
    for (std::size_t i = 0; i < single.keys.size(); ++i) {
        EXPECT_NEAR(twice.keys[i].frame.x, 2 * single.keys[i].frame.x, 1e-9);
        EXPECT_NEAR(twice.keys[i].frame.width, 2 * single.keys[i].frame.width, 1e-9);
    }
    EXPECT_EQ(KeyboardGeometry(500), single);
    EXPECT_NE(KeyboardGeometry(501), single);
}
