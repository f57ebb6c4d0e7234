/*
 * Pins down the UTC calendar arithmetic behind the streak, and the rule that turns a stored streak
 * into the one that still holds at a given moment. Apart from the random user id, the inputs are
 * fixed dates passed in directly, so neither the clock nor stored rows play a part.
 */
#include "RaceQueryFixture.h"
#include "data/queries/Streak.h"

namespace keystrel {
namespace {

class Streaks : public RaceQueryFixture {};

TEST_F(Streaks, RunsEitherSideOfUtcMidnightFallOnTwoDays) {
    const Date late = at(2024, 3, 9, 23, 59);
    const Date early = at(2024, 3, 10, 0, 1);
    EXPECT_EQ(Streak::calendar.dayStart(late), at(2024, 3, 9, 0));
    // Two minutes apart, yet a full day between their day starts.
    EXPECT_EQ(Streak::calendar.dayStart(early) - Streak::calendar.dayStart(late), std::chrono::days{1});
}

TEST_F(Streaks, TheStoredStreakLivesUntilADayIsMissed) {
    LocalUser user = LocalUser::fresh(Uuid::random(), at(2024, 1, 1));
    EXPECT_EQ(Streak::current(user, at(2024, 3, 10)), 0);
    user.currentDaysStreak = 4;
    const struct {
        Date lastSession;
        int64_t expected;
    } cases[] = {
        {at(2024, 3, 10, 0, 0), 4},  // today
        {at(2024, 3, 9, 0, 0), 4},   // yesterday, at its first moment
        {at(2024, 3, 8, 23, 59), 0}, // two days before
        {at(2024, 3, 12), 4},        // a clock set back
    };
    for (const auto& c : cases) {
        user.lastSessionDate = c.lastSession;
        // Days are compared, not elapsed hours: the first moment of yesterday is 47 h 59 min back
        // and still keeps the streak. A session dated in the future keeps it too.
        EXPECT_EQ(Streak::current(user, at(2024, 3, 10, 23, 59)), c.expected) << dateText(c.lastSession);
    }
}

TEST_F(Streaks, CalendarArithmeticStaysOnTheGregorianCalendar) {
    // A leap day has no counterpart the year before and is clamped to 28 February.
    EXPECT_EQ(Streak::calendar.yearBefore(at(2024, 2, 29, 0)), at(2023, 2, 28, 0));
    EXPECT_EQ(Streak::calendar.yearBefore(at(2025, 3, 1, 0)), at(2024, 3, 1, 0));
    EXPECT_EQ(Streak::calendar.monthStart(at(2024, 12, 16, 20)), at(2024, 12, 1, 0));
    EXPECT_EQ(Streak::calendar.addMonths(at(2024, 12, 1, 0), -11), at(2024, 1, 1, 0));
    EXPECT_EQ(Streak::calendar.addMonths(at(2024, 1, 1, 0), 1), at(2024, 2, 1, 0));
}

} // namespace
} // namespace keystrel
