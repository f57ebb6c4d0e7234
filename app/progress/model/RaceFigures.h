#pragma once

#include "data/db/Date.h"
#include "data/db/Uuid.h"
#include "data/queries/RaceHistory.h"
#include "data/records/TypingRace.h"

#include <cstdint>
#include <optional>
#include <string>

namespace keystrel {

// What a race row shows of a run, the same for the practice page's runs of one text and the progress page's
// history: the figures in their stored units, and when the run was practised.
struct RaceFigures {
    Uuid id;
    bool isOffline = true; // a practice run; false for a ranked race
    std::string textTitle;
    std::optional<float> wpm;
    std::optional<float> cpm;
    std::optional<float> maxWpm;
    std::optional<float> minWpm;
    std::optional<float> accuracy; // 0 to 100
    std::optional<int64_t> totalTimeTicks;
    // The total of the run's sector times, the figure a text's best time is kept in. The sector clock is
    // read a moment after the typing clock's last step, so it differs from totalTimeTicks by a little.
    std::optional<int64_t> roundTimeTicks;
    Date practicedAt;

    friend bool operator==(const RaceFigures&, const RaceFigures&) = default;
};

// A run without a finish time counts as practised when it was created.
[[nodiscard]] RaceFigures raceFigures(const TypingRace& race);
[[nodiscard]] RaceFigures raceFigures(const RaceHistoryEntry& entry);

} // namespace keystrel
