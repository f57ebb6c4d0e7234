#include "ProgressDates.h"
#include "app/progress/model/RaceFigures.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

// A text's best is kept in its round timing, so a run of the text is compared with the best by that total.
TEST(RaceFigures, KeepTheRoundTimingsTotalBesideTheRunsTotalTime) {
    TypingRace race;
    race.createdAt = utc(2025, 3, 5, 14, 7, 30);
    race.totalTimeTicks = 28'094'144;
    race.roundTiming = RoundTiming{TimeSpan{28'095'603}, {TimeSpan{28'095'603}}};
    const RaceFigures figures = raceFigures(race);
    EXPECT_EQ(figures.totalTimeTicks, 28'094'144);
    EXPECT_EQ(figures.roundTimeTicks, 28'095'603);

    race.roundTiming.reset();
    EXPECT_EQ(raceFigures(race).roundTimeTicks, std::nullopt);
}

} // namespace
} // namespace keystrel
