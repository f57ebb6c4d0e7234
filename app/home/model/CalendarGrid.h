#pragma once

#include "data/queries/Statistics.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// The practice calendar laid out as week columns of seven weekday rows, oldest first, with the columns in
// which months begin and the weekday name of each row. It holds dates only: the run counts are read from the
// calendar while drawing, so new runs on a day need no new grid.
struct CalendarGrid {
    struct MonthStart {
        int64_t column = 0;
        std::string name;

        friend bool operator==(const MonthStart&, const MonthStart&) = default;
    };

    // Entry r of a column is the UTC day start in row r, or nothing before the first and after the last day.
    std::vector<std::array<std::optional<Date>, 7>> weeks;
    std::vector<MonthStart> monthStarts;
    std::array<std::string, 7> weekdaySymbols;

    // `firstWeekday` counts 1 = Sunday … 7 = Saturday and becomes row 0. Days and months are the statistics'
    // UTC ones; month and weekday names are the locale's abbreviations.
    [[nodiscard]] static CalendarGrid build(const PracticeCalendar& calendar, int firstWeekday,
                                            const std::string& locale);

    friend bool operator==(const CalendarGrid&, const CalendarGrid&) = default;
};

} // namespace keystrel
