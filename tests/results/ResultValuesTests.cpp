/*
 * Checks the value types handed to the views, above all their isValid flag, which separates a real
 * figure from a default one. Sector timers are lapped at set times and session results come from
 * runs typed on a manual clock; both are converted by the functions under test. Values made
 * without a source must stay invalid.
 */
#include "ScriptedRun.h"
#include "app/results/views/ResultValues.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

constexpr int64_t ms = testing::ScriptedRun::millisecond;

// The views tell a missing part by isValid, so a closed sector, a finished run, a known competitor and a
// long pause must be valid, and whatever is not there must not be.
TEST(ResultValues, ASectorIsValidOnlyOnceClosedAndTheRunOnlyOnceOver) {
    // Laps are times since the start, not lengths: 120 and 250 give sectors of 120 and 130
    // milliseconds, and leave the third of four sectors open.
    const std::vector<TimeSpan> laps = {TimeSpan{120 * ms}, TimeSpan{250 * ms}};
    const auto open = sectorTimerValue(testing::lappedTimer(4, std::nullopt, std::nullopt, laps));
    struct Case {
        int index;
        bool isValid;
        double time;
    };
    // Indexes -1 and 4 lie outside the four sectors and must give an invalid value with time 0, as
    // the open sector 2 does.
    for (const auto& [index, isValid, time] :
         {Case{-1, false, 0}, Case{0, true, 120 * ms}, Case{1, true, 130 * ms}, Case{2, false, 0},
          Case{4, false, 0}}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(open.sector(index).isValid, isValid);
        EXPECT_EQ(open.sector(index).time, time);
    }
    EXPECT_FALSE(open.overall.isValid);

    const std::vector<TimeSpan> all = {TimeSpan{120 * ms}, TimeSpan{250 * ms}, TimeSpan{300 * ms},
                                       TimeSpan{420 * ms}};
    const auto over = sectorTimerValue(testing::lappedTimer(4, std::nullopt, std::nullopt, all));
    EXPECT_TRUE(over.overall.isValid);
    // The overall time is the last lap, not the sum of the laps.
    EXPECT_EQ(over.overall.time, 420 * ms);
    EXPECT_TRUE(over.sector(3).isValid);
}

TEST(ResultValues, MadeValuesAreValidAndDefaultOnesAreNot) {
    Racer ana;
    ana.name = "Ana";
    EXPECT_TRUE(racerValue(ana).isValid);
    EXPECT_FALSE(RacerValue().isValid);

    testing::ScriptedRun paused("ab cd");
    // The c comes three seconds after the space, so the pause belongs to the word cd.
    paused.type("ab ", 100 * ms).type("cd", 100 * ms, 3'000 * ms);
    const auto analysis = sessionAnalysisValue(paused.analysis());
    EXPECT_TRUE(analysis.isValid);
    EXPECT_TRUE(analysis.longestPause.isValid);
    EXPECT_EQ(analysis.longestPause.word, "cd");
    EXPECT_FALSE(SessionAnalysisValue().isValid);

    // Even gaps of 100 milliseconds contain no long pause, so the analysis is made but this part
    // of it stays invalid.
    testing::ScriptedRun steady("ab cd");
    steady.type("ab cd", 100 * ms);
    EXPECT_FALSE(sessionAnalysisValue(steady.analysis()).longestPause.isValid);
    EXPECT_TRUE(speedSummaryValue(SpeedSummary(steady.result(), false)).isValid);
    EXPECT_TRUE(accuracySummaryValue(AccuracySummary(steady.result())).isValid);
    EXPECT_FALSE(SpeedSummaryValue().isValid);
    EXPECT_FALSE(AccuracySummaryValue().isValid);
}

} // namespace
} // namespace keystrel
