/*
 * Sorts a day's runs into two-hour slots by their local finishing hour and writes the label of a
 * slot on a 12-hour clock. Counting and labelling share the rule that slot s covers the hours from
 * 2s up to 2s + 2.
 */
#include "app/progress/model/TrainingDay.h"

#include "core/TranslationMarks.h"

#include <algorithm>

namespace keystrel {

namespace {

// Hour 24, the end of the last slot, is midnight again and so counts as AM. Without a translator,
// or when it returns nothing, the English key itself is shown.
std::string dayPeriod(int hour, const MessageTranslator& translate) {
    const std::string key = hour < 12 || hour == 24 ? QT_TRANSLATE_NOOP("ProgressModel", "AM")
                                                    : QT_TRANSLATE_NOOP("ProgressModel", "PM");
    std::string translated = translate ? translate(key) : std::string();
    return translated.empty() ? key : translated;
}

std::string clockHour(int hour) {
    // Hours 0, 12 and 24 all leave 0 here and are shown as 12.
    const int shown = hour % 12;
    return std::to_string(shown == 0 ? 12 : shown);
}

} // namespace

TrainingDay TrainingDay::build(Date day, const std::vector<RunSummary>& summaries,
                               const UserCalendar& calendar) {
    TrainingDay training{day, {}, TimeSpan::zero(), static_cast<int64_t>(summaries.size())};
    for (const RunSummary& summary : summaries) {
        training.total = training.total + summary.duration;
        // Hours 0 to 23 give slots 0 to 11, and the clamp keeps the array index in range for any
        // other value. The calendar reports hour 0 when it cannot tell, so such a run lands in
        // slot 0.
        const int slot =
            std::clamp(calendar.hour(summary.finishedAt) / 2, 0, static_cast<int>(slotCount) - 1);
        ++training.counts[static_cast<size_t>(slot)];
    }
    return training;
}

std::string TrainingDay::slotLabel(int slot, const MessageTranslator& translate) {
    const int start = 2 * slot;
    const int end = start + 2;
    const std::string startPeriod = dayPeriod(start, translate);
    const std::string endPeriod = dayPeriod(end, translate);
    // Slot 5 runs from 10 to 12 and needs both periods, "10 AM-12 PM"; slot 0 gives "12-2 AM". The
    // translated texts are compared, so a language with one word for both gets the short form.
    if (startPeriod != endPeriod) {
        return clockHour(start) + " " + startPeriod + "-" + clockHour(end) + " " + endPeriod;
    }
    return clockHour(start) + "-" + clockHour(end) + " " + endPeriod;
}

} // namespace keystrel
