/*
 * Pins the numbers behind entrance and hover animations and the rounding of image sizes, through
 * plain functions that take the time, flags and sizes as arguments, so the tests need no clock or
 * screen.
 */
#include "app/ui/rules/Motion.h"
#include "app/ui/rules/PixelBucket.h"

#include <gtest/gtest.h>
#include <limits>

using namespace keystrel::ui;

// A missing time counts as outside the window, and either flag alone is enough to stop the
// animation.
TEST(Motion, EntranceAnimatesOnlyInsideTheWindowWithMotionOn) {
    EXPECT_TRUE(entranceMayAnimate(0.0, false, false));
    EXPECT_TRUE(entranceMayAnimate(0.64, false, false));
    EXPECT_FALSE(entranceMayAnimate(0.7, false, false));
    EXPECT_FALSE(entranceMayAnimate(std::nullopt, false, false));
    EXPECT_FALSE(entranceMayAnimate(0.1, true, false));
    EXPECT_FALSE(entranceMayAnimate(0.1, false, true));
}

// Steps of 0.035 seconds end at 6 × 0.035 = 0.21; negative positions count as 0.
TEST(Motion, EntranceDelayStepsUpToTheSixthCard) {
    EXPECT_DOUBLE_EQ(entranceDelaySeconds(0), 0);
    EXPECT_DOUBLE_EQ(entranceDelaySeconds(1), 0.035);
    EXPECT_DOUBLE_EQ(entranceDelaySeconds(6), 0.21);
    EXPECT_DOUBLE_EQ(entranceDelaySeconds(10), 0.21);
    EXPECT_DOUBLE_EQ(entranceDelaySeconds(-4), 0);
}

// A growth of 3 points on each side of 300 gives 1 + 6 / 300 = 1.02. At 60 it would be 1.1, so the
// cap of 1.055 applies, as it does with no growth limit or a zero size.
TEST(Motion, HoverScale) {
    EXPECT_DOUBLE_EQ(hoverScale(false, 3.0, 300), 1);
    EXPECT_DOUBLE_EQ(hoverScale(true, std::nullopt, 300), 1.055);
    EXPECT_DOUBLE_EQ(hoverScale(true, 3.0, 300), 1.02);
    EXPECT_DOUBLE_EQ(hoverScale(true, 3.0, 60), 1.055);
    EXPECT_DOUBLE_EQ(hoverScale(true, 3.0, 0), 1.055);
    EXPECT_FALSE(hoverIsActive(true, false, false, false));
    EXPECT_FALSE(hoverIsActive(true, true, true, false));
    EXPECT_FALSE(hoverIsActive(true, true, false, true));
    EXPECT_TRUE(hoverIsActive(true, true, false, false));
}

// Points times scale is rounded up: 132 × 2 = 264 gives 320. Negative and NaN sizes give 0.
TEST(PixelBucket, RoundsUpToMultiplesOf64) {
    const std::vector<std::tuple<double, double, long long>> cases{
        {100, 2, 256},
        {64, 1, 64},
        {64, 0.5, 64},
        {65, 1, 128},
        {132, 2, 320},
        {150, 2, 320},
        {0, 2, 0},
        {28, 2, 64},
        {44, 2, 128},
        {-5, 2, 0},
        {std::numeric_limits<double>::quiet_NaN(), 2, 0},
    };
    for (const auto& [points, scale, bucket] : cases) {
        EXPECT_EQ(pixelBucket(points, scale), bucket) << points << " at " << scale;
    }
    // Converting infinity straight to an integer is undefined in C++, so the result has to be
    // bounded first.
    EXPECT_GT(pixelBucket(std::numeric_limits<double>::infinity(), 1), 0);
}
