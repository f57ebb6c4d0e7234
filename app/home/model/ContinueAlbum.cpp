/*
 * Picks where "continue" leads by ruling out cases in order: no album, a completed one, one with a
 * current step, and finally the album's own page.
 */
#include "app/home/model/ContinueAlbum.h"

namespace keystrel {

ContinueAlbumAction continueAlbumAction(const std::optional<KeptAlbum>& ongoing,
                                        const AppDatabase& database) {
    using Kind = ContinueAlbumAction::Kind;
    if (!ongoing) {
        return {};
    }
    if (ongoing->status == AlbumRun::Status::completed) {
        return {Kind::openStore, {}};
    }
    std::optional<KeptAlbumProgress> progress;
    try {
        progress = database.albumProgress(ongoing->album.id);
    } catch (const DatabaseError&) {
        // Counts as no progress: the album's page opens instead.
    }
    // A failed read and a progress without a current step both fall through to the album's page.
    if (progress) {
        if (const auto step = progress->currentStep()) {
            return {Kind::openStep, step->step.id};
        }
    }
    return {Kind::showAlbum, ongoing->album.id};
}

} // namespace keystrel
