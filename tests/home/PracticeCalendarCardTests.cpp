/*
 * Checks the geometry and the texts of the practice calendar. CalendarMetrics::measure derives the
 * size of a square from the width and the number of columns, and labels, hover, squares and
 * tooltip are all placed from those metrics. Square and hover positions are relative to the
 * canvas, while labels and tooltips also count the 28 points to its left. The texts depend on the
 * locale and the counts alone.
 */
#include "HomeTestSupport.h"
#include "app/home/model/PracticeCalendarCard.h"

#include <gtest/gtest.h>

using namespace keystrel;

TEST(PracticeCalendarCard, SquaresFollowTheWidthBetweenSevenAndFifteenPoints) {
    struct Case {
        double width;
        double cell;
        double total;
        bool scrolls;
    };
    // For a width of 800, taking off 28 points at the side and 52 gaps of 3 leaves 616, and 616 /
    // 53 is 11 in whole points. At 500 the result would be 5, so it is raised to 7 and the grid
    // scrolls. At 1100 it would be 17 and is held at 15. Without a usable width the square is 11.
    const std::vector<Case> cases{
        {800, 11, 767, false},  {600, 7, 555, false}, {500, 7, 555, true},
        {1100, 15, 979, false}, {0, 11, 767, true},   {-20, 11, 767, true},
    };
    for (const auto& [width, cell, total, scrolls] : cases) {
        const auto metrics = CalendarMetrics::measure(width, 53);
        EXPECT_EQ(metrics.cell, cell) << width;
        EXPECT_EQ(metrics.step, cell + 3);
        EXPECT_EQ(metrics.totalWidth, total);
        EXPECT_EQ(metrics.scrolls, scrolls);
    }
    const auto eleven = CalendarMetrics::measure(800, 53);
    EXPECT_EQ(eleven.canvasWidth, 53 * 11 + 3 * 52);
    EXPECT_EQ(eleven.canvasHeight, 7 * 11 + 18);
    // No columns must give 0 and not the -3 that counting one gap fewer than columns would
    // produce.
    EXPECT_EQ(CalendarMetrics::measure(800, 0).canvasWidth, 0);
}

TEST(PracticeCalendarCard, MonthLabelsKeepTheirDistance) {
    const std::vector<CalendarGrid::MonthStart> starts{{48, "Dec"}, {52, "Jan"}};
    // Columns 48 and 52 are only 40 points apart at this size, so the second label is dropped.
    EXPECT_EQ(monthLabelLayout(starts, CalendarMetrics::measure(600, 53)),
              (std::vector<MonthLabel>{{48, "Dec", 508}}));
    // A step of 14 puts "Dec" at 28 + 48 * 14 = 700. "Jan" would start at 756 but is moved back to
    // 741, which leaves it 26 points before the total width of 767.
    EXPECT_EQ(monthLabelLayout(starts, CalendarMetrics::measure(800, 53)),
              (std::vector<MonthLabel>{{48, "Dec", 700}, {52, "Jan", 741}}));
}

TEST(PracticeCalendarCard, HoverFindsTheSquareAndItsGap) {
    const Date first = utcDate(2024, 3, 4);
    PracticeCalendar calendar{first, utcDate(2025, 3, 4), {{first, 2}}};
    const CalendarGrid grid = CalendarGrid::build(calendar, 1, "en_US");
    const auto metrics = CalendarMetrics::measure(800, static_cast<int64_t>(grid.weeks.size()));
    // Column 0 row 1 is 4 March; the 3-point gap after it belongs to it.
    EXPECT_EQ(hoveredDayAt(grid, calendar, metrics, 13.9, 27.9), (HoveredDay{first, 2, 0, 1}));
    // Exactly 14 already belongs to the next column and row. The day has no entry in the calendar,
    // so its count is 0.
    EXPECT_EQ(hoveredDayAt(grid, calendar, metrics, 14, 14), (HoveredDay{utcDate(2024, 3, 11), 0, 1, 1}));
    // Padding before the first day, beyond the last column or row, and outside the canvas select nothing.
    EXPECT_FALSE(hoveredDayAt(grid, calendar, metrics, 3, 3));
    EXPECT_FALSE(hoveredDayAt(grid, calendar, metrics, 14 * 53 + 1, 14));
    EXPECT_FALSE(hoveredDayAt(grid, calendar, metrics, 14, 14 * 7 + 1));
    EXPECT_FALSE(hoveredDayAt(grid, calendar, metrics, -1, 14));
    // Converting infinity or NaN to an integer is undefined, so such positions have to be ruled
    // out before a column is computed.
    EXPECT_FALSE(hoveredDayAt(grid, calendar, metrics, std::numeric_limits<double>::infinity(), 14));
    EXPECT_FALSE(hoveredDayAt(grid, calendar, metrics, std::numeric_limits<double>::quiet_NaN(), 14));

    // Column 2 and row 3 times the step of 14 give 28 and 42. The second form grows by one point
    // on each side, so it keeps its centre.
    EXPECT_EQ(daySquare(2, 3, metrics, false), (ui::Rect{28, 42, 11, 11}));
    EXPECT_EQ(daySquare(2, 3, metrics, true), (ui::Rect{27, 41, 13, 13}));
}

