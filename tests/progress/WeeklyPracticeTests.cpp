/*
 * Checks how WeeklyPractice turns run counts by day into a week of seven days with targets. The
 * week's Monday, the counts and the current time are all passed to build, so no test depends on
 * the real clock. A target starts from the thirty days before the week and carries from day to
 * day, while the current time decides each day's state and whether a hit can show.
 */
#include "ProgressDates.h"
#include "app/progress/model/WeeklyPractice.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

using State = WeeklyPractice::DayState;

// The week of Monday 3 March 2025.
const Date monday = utc(2025, 3, 3);

std::vector<int64_t> targets(const WeeklyPractice& week) {
    std::vector<int64_t> result;
    for (const auto& day : week.days) {
        result.push_back(day.target);
    }
    return result;
}

TEST(WeeklyPractice, WeeksStartOnMondayInUtc) {
    EXPECT_EQ(WeeklyPractice::weekStartOf(utc(2025, 3, 3)), monday);
    EXPECT_EQ(WeeklyPractice::weekStartOf(utc(2025, 3, 5, 13, 30)), monday);
    EXPECT_EQ(WeeklyPractice::weekStartOf(utc(2025, 3, 9, 23, 59, 59)), monday);
    EXPECT_EQ(WeeklyPractice::weekStartOf(utc(2025, 3, 10)), utc(2025, 3, 10));
    // 2 March is a Sunday, so it goes back six days, across the month's end, to 24 February.
    EXPECT_EQ(WeeklyPractice::weekStartOf(utc(2025, 3, 2, 12)), utc(2025, 2, 24));
}

TEST(WeeklyPractice, TheStartingTargetIsTheBusiestOfTheThirtyDaysBeforeTheWeekAndAtLeastTen) {
    struct Case {
        std::map<Date, int64_t> runs;
        int64_t target;
    };
    const Case cases[] = {
        {{}, 10},
        {{{utc(2025, 2, 20), 10}}, 10},
        {{{utc(2025, 2, 20), 14}, {utc(2025, 2, 21), 3}}, 14},
        {{{utc(2025, 2, 1), 15}}, 15},  // exactly 30 days before
        {{{utc(2025, 1, 31), 15}}, 10}, // 31 days before
        {{{monday, 15}}, 10},           // the week's own Monday
    };
    for (const Case& c : cases) {
        // The thirty days count back from the week's Monday, not from the current time: from 1
        // April they would miss every February run here.
        const auto week = WeeklyPractice::build(monday, c.runs, utc(2025, 4, 1));
        EXPECT_EQ(week.days.front().target, c.target);
    }
}

TEST(WeeklyPractice, ADayThatBeatsItsTargetRaisesTheDaysAfterIt) {
    const std::map<Date, int64_t> runs{{monday, 12}, {utc(2025, 3, 4), 3}, {utc(2025, 3, 5), 13}};
    const auto week = WeeklyPractice::build(monday, runs, utc(2025, 3, 5, 18));
    // Monday's 12 beats 10, so Tuesday gets 12; Tuesday's 3 changes nothing; Wednesday's 13 beats
    // 12, but only from Thursday on, so Wednesday itself keeps 12.
    EXPECT_EQ(targets(week), (std::vector<int64_t>{10, 12, 12, 13, 13, 13, 13}));
    EXPECT_TRUE(week.isCurrentWeek);
    EXPECT_EQ(week.target, 12);
    EXPECT_TRUE(week.targetHit);
    EXPECT_EQ(week.days[2], (WeeklyPractice::Day{utc(2025, 3, 5), 13, 12, State::today}));
    EXPECT_EQ(week.days[1].state, State::past);
    EXPECT_EQ(week.days[3].state, State::upcoming);

    // Seen on Tuesday, the same runs give Tuesday's own 3 against 12, so Wednesday's 13 does not
    // count as a hit.
    const auto tuesday = WeeklyPractice::build(monday, runs, utc(2025, 3, 4, 9));
    EXPECT_EQ(tuesday.target, 12);
    EXPECT_FALSE(tuesday.targetHit);
}

TEST(WeeklyPractice, OtherWeeksShowSundaysTargetAndNeverAHit) {
    std::map<Date, int64_t> runs;
    for (int i = 0; i < 7; ++i) {
        runs[monday + std::chrono::days{i}] = 20 + i;
    }
    const auto past = WeeklyPractice::build(monday, runs, utc(2025, 3, 20));
    EXPECT_FALSE(past.isCurrentWeek);
    // Each day's 20 to 26 runs beat the target before them, so Sunday's target is Saturday's 25.
    // Sunday's 26 would beat it, yet a week that is not current reports no hit.
    EXPECT_EQ(past.target, 25);
    EXPECT_FALSE(past.targetHit);
    for (const auto& day : past.days) {
        EXPECT_EQ(day.state, State::past);
    }

    const auto future = WeeklyPractice::build(monday, {}, utc(2025, 2, 27));
    EXPECT_EQ(future.target, 10);
    for (const auto& day : future.days) {
        EXPECT_EQ(day.state, State::upcoming);
    }
}

TEST(WeeklyPractice, SundayBelongsToTheWeekThatStartedSixDaysEarlier) {
    const auto sunday = WeeklyPractice::build(monday, {{utc(2025, 3, 9), 4}}, utc(2025, 3, 9, 23, 59));
    EXPECT_TRUE(sunday.isCurrentWeek);
    EXPECT_EQ(sunday.days.back(), (WeeklyPractice::Day{utc(2025, 3, 9), 4, 10, State::today}));
    // Midnight on the next Monday already ends the week.
    EXPECT_FALSE(WeeklyPractice::build(monday, {}, utc(2025, 3, 10)).isCurrentWeek);
}

} // namespace
} // namespace keystrel
