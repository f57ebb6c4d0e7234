/*
 * Lays the calendar's days out in week columns by walking them once from first to last. The walk
 * fills one column at a time and notes where months begin; afterwards the open column is stored, a
 * label for the leading month is added if there is room, and the weekday names are rotated to
 * match the rows.
 */
#include "app/home/model/CalendarGrid.h"

#include "app/progress/model/UserCalendar.h"
#include "data/queries/Streak.h"

namespace keystrel {

namespace {

// A column before the first month start that is this far in has room for a label of its own.
constexpr int64_t labelledLeadColumns = 3;

int weekdayOf(Date day) {
    // 1 = Sunday … 7 = Saturday.
    return static_cast<int>(std::chrono::weekday(std::chrono::floor<std::chrono::days>(day)).c_encoding()) +
           1;
}

bool isMonthStart(Date day) {
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(day)).day() ==
           std::chrono::day{1};
}

} // namespace

CalendarGrid CalendarGrid::build(const PracticeCalendar& calendar, int firstWeekday,
                                 const std::string& locale) {
    // Any other number is read around the week, so 8 is Sunday again.
    const int first = ((firstWeekday - 1) % 7 + 7) % 7 + 1;
    // The days are UTC day starts, so their names need UTC too: a zone west of it would put the
    // 1st into the month before.
    const UserCalendar days(locale, "UTC");
    CalendarGrid grid;
    std::array<std::optional<Date>, 7> column{};
    bool columnHoldsDays = false;
    for (Date day = calendar.firstDay; day <= calendar.lastDay; day = Streak::calendar.addDays(day, 1)) {
        // With Monday first (2), Sunday (1) gives (1 - 2 + 7) % 7 = 6, the last row.
        const auto row = static_cast<std::size_t>((weekdayOf(day) - first + 7) % 7);
        // The flag keeps an empty column from being stored when the very first day falls in row 0.
        if (row == 0 && columnHoldsDays) {
            grid.weeks.push_back(column);
            column = {};
        }
        column[row] = day;
        columnHoldsDays = true;
        if (isMonthStart(day)) {
            // The open column is not stored yet, so the size of `weeks` is its index.
            grid.monthStarts.push_back({static_cast<int64_t>(grid.weeks.size()), days.dateText(day, "MMM")});
        }
    }
    // Stores the last, possibly partial, column. A calendar without days still gets one empty
    // column.
    grid.weeks.push_back(column);
    // A first month start in column 1 or 2 leaves the days before it unlabelled, as two labels
    // would sit too close.
    if (grid.monthStarts.empty() || grid.monthStarts.front().column >= labelledLeadColumns) {
        grid.monthStarts.insert(grid.monthStarts.begin(), {0, days.dateText(calendar.firstDay, "MMM")});
    }
    const std::array<std::string, 7> symbols = days.shortWeekdaySymbols();
    for (std::size_t row = 0; row < 7; ++row) {
        // With Monday first (2), row 0 takes entry 1 and row 6 wraps to entry 0, Sunday.
        grid.weekdaySymbols[row] = symbols[(row + static_cast<std::size_t>(first) - 1) % 7];
    }
    return grid;
}

} // namespace keystrel
