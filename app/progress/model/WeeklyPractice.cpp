/*
 * Turns a map of day starts to run counts into one Monday-to-Sunday week of targets. The earlier
 * days give a starting target, then the seven days are walked in order and the target rises as
 * they beat it. Map lookups are exact, so the keys must be day starts as Streak::calendar computes
 * them.
 */
#include "app/progress/model/WeeklyPractice.h"

#include "data/queries/Streak.h"

#include <algorithm>

namespace keystrel {

namespace {

constexpr int64_t defaultTarget = 10;

} // namespace

Date WeeklyPractice::weekStartOf(Date moment) {
    const Date day = Streak::calendar.dayStart(moment);
    // ISO numbering runs from Monday 1 to Sunday 7, so a Wednesday steps back 3 - 1 = 2 days and a
    // Monday stays put.
    const std::chrono::weekday weekday{std::chrono::floor<std::chrono::days>(day)};
    return Streak::calendar.addDays(day, -static_cast<int64_t>(weekday.iso_encoding() - 1));
}

WeeklyPractice WeeklyPractice::build(Date weekStart, const std::map<Date, int64_t>& dailyRuns, Date now) {
    const Date today = Streak::calendar.dayStart(now);
    int64_t busiestEarlierDay = 0;
    for (auto day = dailyRuns.lower_bound(Streak::calendar.addDays(weekStart, -30));
         day != dailyRuns.end() && day->first < weekStart; ++day) {
        busiestEarlierDay = std::max(busiestEarlierDay, day->second);
    }
    int64_t target = busiestEarlierDay > defaultTarget ? busiestEarlierDay : defaultTarget;

    WeeklyPractice week{weekStart, {}, weekStart == WeeklyPractice::weekStartOf(now), defaultTarget, false};
    for (int64_t i = 0; i < 7; ++i) {
        const Date date = Streak::calendar.addDays(weekStart, i);
        const auto found = dailyRuns.find(date);
        const int64_t runs = found == dailyRuns.end() ? 0 : found->second;
        const DayState state = date < today    ? DayState::past
                               : date == today ? DayState::today
                                               : DayState::upcoming;
        week.days.push_back({date, runs, target, state});
        // Raised after the day is stored, so a day keeps the target it started with: 14 runs
        // against 10 on Tuesday leave Tuesday at 10 and give Wednesday 14.
        target = std::max(target, runs);
    }
    if (week.isCurrentWeek) {
        const auto current = std::find_if(week.days.begin(), week.days.end(),
                                          [](const Day& day) { return day.state == DayState::today; });
        if (current != week.days.end()) {
            week.target = current->target;
            week.targetHit = current->runs >= current->target;
        }
    } else {
        week.target = week.days.back().target;
    }
    return week;
}

} // namespace keystrel
