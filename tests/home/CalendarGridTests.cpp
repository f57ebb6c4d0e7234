/*
 * Checks how a range of days is laid out as columns of weeks with one row per weekday. Days
 * outside the range are empty entries, and monthStarts names the columns that carry a month label.
 * The week start is a number, with 1 for Sunday and 2 for Monday, and it shifts both the rows and
 * the columns in which months begin.
 */
#include "HomeTestSupport.h"
#include "app/home/model/CalendarGrid.h"

#include <gtest/gtest.h>

using namespace keystrel;

namespace {

PracticeCalendar calendarFrom(Date first, Date last) {
    return PracticeCalendar{first, last, {}};
}

std::vector<int64_t> columns(const CalendarGrid& grid) {
    std::vector<int64_t> result;
    for (const auto& start : grid.monthStarts) {
        result.push_back(start.column);
    }
    return result;
}

// Every day of the range appears once, in date order down the rows and then across the columns.
void expectEveryDayOnce(const CalendarGrid& grid, Date first, Date last) {
    // Empty entries are skipped. The closing check expects the day after the last one, which
    // catches a grid that stops too early.
    Date expected = first;
    for (const auto& week : grid.weeks) {
        for (const auto& entry : week) {
            if (entry) {
                EXPECT_EQ(*entry, expected);
                expected += std::chrono::days{1};
            }
        }
    }
    EXPECT_EQ(expected, last + std::chrono::days{1});
}

} // namespace

TEST(CalendarGrid, AYearFromAMondayWithSundayFirst) {
    const Date first = utcDate(2024, 3, 4);
    const Date last = utcDate(2025, 3, 4);
    const CalendarGrid grid = CalendarGrid::build(calendarFrom(first, last), 1, "en_US");
    // 4 March 2024 is a Monday, so one empty entry precedes it. With the 366 days of the range
    // that makes 367 entries, or 52 full columns and a last one holding 3 days.
    ASSERT_EQ(grid.weeks.size(), 53U);
    EXPECT_FALSE(grid.weeks.front()[0]);
    EXPECT_EQ(grid.weeks.front()[1], first);
    EXPECT_EQ(grid.weeks.front()[6], utcDate(2024, 3, 9));
    EXPECT_EQ(grid.weeks.back()[0], utcDate(2025, 3, 2));
    EXPECT_EQ(grid.weeks.back()[2], last);
    EXPECT_FALSE(grid.weeks.back()[3]);
    EXPECT_FALSE(grid.weeks.back()[6]);
    // A month is placed in the column that holds its first day. Column 0 begins on Sunday 3 March,
    // so 1 April is 29 days on, and 29 / 7 gives column 4. The label in column 0 stands for the
    // partial March.
    EXPECT_EQ(columns(grid), (std::vector<int64_t>{0, 4, 8, 12, 17, 21, 26, 30, 34, 39, 43, 47, 51}));
    EXPECT_EQ(grid.monthStarts[0].name, "Mar");
    EXPECT_EQ(grid.monthStarts[1].name, "Apr");
    EXPECT_EQ(grid.monthStarts[12].name, "Mar");
    EXPECT_EQ(grid.weekdaySymbols,
              (std::array<std::string, 7>{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    expectEveryDayOnce(grid, first, last);
}

TEST(CalendarGrid, TheSameYearWithMondayFirst) {
    const Date first = utcDate(2024, 3, 4);
    const Date last = utcDate(2025, 3, 4);
    const CalendarGrid grid = CalendarGrid::build(calendarFrom(first, last), 2, "en_US");
    ASSERT_EQ(grid.weeks.size(), 53U);
    EXPECT_EQ(grid.weeks.front()[0], first);
    EXPECT_EQ(grid.weeks.front()[6], utcDate(2024, 3, 10));
    EXPECT_EQ(grid.weeks.back()[0], utcDate(2025, 3, 3));
    EXPECT_EQ(grid.weeks.back()[1], last);
    EXPECT_FALSE(grid.weeks.back()[2]);
    // Only September and December differ from the layout with Sunday first. Both begin on a Sunday
    // in 2024, which is now the last row of the column before.
    EXPECT_EQ(columns(grid), (std::vector<int64_t>{0, 4, 8, 12, 17, 21, 25, 30, 34, 38, 43, 47, 51}));
    EXPECT_EQ(grid.weekdaySymbols,
              (std::array<std::string, 7>{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
    expectEveryDayOnce(grid, first, last);
}

TEST(CalendarGrid, AMonthStartingInTheFirstColumnsNeedsNoInsertedLabel) {
    const Date june = utcDate(2025, 6, 1);
    const CalendarGrid mondayFirst = CalendarGrid::build(calendarFrom(june, utcDate(2026, 6, 1)), 2, "en_US");
    // 1 June 2025 is a Sunday and takes the last row, after 6 empty entries. 6 + 366 is 372, which
    // needs 54 columns, where Sunday first manages with 53.
    ASSERT_EQ(mondayFirst.weeks.size(), 54U);
    EXPECT_EQ(mondayFirst.weeks.front()[6], june);
    EXPECT_FALSE(mondayFirst.weeks.front()[5]);
    ASSERT_FALSE(mondayFirst.monthStarts.empty());
    EXPECT_EQ(mondayFirst.monthStarts[0], (CalendarGrid::MonthStart{0, "Jun"}));
    EXPECT_NE(mondayFirst.monthStarts[1].column, 0);

    const CalendarGrid sundayFirst = CalendarGrid::build(calendarFrom(june, utcDate(2026, 6, 1)), 1, "en_US");
    EXPECT_EQ(sundayFirst.weeks.size(), 53U);
    EXPECT_EQ(sundayFirst.weeks.front()[0], june);

    const CalendarGrid december =
        CalendarGrid::build(calendarFrom(utcDate(2025, 12, 17), utcDate(2026, 12, 17)), 2, "en_US");
    // Column 0 begins on 15 December, and 1 January is 17 days later, in column 2. That is too
    // near for a "Dec" label in column 0, whereas a next month in column 4 leaves room for one.
    EXPECT_EQ(december.monthStarts[0], (CalendarGrid::MonthStart{2, "Jan"}));
}

TEST(CalendarGrid, AnEmptyRangeAndOddWeekStarts) {
    // The last day lies before the first. The grid still has one column, all of it empty, and the
    // label of the first day's month.
    const CalendarGrid empty =
        CalendarGrid::build(calendarFrom(utcDate(2025, 5, 9), utcDate(2025, 5, 8)), 1, "en_US");
    ASSERT_EQ(empty.weeks.size(), 1U);
    for (const auto& entry : empty.weeks[0]) {
        EXPECT_FALSE(entry);
    }
    EXPECT_EQ(empty.monthStarts, (std::vector<CalendarGrid::MonthStart>{{0, "May"}}));

    const PracticeCalendar year = calendarFrom(utcDate(2024, 3, 4), utcDate(2025, 3, 4));
    // Week starts outside 1 to 7 wrap around by sevens, so 8 means 1 and 0 means 7.
    EXPECT_EQ(CalendarGrid::build(year, 8, "en_US"), CalendarGrid::build(year, 1, "en_US"));
    EXPECT_EQ(CalendarGrid::build(year, 0, "en_US"), CalendarGrid::build(year, 7, "en_US"));
    EXPECT_EQ(CalendarGrid::build(year, 2, "de_DE").monthStarts[2].name, "Mai");
}
