#pragma once

#include "data/db/Date.h"

#include <cstdint>
#include <map>
#include <vector>

namespace keystrel {

// One week of the weekly practice target: a ring per day, Monday to Sunday. Days and weeks are UTC days
// of Streak::calendar, and a week always starts on Monday, whatever the user's first weekday.
struct WeeklyPractice {
    enum class DayState { past, today, upcoming };

    struct Day {
        Date date;
        int64_t runs = 0;
        int64_t target = 0;
        DayState state = DayState::upcoming;

        friend bool operator==(const Day&, const Day&) = default;
    };

    Date weekStart;
    std::vector<Day> days;
    bool isCurrentWeek = false;
    int64_t target = 0;
    bool targetHit = false;

    // The start of the Monday of the moment's week.
    [[nodiscard]] static Date weekStartOf(Date moment);

    // `dailyRuns` maps UTC day starts to finished runs, as AppDatabase::dailyRunCounts gives them; it
    // should hold the 30 days before the week, which set the starting target, and the week itself. A day
    // that beats its target raises the target of the days after it in the same week.
    [[nodiscard]] static WeeklyPractice build(Date weekStart, const std::map<Date, int64_t>& dailyRuns,
                                              Date now);

    friend bool operator==(const WeeklyPractice&, const WeeklyPractice&) = default;
};

} // namespace keystrel
