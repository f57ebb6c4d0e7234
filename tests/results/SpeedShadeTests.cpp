/*
 * Checks the colour and the text colour chosen for a speed rank, including ranks outside the range
 * 1 to 10.
 */
#include "app/results/model/SpeedShade.h"

#include <gtest/gtest.h>

using namespace keystrel;

TEST(SpeedShade, GrowsLighterWithTheRankAndSwitchesTextAboveTheMiddle) {
    struct Case {
        double rank;
        double red, green;
        bool blackText;
    };
    // Red and blue are 8 times the rank and green is 100 plus 15 times the rank, so rank 5.5 gives
    // 44 and 182.5. Ranks above 10 are held at 10, and -3 is held at 0. Black text begins just
    // above 5, not at 5.
    const Case cases[] = {
        {1.0, 8, 115, false},  {5.0, 40, 175, false}, {5.01, 40.08, 175.15, true}, {5.5, 44, 182.5, true},
        {10.0, 80, 250, true}, {12.0, 80, 250, true}, {-3.0, 0, 100, false},
    };
    for (const auto& c : cases) {
        const SpeedShade shade = speedShade(c.rank);
        EXPECT_NEAR(shade.red * 255, c.red, 1e-9) << c.rank;
        EXPECT_NEAR(shade.blue * 255, c.red, 1e-9) << c.rank;
        EXPECT_NEAR(shade.green * 255, c.green, 1e-9) << c.rank;
        EXPECT_EQ(speedShadeTakesBlackText(c.rank), c.blackText) << c.rank;
    }
}
