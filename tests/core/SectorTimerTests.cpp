/*
 * Checks the timing of a round split into sectors and its comparison with a best and a previous
 * run. Each lap receives the time since the start, and the timer takes the difference from the
 * last lap as the sector's time. When the last sector is done, overall compares the total and
 * roundTiming returns the finished round. A reference time of zero stands for no reference.
 */
#include "core/SectorTimer.h"

#include <gtest/gtest.h>

using namespace keystrel;

namespace {

TimeSpan seconds(int64_t count) {
    return TimeSpan{count * TimeSpan::ticksPerSecond};
}

RoundTiming timing(int64_t total, std::initializer_list<int64_t> sectors) {
    RoundTiming result{seconds(total), {}};
    for (int64_t sector : sectors) {
        result.sectorTimes.push_back(seconds(sector));
    }
    return result;
}

} // namespace

TEST(SectorTimer, ComparesWithTheBestAndThePreviousRun) {
    struct Case {
        int64_t time, best, previous;
        TimingState state;
        int64_t difference;
    };
    // Faster than the best is fastest, with the difference taken from the best: 5 against 6 is -1.
    // Otherwise the previous run is the yardstick, so 7 against 9 is -2 and 12 against 9 is +3.
    // With no previous run, 8 is measured against the best 6 and gives +2. With a previous run but
    // no best, nothing can be fastest.
    const Case cases[] = {
        {5, 0, 0, TimingState::fastest, -5},
        {5, 6, 9, TimingState::fastest, -1},
        {7, 6, 9, TimingState::fasterThanPrevious, -2},
        {6, 6, 9, TimingState::fasterThanPrevious, -3}, // equal to the best is not faster
        {9, 6, 9, TimingState::slow, 0},
        {6, 6, 6, TimingState::slow, 0},
        {12, 6, 9, TimingState::slow, 3},
        {8, 6, 0, TimingState::fasterThanPrevious, 2}, // a best but no previous run
        {4, 0, 5, TimingState::fasterThanPrevious, -1},
        {5, 0, 5, TimingState::slow, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SectorResult::compare(seconds(c.time), seconds(c.best), seconds(c.previous)),
                  (SectorResult{seconds(c.time), seconds(c.difference), c.state}))
            << c.time << " against " << c.best << " and " << c.previous;
    }
}

// With no sectors there is nothing to time, so laps are refused and no round results.
TEST(SectorTimer, ZeroSectorsIsCompleteAtOnce) {
    SectorTimer timer(0, std::nullopt, std::nullopt);
    EXPECT_TRUE(timer.isComplete());
    EXPECT_EQ(timer.lap(seconds(1)), std::nullopt);
    EXPECT_EQ(timer.roundTiming(), std::nullopt);
    EXPECT_EQ(timer, SectorTimer(0, std::nullopt, std::nullopt));
}

TEST(SectorTimer, WithoutReferencesEverySectorIsFastest) {
    SectorTimer timer(2, std::nullopt, std::nullopt);
    EXPECT_EQ(timer.best(), timing(0, {0, 0}));
    EXPECT_EQ(timer.lap(seconds(3)), (SectorResult{seconds(3), seconds(-3), TimingState::fastest}));
    EXPECT_FALSE(timer.isComplete());
    EXPECT_EQ(timer.overall(), std::nullopt);
    // The second lap comes at 8 s and the first at 3 s, so this sector took 5 s.
    EXPECT_EQ(timer.lap(seconds(8)), (SectorResult{seconds(5), seconds(-5), TimingState::fastest}));
    EXPECT_TRUE(timer.isComplete());
    EXPECT_EQ(timer.overall(), (SectorResult{seconds(8), seconds(-8), TimingState::fastest}));
    EXPECT_EQ(timer.roundTiming(), timing(8, {3, 5}));

    // A lap after the end must change nothing, which comparing with this copy shows.
    const auto completed = timer;
    EXPECT_EQ(timer.lap(seconds(9)), std::nullopt);
    EXPECT_EQ(timer, completed);
}

// The best has three sectors instead of four, so it is treated as absent, while the fitting
// previous run is kept.
TEST(SectorTimer, AReferenceOfAnotherSectorCountIsIgnoredOnItsOwn) {
    const SectorTimer timer(4, timing(60, {10, 20, 30}), timing(70, {10, 20, 20, 20}));
    EXPECT_EQ(timer, SectorTimer(4, std::nullopt, timing(70, {10, 20, 20, 20})));
    EXPECT_EQ(timer.best(), timing(0, {0, 0, 0, 0}));
    EXPECT_EQ(timer.previous(), timing(70, {10, 20, 20, 20}));
    EXPECT_EQ(timer.targetTime(), TimeSpan::zero());
}

// The target is the running sum of the best sectors, 10 and then 30, but for the last sector it is
// the stored total of 61 rather than the sum of 60. It stays there after the end.
TEST(SectorTimer, TargetRunsThroughTheBestSectorsThenTheBestTotal) {
    SectorTimer timer(3, timing(61, {10, 20, 30}), std::nullopt);
    EXPECT_EQ(timer.targetTime(), seconds(10));
    (void)timer.lap(seconds(9));
    EXPECT_EQ(timer.targetTime(), seconds(30));
    (void)timer.lap(seconds(35));
    EXPECT_EQ(timer.targetTime(), seconds(61));
    (void)timer.lap(seconds(70));
    EXPECT_EQ(timer.targetTime(), seconds(61));
    EXPECT_EQ(timer.lastSectorEnd(), seconds(70));
    EXPECT_EQ(timer.overall(), (SectorResult{seconds(70), seconds(9), TimingState::fasterThanPrevious}));

    // A best total of zero gives no target, even though its sectors have times.
    EXPECT_EQ(SectorTimer(3, timing(0, {10, 20, 30}), std::nullopt).targetTime(), TimeSpan::zero());
}

TEST(SectorTimer, TwoLapsAtOneMomentGiveAZeroSector) {
    SectorTimer timer(3, timing(30, {10, 10, 10}), timing(33, {11, 11, 11}));
    (void)timer.lap(seconds(12));
    // The sector took no time, so it beats the best of 10 s by 10 s.
    EXPECT_EQ(timer.lap(seconds(12)), (SectorResult{TimeSpan::zero(), seconds(-10), TimingState::fastest}));
    EXPECT_EQ(timer.lap(seconds(31)), (SectorResult{seconds(19), seconds(8), TimingState::slow}));
    // The total of 31 s misses the best of 30 but beats the previous 33 by 2.
    EXPECT_EQ(timer.overall(), (SectorResult{seconds(31), seconds(-2), TimingState::fasterThanPrevious}));
    EXPECT_EQ(timer.roundTiming(), timing(31, {12, 0, 19}));
}

// Stored numbers from 0 to 3 are valid states; others give no value instead of an invalid enum.
TEST(SectorTimer, StoredStatesOutsideTheRangeReadAsNothing) {
    EXPECT_EQ(timingState(0), TimingState::noTime);
    EXPECT_EQ(timingState(3), TimingState::fastest);
    EXPECT_EQ(timingState(4), std::nullopt);
    EXPECT_EQ(timingState(-1), std::nullopt);
}
