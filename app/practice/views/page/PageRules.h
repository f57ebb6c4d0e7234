#pragma once

#include "data/albums/AlbumResults.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// The plain rules of the practice page's own pieces: the status bar's clock, the album step chips and the
// attempt banner.

// The clock of the status bar: counting up from the elapsed time, or down from the time limit.
struct StatusClock {
    int64_t ticks = 0;
    bool isCountdown = false;
    // Less than ten seconds left; exactly ten is not.
    bool isRunningOut = false;
};

// A run that timed out has no time left, whatever its last keystroke's time.
[[nodiscard]] StatusClock statusClock(int64_t elapsedTicks, const std::optional<int64_t>& timeLimitTicks,
                                      bool timedOut = false);

// One chip of an album step: its symbol, its text and whether its condition is met (absent without one).
struct StepChip {
    std::string symbol;
    std::string text;
    std::optional<bool> isMet;

    friend bool operator==(const StepChip&, const StepChip&) = default;
};

// Writes an accuracy of 0 to 100 as a percentage of the user's locale.
using AccuracyText = std::string (*)(float accuracy);
// "1 Attempt", "2 Attempts".
using AttemptCountText = std::string (*)(int64_t count);

// The passed chip when the step is passed, then speed, accuracy and attempts.
[[nodiscard]] std::vector<StepChip> albumStepChips(const AlbumRunStep& step, AccuracyText accuracyText,
                                                   AttemptCountText attemptCountText);

// What the banner under the album bar says after an attempt.
struct AttemptBanner {
    enum class Kind { completed, passed, moreAttempts };
    Kind kind = Kind::passed;
    // The step's `sequence` whose text was unlocked, or the milestone; see `albumAttemptBanner`.
    bool reachedMilestone = false;
    std::optional<int64_t> unlockedSequence;

    friend bool operator==(const AttemptBanner&, const AttemptBanner&) = default;
};

// Nothing without an outcome, and nothing after a run of a step that was passed before it began.
[[nodiscard]] std::optional<AttemptBanner>
albumAttemptBanner(const std::optional<AlbumAttemptOutcome>& outcome, const AlbumStepContext& context,
                   bool stepWasOpen);

} // namespace keystrel
