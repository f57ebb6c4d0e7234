// An album page's steps: practising, resetting and restarting them, and the favourites.
#include "AlbumDetailsModel.h"
#include "AlbumRecords.h"
#include "AlbumsLog.h"
#include "AlbumsModel.h"

namespace keystrel {

// The pointer leads into the current progress and lasts only until that is replaced, so callers
// copy what they need before they change anything. Text that is no id, an unknown id or missing
// progress gives null.
const KeptAlbumProgress::Step* AlbumDetailsModel::step(const QString& stepID) const {
    const auto id = idFrom(stepID);
    if (!progress_ || !id) {
        return nullptr;
    }
    for (const KeptAlbumProgress::Step& entry : progress_->steps) {
        if (entry.step.id == *id) {
            return &entry;
        }
    }
    return nullptr;
}

void AlbumDetailsModel::openStep(const AlbumRunStep& step) {
    const AlbumsServices& services = albums_.services();
    // The step is handed over before the screen changes, so the practice screen opens with it.
    // Either callback may be unset and is then skipped.
    if (services.practice.openAlbumStep) {
        services.practice.openAlbumStep(step.id);
    }
    if (services.navigation.setScreen) {
        services.navigation.setScreen(Screen::practice);
    }
}

void AlbumDetailsModel::practiceStep(const QString& stepID) {
    const KeptAlbumProgress::Step* entry = step(stepID);
    if (entry && entry->step.state != AlbumRunStep::State::locked) {
        // A copy is passed, so the step stays valid even if opening it replaces the progress.
        openStep(AlbumRunStep(entry->step));
    }
}

// Runs one database change and then reads everything again, after a failure too, so the page and
// the album list show what the database holds. Errors go to telemetry and do not reach the caller.
void AlbumDetailsModel::applyChange(const std::function<void()>& change) {
    try {
        change();
    } catch (...) {
        reportAlbumFailure(*albums_.services().telemetry, "Changing the album failed",
                           std::current_exception());
    }
    reloadLocal();
    albums_.reloadKept();
}

void AlbumDetailsModel::resetStep(const QString& stepID) {
    if (const KeptAlbumProgress::Step* entry = step(stepID)) {
        // Copied because applyChange reloads the progress that the entry points into.
        const Uuid id = entry->step.id;
        applyChange([&] { albums_.services().database->resetAlbumStep(id); });
    }
}

void AlbumDetailsModel::restart() {
    applyChange([&] { albums_.services().database->resetAlbumProgress(albumID_); });
}

void AlbumDetailsModel::toggleTextFavorite(const QString& stepID) {
    if (const KeptAlbumProgress::Step* entry = step(stepID)) {
        // The new value is the opposite of the one last loaded, and both values are copied out
        // before the change runs.
        const bool favorite = !entry->isFavorite;
        const Uuid text = entry->step.typingTextId;
        applyChange([&] { albums_.services().database->setTextFavorite(favorite, text); });
    }
}

void AlbumDetailsModel::toggleAlbumFavorite() {
    // Without kept progress there is no album record to toggle, so nothing happens.
    if (progress_) {
        const bool favorite = !progress_->album.isFavorite;
        applyChange([&] { albums_.services().database->setAlbumFavorite(favorite, albumID_); });
    }
}

} // namespace keystrel
