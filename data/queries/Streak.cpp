/*
 * Does the date arithmetic behind the statistics on UTC days and decides whether a stored streak
 * still counts.
 */
#include "data/queries/Streak.h"

namespace keystrel::Streak {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::sys_days;
using std::chrono::year_month_day;

Date Calendar::dayStart(Date moment) {
    return Date{floor<days>(moment)};
}

Date Calendar::addDays(Date moment, int64_t count) {
    return moment + days{count};
}

Date Calendar::monthStart(Date moment) {
    const year_month_day date{floor<days>(moment)};
    return Date{sys_days{date.year() / date.month() / 1}};
}

Date Calendar::addMonths(Date monthStart, int64_t months) {
    const year_month_day date{floor<days>(monthStart)};
    // Moving a year and month together carries over the year's end: January 2024 moved by -11 is
    // February 2023.
    const std::chrono::year_month moved = date.year() / date.month() + std::chrono::months{months};
    return Date{sys_days{moved / 1}};
}

Date Calendar::yearBefore(Date day) {
    const year_month_day date{floor<days>(day)};
    year_month_day earlier = date - std::chrono::years{1};
    // 29 February 2024 less one year is no valid date, so the last day of that month is taken.
    if (!earlier.ok()) {
        earlier = earlier.year() / earlier.month() / std::chrono::last;
    }
    // Puts back the time of day that the floor cut off.
    return Date{sys_days{earlier}} + (day - Date{floor<days>(day)});
}

int64_t current(const LocalUser& user, Date moment) {
    if (!user.lastSessionDate) {
        return 0;
    }
    const Date lastDay = Calendar::dayStart(*user.lastSessionDate);
    // On 10 May a last session on 9 May keeps the streak, one on 8 May ends it.
    const Date yesterday = Calendar::addDays(Calendar::dayStart(moment), -1);
    return lastDay < yesterday ? 0 : user.currentDaysStreak;
}

} // namespace keystrel::Streak
