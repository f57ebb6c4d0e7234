/*
 * Turns a SpeedHistory into labelled slots for the speed chart. SpeedChart::build sends the last
 * ten runs to runSlots, which makes a slot of each point, and the other ranges to bucketSlots,
 * which walks the buckets and looks up the point of each, so that a bucket without runs keeps its
 * place on the axis. measuredSlots later leaves those empty slots out, and the index kept in each
 * slot still tells where it belongs. The last two functions word a range's title and its empty
 * state.
 */
#include "app/home/model/SpeedChart.h"

#include "app/progress/model/UserCalendar.h"
#include "core/NumberText.h"
#include "data/queries/Streak.h"

#include <map>

namespace keystrel {

namespace {

std::vector<SpeedChart::Slot> runSlots(const SpeedHistory& history, const HomeLocale& locale) {
    // Month, day, hour with the locale's AM/PM marker where it uses one, and minute.
    const UserCalendar local(locale.locale, locale.timeZone);
    std::vector<SpeedChart::Slot> slots;
    for (std::size_t i = 0; i < history.points.size(); ++i) {
        const SpeedPoint& point = history.points[i];
        const auto index = static_cast<int64_t>(i);
        // The index counts from 0 and the label from 1, so the first slot reads "1". A slot here
        // is a single run, hence the fixed count of 1.
        slots.push_back({index, wholeText(locale.locale, index + 1), local.dateText(point.date, "MMMdjmm"),
                         point.wpm, 1});
    }
    return slots;
}

std::vector<SpeedChart::Slot> bucketSlots(const SpeedHistory& history, const HomeLocale& locale) {
    // Points are found by their bucket's start. The map holds pointers into history.points, so it
    // must not outlive history; if two points share a date, emplace keeps the first.
    std::map<Date, const SpeedPoint*> points;
    for (const SpeedPoint& point : history.points) {
        points.emplace(point.date, &point);
    }
    // The statistics' days and months are UTC days.
    const UserCalendar days(locale.locale, "UTC");
    std::vector<SpeedChart::Slot> slots;
    for (std::size_t i = 0; i < history.buckets.size(); ++i) {
        const Date start = history.buckets[i];
        const auto index = static_cast<int64_t>(i);
        // Starts out as an empty bucket: no speed and 0 runs, unless a point is found below.
        SpeedChart::Slot slot{index, {}, {}, std::nullopt, 0};
        // Only an exact match counts: a point whose date is not the start of a listed bucket does
        // not reach the chart.
        if (const auto found = points.find(start); found != points.end()) {
            slot.wpm = found->second->wpm;
            slot.runs = found->second->runs;
        }
        switch (history.range) {
        case SpeedRange::week:
            slot.label = days.dateText(start, "EEE");
            slot.detail = days.dateText(start, "EEEEMMMd");
            break;
        case SpeedRange::month:
            slot.label = localizedText(locale, QT_TRANSLATE_NOOP("Home", "Week %lld"),
                                       {wholeText(locale.locale, index + 1, false)});
            // The range names both its first and last day, so 6 days are added, not 7: a week
            // starting on March 4 ends on March 10.
            slot.detail = days.dateText(start, "MMMd") + " \u2013 " +
                          days.dateText(Streak::calendar.addDays(start, 6), "MMMd");
            break;
        case SpeedRange::year:
            slot.label = days.dateText(start, "MMM");
            slot.detail = days.dateText(start, "yMMMM");
            break;
        // build does not send this range here; the case lets the switch name it, and its slots
        // would keep empty texts.
        case SpeedRange::lastTenRuns:
            break;
        }
        slots.push_back(std::move(slot));
    }
    return slots;
}

} // namespace

SpeedChart SpeedChart::build(const SpeedHistory& history, const HomeLocale& locale) {
    if (history.range == SpeedRange::lastTenRuns) {
        return {history.range, runSlots(history, locale)};
    }
    return {history.range, bucketSlots(history, locale)};
}

std::vector<SpeedChart::Slot> SpeedChart::measuredSlots() const {
    std::vector<Slot> measured;
    for (const Slot& slot : slotList) {
        // This tests whether a speed is present, not its value, so a speed of 0 would stay in.
        if (slot.wpm) {
            measured.push_back(slot);
        }
    }
    return measured;
}

std::string speedRangeTitle(SpeedRange range, const HomeLocale& locale) {
    switch (range) {
    case SpeedRange::lastTenRuns:
        return locale.text(QT_TRANSLATE_NOOP("Home", "10 Runs"));
    case SpeedRange::week:
        return locale.text(QT_TRANSLATE_NOOP("Home", "1 Week"));
    case SpeedRange::month:
        return locale.text(QT_TRANSLATE_NOOP("Home", "4 Weeks"));
    case SpeedRange::year:
        return locale.text(QT_TRANSLATE_NOOP("Home", "1 Year"));
    }
    // Reached only by a value outside the enumerators above.
    return {};
}

// Each text matches the span its range covers, so a change to a range's length has to be carried
// over here and to speedRangeTitle.
std::string speedRangeEmptyText(SpeedRange range, const HomeLocale& locale) {
    switch (range) {
    case SpeedRange::lastTenRuns:
        return locale.text(QT_TRANSLATE_NOOP("Home", "Finish a practice run to see your speed here."));
    case SpeedRange::week:
        return locale.text(QT_TRANSLATE_NOOP("Home", "No practice runs in the last 7 days."));
    case SpeedRange::month:
        return locale.text(QT_TRANSLATE_NOOP("Home", "No practice runs in the last 4 weeks."));
    case SpeedRange::year:
        return locale.text(QT_TRANSLATE_NOOP("Home", "No practice runs in the last year."));
    }
    return {};
}

} // namespace keystrel
