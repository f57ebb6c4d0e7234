/*
 * Lays out the practice calendar's grid and words its texts. CalendarMetrics::measure derives the
 * sizes from the width and the number of columns, and the labels, hit test, squares and tooltip
 * all work from those metrics, so drawing and pointing agree only when they are given the same
 * ones. hoveredDayAt and daySquare use canvas coordinates, while monthLabelLayout and
 * calendarTooltipFrame add the canvas offset to reach those of the grid view. CalendarKey
 * condenses a calendar into a value that is cheap to compare.
 */
#include "app/home/model/PracticeCalendarCard.h"

#include "app/progress/model/UserCalendar.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace keystrel {

namespace {

constexpr double gap = 3;
constexpr double weekdayColumn = 25;
constexpr double labelReserve = 26;
constexpr double labelSpacing = 28;
constexpr double tooltipDistance = 6;

} // namespace

CalendarMetrics CalendarMetrics::measure(double width, int64_t columns) {
    CalendarMetrics metrics;
    const double n = static_cast<double>(std::max<int64_t>(columns, 0));
    if (width > 0 && columns > 0) {
        // Each column needs a square and a gap beside the weekday labels. For a width of 800 and
        // 53 columns, (800 - 25 - 159) / 53 is 11.6, floored to 11; the step is then 14 and the
        // total width 767, which fits without scrolling.
        metrics.cell = std::clamp(std::floor((width - weekdayColumn - gap * n) / n), 7.0, 15.0);
    }
    metrics.step = metrics.cell + gap;
    metrics.totalWidth = metrics.step * n + weekdayColumn;
    // No gap follows the last square, so n columns have n - 1 gaps. Zero columns are handled apart
    // because the formula would give -3.
    metrics.canvasWidth = columns > 0 ? n * metrics.cell + gap * (n - 1) : 0;
    // The 18 equals the six gaps of 3 points between seven rows, so it has to change together with
    // gap.
    metrics.canvasHeight = 7 * metrics.cell + 18;
    // A width of 300 with 53 columns clamps the squares to 7, needs 555 points and so scrolls. The
    // negated comparison also counts a NaN width as unmeasured.
    metrics.scrolls = !(width > 0) || metrics.totalWidth > width;
    return metrics;
}

std::vector<MonthLabel> monthLabelLayout(const std::vector<CalendarGrid::MonthStart>& starts,
                                         const CalendarMetrics& metrics) {
    // In a grid of one or two columns the right limit could fall left of the canvas; max keeps
    // labels from starting before the first column.
    const double maxX = std::max(metrics.totalWidth - labelReserve, calendarCanvasX);
    std::vector<MonthLabel> labels;
    for (const CalendarGrid::MonthStart& start : starts) {
        const double x = std::min(calendarCanvasX + static_cast<double>(start.column) * metrics.step, maxX);
        // The distance is taken from the last label drawn, not the last month seen. With a step of
        // 14, starts at columns 0, 1 and 4 give 28, 42 and 84: the second is skipped and the third
        // drawn.
        if (labels.empty() || x - labels.back().x >= labelSpacing) {
            labels.push_back({start.column, start.name, x});
        }
    }
    return labels;
}

