/*
 * Computes both lanes from the arguments alone and keeps no state between calls, so the caller
 * must ask again whenever the clock or the typing moves on.
 */
#include "LaneRules.h"

#include <algorithm>

namespace keystrel {

TypistLane typistLane(const RaceTrack& track, int64_t correctEnd, int64_t textLength,
                      const std::optional<int64_t>& typistFinishTicks) {
    TypistLane lane;
    // An empty text leaves the fraction at 0 instead of dividing by zero; 30 correct of 120 gives
    // 0.25.
    if (textLength > 0) {
        lane.fraction = static_cast<double>(correctEnd) / static_cast<double>(textLength);
    }
    if (typistFinishTicks) {
        lane.position = track.finishingPlace(*typistFinishTicks);
    }
    return lane;
}

GhostLane ghostLane(const RaceTrack& track, bool clockRuns, int64_t elapsed,
                    const std::optional<int64_t>& typistFinishTicks) {
    GhostLane lane;
    if (!track.ghost) {
        return lane;
    }
    const int64_t at = clockRuns ? elapsed : 0;
    lane.finishTicks = track.ghost->replay.ticks(track.length);
    lane.isRunning = clockRuns && lane.finishTicks && at < *lane.finishTicks;
    if (track.length >= 1) {
        lane.fraction = std::min(1.0, static_cast<double>(track.ghost->replay.progress(at)) /
                                          static_cast<double>(track.length));
    }
    if (lane.finishTicks && at >= *lane.finishTicks) {
        // While the user has no finish, a ghost over the line is first; with both at 500 ticks the
        // strict comparison makes it 2.
        lane.position = !typistFinishTicks || *lane.finishTicks < *typistFinishTicks ? 1 : 2;
    }
    return lane;
}

} // namespace keystrel
