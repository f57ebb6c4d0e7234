/*
 * Checks that hex texts of six or eight digits give their colour and that malformed ones give
 * transparent black.
 */
#include "app/leaderboard/style/ColorFromHex.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace keystrel {
namespace {

TEST(ColorFromHex, ReadsSixAndEightDigitTexts) {
    const ui::Rgba clear{0, 0, 0, 0};
    struct Case {
        std::string text;
        ui::Rgba color;
    };
    // Eight digits start with the alpha, so #80FF0000 is red at 128 / 255. A plus sign can stand
    // in a digit's place: "+FFFFF" reads as 0x0FFFFF, with red at 15.
    const std::vector<Case> cases{
        {"#FF0000", {1, 0, 0, 1}},
        {"FF0000", {1, 0, 0, 1}},
        {"#ff8000", {1, 128 / 255.0, 0, 1}},
        {"#80FF0000", {1, 0, 0, 128 / 255.0}},
        {"#00000000", clear},
        {"#FFFFFFFF", {1, 1, 1, 1}},
        {"+FFFFF", {15 / 255.0, 1, 1, 1}},
        {"#FFF", clear},
        {"#12345", clear},
        {"#GG0000", clear},
        {"", clear},
        {"#", clear},
        {"##FF0000", clear},
        {"+FF0000", clear},
        {"-FF000", clear},
        {"#FF0000FF00", clear},
        {" FF0000", clear},
        {"#FF 000", clear},
    };
    for (const auto& [text, color] : cases) {
        EXPECT_EQ(colorFromHex(text), color) << text;
    }
}

} // namespace
} // namespace keystrel
