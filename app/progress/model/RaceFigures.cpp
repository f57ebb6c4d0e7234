/*
 * Maps two kinds of stored run onto the same row figures, copying the stored values without
 * conversion.
 */
#include "app/progress/model/RaceFigures.h"

namespace keystrel {

RaceFigures raceFigures(const TypingRace& race) {
    // The order must match the members of RaceFigures: the neighbouring optional floats would
    // compile in any order.
    return {race.id,
            race.isOffline,
            race.textTitle,
            race.wpm,
            race.cpm,
            race.maxWpm,
            race.minWpm,
            race.accuracy,
            race.totalTimeTicks,
            race.roundTiming ? std::optional(race.roundTiming->totalTime.ticks) : std::nullopt,
            race.finishedAt.value_or(race.createdAt)};
}

RaceFigures raceFigures(const RaceHistoryEntry& entry) {
    // The empty value stands for the sector total, which is not filled from a history entry.
    return {entry.id,     entry.isOffline, entry.textTitle,      entry.wpm,    entry.cpm,       entry.maxWpm,
            entry.minWpm, entry.accuracy,  entry.totalTimeTicks, std::nullopt, entry.finishedAt};
}

} // namespace keystrel
