/*
 * Turns the outcome of a saved album attempt into the moment to celebrate, with its own copy of
 * the run's id and the album's title.
 */
#include "app/practice/model/AlbumMoment.h"

namespace keystrel {

std::optional<AlbumMoment> AlbumMoment::fromOutcome(const Uuid& albumID, const AlbumAttemptOutcome& outcome) {
    if (outcome.completedAlbum) {
        return AlbumMoment{albumID, outcome.step.runId, outcome.albumTitle, Kind::completed, 0};
    }
    if (outcome.reachedMilestone) {
        return AlbumMoment{albumID, outcome.step.runId, outcome.albumTitle, Kind::milestone, 10};
    }
    return std::nullopt;
}

} // namespace keystrel
