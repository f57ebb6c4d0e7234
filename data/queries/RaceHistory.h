#pragma once

#include "core/KeystrokeRecords.h"
#include "core/TimeSpan.h"
#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// One finished practice run as a point of a series.
struct RunSummary {
    Date finishedAt;
    TimeSpan duration; // the run's total time, as its rows show it; never negative
    std::optional<double> wpm;

    friend bool operator==(const RunSummary&, const RunSummary&) = default;
};

// The keystroke log of one finished practice run.
struct RunKeystrokes {
    std::vector<TypingOperation> operations;
    std::string text;
    int64_t textCharactersCount = 0;
    double wpm = 0;

    friend bool operator==(const RunKeystrokes&, const RunKeystrokes&) = default;
};

// One line of the race history.
struct RaceHistoryEntry {
    Uuid id;
    Uuid typingTextId;
    std::string textTitle;
    bool isOffline = true; // a practice run; false for a ranked race
    Date finishedAt;
    std::optional<float> wpm;
    std::optional<float> cpm;
    std::optional<float> maxWpm;
    std::optional<float> minWpm;
    std::optional<float> accuracy;
    std::optional<int64_t> totalTimeTicks;
    std::optional<std::vector<Mistake>> mistakes;

    [[nodiscard]] int64_t mistakeCount() const noexcept {
        return mistakes ? static_cast<int64_t>(mistakes->size()) : 0;
    }

    friend bool operator==(const RaceHistoryEntry&, const RaceHistoryEntry&) = default;
};

} // namespace keystrel
