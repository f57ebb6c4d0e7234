/*
 * Checks the width of a progress bar's filled part, from a raw value through its clamped fraction.
 */
#include "app/ui/rules/CapsuleProgress.h"

#include <gtest/gtest.h>
#include <limits>

using namespace keystrel::ui;

TEST(CapsuleProgress, FillCoversTheClampedShareAndAtLeastACircle) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        double width;
        double height;
        double fill;
    };
    // A share of 0.01 of 200 is 2, raised to the height of 6 to stay round, but on a bar 4 wide it
    // stops at 4. Zero, negative and NaN values fill nothing.
    const std::vector<Case> cases{
        {0, 200, 6, 0},   {-0.5, 200, 6, 0}, {nan, 200, 6, 0}, {0.01, 200, 6, 6}, {0.5, 200, 6, 100},
        {1, 200, 6, 200}, {3, 200, 6, 200},  {0.01, 4, 6, 4},  {0.5, 0, 6, 0},
    };
    for (const auto& [value, width, height, fill] : cases) {
        EXPECT_DOUBLE_EQ(capsuleFillWidth(capsuleFraction(value), width, height), fill)
            << value << " on " << width;
    }
    EXPECT_DOUBLE_EQ(capsuleFraction(0.3), 0.3);
    EXPECT_DOUBLE_EQ(capsuleFraction(std::numeric_limits<double>::infinity()), 1);
}
