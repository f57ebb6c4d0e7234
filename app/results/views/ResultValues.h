#pragma once

#include "app/results/model/AccuracySummary.h"
#include "app/results/model/RaceTrack.h"
#include "app/results/model/SpeedSummary.h"
#include "core/SectorTimer.h"
#include "core/SessionAnalysis.h"

#include <QVariantMap>

namespace keystrel {

// The values the result views read, as QML sees them: plain maps and lists with the fields of the C++
// values under the same names, durations as tick counts, grades by their case names ("fast") and timing
// states by their raw values. The models that hold these values publish them through these.

// Also "sorted": the words under each sort's raw value (the views name the grade from "level").
[[nodiscard]] QVariantMap speedSummaryValue(const SpeedSummary& summary);
[[nodiscard]] QVariantMap accuracySummaryValue(const AccuracySummary& summary);
// Of the characters only "missedCharacters", the sum of their mistakes, is kept.
[[nodiscard]] QVariantMap sessionAnalysisValue(const SessionAnalysis& analysis);
[[nodiscard]] QVariantMap wordAnalysisValue(const WordAnalysis& word);
[[nodiscard]] QVariantMap sectorTimerValue(const SectorTimer& timer);
// "name" and "countryCode" ("" when unknown).
[[nodiscard]] QVariantMap racerValue(const Racer& racer);

} // namespace keystrel
