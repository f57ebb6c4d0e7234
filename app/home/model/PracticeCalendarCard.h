#pragma once

#include "app/home/model/CalendarGrid.h"
#include "app/home/model/HomeLocale.h"
#include "app/ui/rules/Layouts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// The measures of the calendar grid in a card whose content is `width` points wide: the day squares grow
// with the width from 7 to 15 points, and a card too narrow for 7-point squares scrolls. Before the width is
// measured (0) the squares are 11 points and the grid scrolls.
struct CalendarMetrics {
    double cell = 11;
    // A square and the gap after it.
    double step = 14;
    // The weekday label column, its gap and every square with its gap.
    double totalWidth = 25;
    double canvasWidth = 0;
    double canvasHeight = 0;
    bool scrolls = true;

    [[nodiscard]] static CalendarMetrics measure(double width, int64_t columns);

    friend bool operator==(const CalendarMetrics&, const CalendarMetrics&) = default;
};

// Where the canvas of squares starts inside the grid view: right of the weekday labels, below the months.
inline constexpr double calendarCanvasX = 28;
inline constexpr double calendarCanvasY = 19;

struct MonthLabel {
    int64_t column = 0;
    std::string name;
    double x = 0;

    friend bool operator==(const MonthLabel&, const MonthLabel&) = default;
};

// The month labels that are drawn and their left edges: each at its column, kept 26 points from the right
// end, and skipped when it would start less than 28 points after the last one drawn.
[[nodiscard]] std::vector<MonthLabel> monthLabelLayout(const std::vector<CalendarGrid::MonthStart>& starts,
                                                       const CalendarMetrics& metrics);

// The day square under the pointer.
struct HoveredDay {
    Date day;
    int64_t runs = 0;
    int64_t column = 0;
    int64_t row = 0;

    friend bool operator==(const HoveredDay&, const HoveredDay&) = default;
};

// The day under a pointer at (x, y) in the canvas: the gap after a square belongs to that square, and the
// padding before the first and after the last day to none.
[[nodiscard]] std::optional<HoveredDay> hoveredDayAt(const CalendarGrid& grid,
                                                     const PracticeCalendar& calendar,
                                                     const CalendarMetrics& metrics, double x, double y);

// The square of a day in the canvas, one point larger on every side while hovered.
[[nodiscard]] ui::Rect daySquare(int64_t column, int64_t row, const CalendarMetrics& metrics, bool hovered);

// The tooltip's frame in the grid view: centred over the square and kept inside the grid's width, 6 points
// above the square when there is room and below it otherwise.
[[nodiscard]] ui::Rect calendarTooltipFrame(const HoveredDay& day, const CalendarMetrics& metrics,
                                            ui::Size tooltipSize);

// What the card's grid is built for: a new range or total builds it again, and so do the calendar's
// appearing and disappearing.
struct CalendarKey {
    std::optional<Date> firstDay;
    std::optional<Date> lastDay;
    int64_t total = -1;

    [[nodiscard]] static CalendarKey of(const std::optional<PracticeCalendar>& calendar);

    friend bool operator==(const CalendarKey&, const CalendarKey&) = default;
};

// The headline: how many runs in the last year.
[[nodiscard]] std::string calendarCountText(const std::optional<PracticeCalendar>& calendar,
                                            const HomeLocale& locale);

// The grid's spoken value: the headline and on how many days; empty without a calendar.
[[nodiscard]] std::string calendarAccessibilityValue(const std::optional<PracticeCalendar>& calendar,
                                                     const HomeLocale& locale);

// The tooltip's two texts: the day's runs and the UTC day ("Mon, Mar 4, 2024").
[[nodiscard]] std::string calendarTooltipCount(int64_t runs, const HomeLocale& locale);
[[nodiscard]] std::string calendarTooltipDate(Date day, const HomeLocale& locale);

// One square of the legend: the run count whose colour it shows (0 for the empty square) and its help text.
struct CalendarLegendEntry {
    int64_t runs = 0;
    std::optional<std::string> help;

    friend bool operator==(const CalendarLegendEntry&, const CalendarLegendEntry&) = default;
};

[[nodiscard]] std::vector<CalendarLegendEntry> calendarLegend(const HomeLocale& locale);

} // namespace keystrel
