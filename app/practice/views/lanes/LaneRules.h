#pragma once

#include "app/results/model/RaceTrack.h"

#include <cstdint>
#include <optional>

namespace keystrel {

// Where the runners of the race lanes stand at one moment of a run, from the track, the typing position
// and the run's clock. Plain values: the lanes read them on every change of what they depend on.

// The user's lane: how far along, and the place once the text is complete.
struct TypistLane {
    double fraction = 0;
    // 1 or 2 once the user has finished; 2 only when the ghost reached the line strictly earlier.
    std::optional<int> position;
};

[[nodiscard]] TypistLane typistLane(const RaceTrack& track, int64_t correctEnd, int64_t textLength,
                                    const std::optional<int64_t>& typistFinishTicks);

// The ghost's lane at `elapsed` ticks of the run; `clockRuns` is false before the first keystroke.
struct GhostLane {
    double fraction = 0;
    // 1 or 2 once the ghost has crossed the line; a tie goes to the user.
    std::optional<int> position;
    // When the replay reaches the line, in ticks of the run; absent when it never does.
    std::optional<int64_t> finishTicks;
    // The ghost follows its replay on its own until it finishes.
    bool isRunning = false;
};

[[nodiscard]] GhostLane ghostLane(const RaceTrack& track, bool clockRuns, int64_t elapsed,
                                  const std::optional<int64_t>& typistFinishTicks);

} // namespace keystrel