TEST(PracticeCalendarCard, TooltipStaysInsideTheGridAndAboveWhenThereIsRoom) {
    const auto metrics = CalendarMetrics::measure(800, 53);
    const ui::Size size{200, 28};
    // Row 0 has no room above: 6 points below the square.
    EXPECT_EQ(calendarTooltipFrame({{}, 0, 10, 0}, metrics, size).y, 19 + 11 + 6);
    // Row 3 starts at 19 + 3 * 14 = 61. Taking off the gap of 6 and the height of 28 leaves 27.
    EXPECT_EQ(calendarTooltipFrame({{}, 0, 10, 3}, metrics, size).y, 27);
    // Centred on the square: its left edge at 168 plus half its size, less half the tooltip's
    // width.
    EXPECT_EQ(calendarTooltipFrame({{}, 0, 10, 3}, metrics, size).x, 28 + 140 + 5.5 - 100);
    EXPECT_EQ(calendarTooltipFrame({{}, 0, 0, 3}, metrics, size).x, 0);
    EXPECT_EQ(calendarTooltipFrame({{}, 0, 52, 3}, metrics, size).x, 767 - 200);
    // A tooltip wider than the grid cannot fit on either side, so the left edge wins.
    EXPECT_EQ(calendarTooltipFrame({{}, 0, 52, 3}, metrics, {900, 28}).x, 0);
}

TEST(PracticeCalendarCard, HeadlineSpokenValueAndTooltipTexts) {
    const HomeLocale locale = usEnglish();
    // A missing calendar reads like an empty one in the headline, but has no spoken value.
    EXPECT_EQ(calendarCountText(std::nullopt, locale), "No practices in the last year");
    EXPECT_EQ(calendarAccessibilityValue(std::nullopt, locale), "");
    PracticeCalendar calendar{utcDate(2024, 3, 4), utcDate(2025, 3, 4), {}};
    EXPECT_EQ(calendarCountText(calendar, locale), "No practices in the last year");
    calendar.days = {{utcDate(2024, 5, 1), 1}};
    EXPECT_EQ(calendarCountText(calendar, locale), "1 practice in the last year");
    EXPECT_EQ(calendarAccessibilityValue(calendar, locale), "1 practice in the last year, on 1 day");
    // The days add 1129 + 14 * 7 = 1227 to the one practice already there. The total passes 1000,
    // so the thousands separator is covered as well.
    for (int day = 1; day <= 15; ++day) {
        calendar.days[utcDate(2024, 6, static_cast<unsigned>(day))] = day == 1 ? 1129 : 7;
    }
    EXPECT_EQ(calendarCountText(calendar, locale), "1,228 practices in the last year");
    EXPECT_EQ(calendarAccessibilityValue(calendar, locale), "1,228 practices in the last year, on 16 days");

    EXPECT_EQ(calendarTooltipCount(0, locale), "0 practices");
    EXPECT_EQ(calendarTooltipCount(1, locale), "1 practice");
    EXPECT_EQ(calendarTooltipCount(2500, locale), "2,500 practices");
    // The UTC day, whatever the user's zone.
    EXPECT_EQ(calendarTooltipDate(utcDate(2024, 3, 4), usEnglish("America/Los_Angeles")), "Mon, Mar 4, 2024");
}

TEST(PracticeCalendarCard, KeyAndLegend) {
    // The count of -1 keeps a missing calendar distinct from one with 0 practices.
    EXPECT_EQ(CalendarKey::of(std::nullopt), (CalendarKey{std::nullopt, std::nullopt, -1}));
    const PracticeCalendar calendar{utcDate(2024, 3, 4), utcDate(2025, 3, 4), {{utcDate(2024, 5, 1), 3}}};
    EXPECT_EQ(CalendarKey::of(calendar), (CalendarKey{utcDate(2024, 3, 4), utcDate(2025, 3, 4), 3}));
    // The numbers are the smallest counts of each level, so "More than 10" goes with 11. The level
    // for 0 has no text.
    EXPECT_EQ(calendarLegend(usEnglish()),
              (std::vector<CalendarLegendEntry>{{0, std::nullopt},
                                                {1, "1\u20132 practices"},
                                                {3, "3+ practices"},
                                                {4, "4+ practices"},
                                                {6, "6+ practices"},
                                                {8, "8+ practices"},
                                                {11, "More than 10 practices"}}));
}
