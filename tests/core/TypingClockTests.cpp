/*
 * Checks both clocks, which count ticks of 100 ns: the manual one moves only when told, and the
 * shared system one is compared with the steady clock over a short sleep.
 */
#include "core/TypingClock.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace keystrel;

TEST(TypingClock, ManualClockMovesOnlyByHand) {
    ManualTypingClock clock(100);
    clock.advance(50);
    EXPECT_EQ(clock.now(), 150);
    EXPECT_EQ(clock.elapsed(30), 120);
    clock.setNow(7);
    EXPECT_EQ(clock.elapsed(0), 7);
}

TEST(TypingClock, SystemClockCountsHundredNanosecondTicks) {
    auto& clock = SystemTypingClock::shared();
    EXPECT_EQ(&clock, &SystemTypingClock::shared());
    const auto steadyStart = std::chrono::steady_clock::now();
    const int64_t start = clock.now();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int64_t elapsed = clock.elapsed(start);
    const auto steadyElapsed = std::chrono::steady_clock::now() - steadyStart;
    // At least the 20 ms slept, and no more than the steady clock saw around the readings.
    EXPECT_GE(elapsed, 200000);
    // The steady readings enclose the clock's own. Dividing by 100 drops part of a tick, hence the
    // 1 added.
    EXPECT_LE(elapsed, std::chrono::duration_cast<std::chrono::nanoseconds>(steadyElapsed).count() / 100 + 1);
}