std::optional<HoveredDay> hoveredDayAt(const CalendarGrid& grid, const PracticeCalendar& calendar,
                                       const CalendarMetrics& metrics, double x, double y) {
    // The negated comparisons refuse NaN as well, which a plain x < 0 would let through to the
    // casts below.
    if (!(x >= 0) || !(y >= 0)) {
        return std::nullopt;
    }
    const double column = std::floor(x / metrics.step);
    const double row = std::floor(y / metrics.step);
    // The bounds are tested on the doubles, before the casts, because converting a value too large
    // for size_t is undefined.
    if (!(column < static_cast<double>(grid.weeks.size())) || !(row <= 6)) {
        return std::nullopt;
    }
    const auto& entry = grid.weeks[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    if (!entry) {
        return std::nullopt;
    }
    return HoveredDay{*entry, calendar.count(*entry), static_cast<int64_t>(column),
                      static_cast<int64_t>(row)};
}

ui::Rect daySquare(int64_t column, int64_t row, const CalendarMetrics& metrics, bool hovered) {
    const double grow = hovered ? 1 : 0;
    // Moving the origin by one and adding two to the size keeps the centre in place: with 11-point
    // squares, column 2, row 1 goes from (28, 14) to (27, 13) and measures 13.
    return {static_cast<double>(column) * metrics.step - grow, static_cast<double>(row) * metrics.step - grow,
            metrics.cell + 2 * grow, metrics.cell + 2 * grow};
}

ui::Rect calendarTooltipFrame(const HoveredDay& day, const CalendarMetrics& metrics, ui::Size tooltipSize) {
    const double centre = calendarCanvasX + static_cast<double>(day.column) * metrics.step + metrics.cell / 2;
    // Both limits are at least 0, so a tooltip wider than the grid starts at the left edge instead
    // of at a negative x.
    const double x = std::min(std::max(0.0, metrics.totalWidth - tooltipSize.width),
                              std::max(0.0, centre - tooltipSize.width / 2));
    const double rowTop = calendarCanvasY + static_cast<double>(day.row) * metrics.step;
    // With 11-point squares and a tooltip 40 high, row 1 has its top at 33, short of the 46
    // needed, so the tooltip goes below at 50; row 2, at 47, has it above at 1.
    const double y = rowTop >= tooltipSize.height + tooltipDistance
                         ? rowTop - tooltipSize.height - tooltipDistance
                         : rowTop + metrics.cell + tooltipDistance;
    return {x, y, tooltipSize.width, tooltipSize.height};
}

CalendarKey CalendarKey::of(const std::optional<PracticeCalendar>& calendar) {
    if (!calendar) {
        // The default total of -1 keeps a missing calendar apart from one whose total is 0.
        return {};
    }
    return {calendar->firstDay, calendar->lastDay, calendar->totalCount()};
}

std::string calendarCountText(const std::optional<PracticeCalendar>& calendar, const HomeLocale& locale) {
    const int64_t total = calendar ? calendar->totalCount() : 0;
    if (total == 0) {
        return locale.text(QT_TRANSLATE_NOOP("Home", "No practices in the last year"));
    }
    if (total == 1) {
        return locale.text(QT_TRANSLATE_NOOP("Home", "1 practice in the last year"), 1);
    }
    return localizedText(locale, QT_TRANSLATE_N_NOOP("Home", "%@ practices in the last year"),
                         {wholeText(locale.locale, total)}, total);
}

std::string calendarAccessibilityValue(const std::optional<PracticeCalendar>& calendar,
                                       const HomeLocale& locale) {
    if (!calendar) {
        return {};
    }
    const auto days = static_cast<int64_t>(calendar->days.size());
    // English takes "day" for one and "days" for any other count; the translator picks the forms of others.
    return localizedText(locale,
                         days == 1 ? QT_TRANSLATE_N_NOOP("Home", "%@, on %lld day")
                                   : QT_TRANSLATE_N_NOOP("Home", "%@, on %lld days"),
                         {calendarCountText(calendar, locale), wholeText(locale.locale, days, false)}, days);
}

std::string calendarTooltipCount(int64_t runs, const HomeLocale& locale) {
    if (runs == 1) {
        return locale.text(QT_TRANSLATE_NOOP("Home", "1 practice"), 1);
    }
    return localizedText(locale, QT_TRANSLATE_N_NOOP("Home", "%@ practices"),
                         {wholeText(locale.locale, runs)}, runs);
}

std::string calendarTooltipDate(Date day, const HomeLocale& locale) {
    // The day is a UTC day, so it is written in UTC; a zone west of it would show the day before.
    return UserCalendar(locale.locale, "UTC").dateText(day, "yMMMEd");
}

std::vector<CalendarLegendEntry> calendarLegend(const HomeLocale& locale) {
    std::vector<CalendarLegendEntry> entries{{0, std::nullopt},
                                             {1, locale.text(QT_TRANSLATE_NOOP("Home", "1–2 practices"))}};
    for (const int64_t runs : {3, 4, 6, 8}) {
        entries.push_back({runs, localizedText(locale, QT_TRANSLATE_N_NOOP("Home", "%lld+ practices"),
                                               {wholeText(locale.locale, runs, false)}, runs)});
    }
    // 11 is the first count that "More than 10" covers.
    entries.push_back({11, locale.text(QT_TRANSLATE_NOOP("Home", "More than 10 practices"))});
    return entries;
}

} // namespace keystrel
