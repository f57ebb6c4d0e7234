#pragma once

#include "ProgressTexts.h"
#include "app/progress/model/KeyboardSpeeds.h"
#include "app/progress/model/KeystrokeAnalysis.h"
#include "app/progress/model/RaceFigures.h"
#include "app/progress/model/SpeedProgress.h"
#include "app/progress/model/TrainingDay.h"
#include "app/progress/model/WeeklyPractice.h"
#include "data/AppDatabase.h"

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <vector>

namespace keystrel {

// The progress figures as the cards read them: plain maps and lists, with every date, duration and
// sentence already written for the user. A figure that cannot be shown as a whole number (not finite, or
// beyond every integer) is null, which the cards show as an en dash. Dates are milliseconds since 1970.

// { weekStart, isCurrentWeek, target, targetHit, weekRuns, rangeTitle, days: [{ key, runs, target, state,
// weekday, weekdayName }] }; the weekdays and the range are the UTC days of the statistics.
[[nodiscard]] QVariantMap weeklyValue(const WeeklyPractice& weekly, const ProgressTexts& texts);

// { day, title, runs, durationText, counts: [12], slotLabels: [12] }.
[[nodiscard]] QVariantMap trainingDayValue(const TrainingDay& day, const ProgressTexts& texts);

// { runs, first, now, firstNote, history, historySummary, improvement, practice }; see the .cpp.
[[nodiscard]] QVariantMap speedValue(const SpeedProgress& speed, const ProgressTexts& texts);

// [{ label, value, rounded }], slowest first.
[[nodiscard]] QVariantList itemsValue(const std::vector<ProgressItem>& items);
// [{ word, drop, seen }], the drop cut towards zero.
[[nodiscard]] QVariantList wordDropsValue(const std::vector<KeystrokeAnalysis::WordDrop>& words);
// { left, right, leftShare, rightShare, balance: "none" | "balanced" | "left" | "right", difference }.
[[nodiscard]] QVariantMap handsValue(const KeystrokeAnalysis::HandSpeeds& hands);
// [{ row, title, wpm, rank, keys: [{ id, label, ratio }] }]; a missing rank or ratio is null.
[[nodiscard]] QVariantList rowsValue(const std::vector<KeystrokeAnalysis::RowSpeed>& rows);

// One run of a race list: { id, isOffline, textTitle, wpm, cpm, topWpm, minWpm, accuracyText,
// accuracyDetailText, hasTime, totalTimeTicks, bestComparedTicks, timeText, practicedAt, practicedAtText,
// keptOnlyInMemory }, the speeds rounded as the results round them. bestComparedTicks is the time to
// compare with the text's best: the round timing's total, or the total time for a run without one.
// keptOnlyInMemory says that the run is lost at quit, as `database` keeps it only in memory.
[[nodiscard]] QVariantMap raceRowValue(const RaceFigures& race, Date now, const ProgressTexts& texts,
                                       const AppDatabase& database);
[[nodiscard]] QVariantList raceRowsValue(const std::vector<RaceFigures>& races, Date now,
                                         const ProgressTexts& texts, const AppDatabase& database);
// The rows of a text's recent runs under the practice page, told from now in the user's locale.
[[nodiscard]] QVariantList practiceRaceRowsValue(const std::vector<TypingRace>& races,
                                                 const AppDatabase& database);

} // namespace keystrel
