// An album page's loads: its kept progress, the page from the service, and getting and keeping the album.
#include "AlbumDetailsModel.h"
#include "AlbumTexts.h"
#include "AlbumsLog.h"
#include "AlbumsModel.h"
#include "api/APIError.h"
#include "app/albums/model/AlbumFailure.h"
#include "app/albums/model/KeptRecords.h"

namespace keystrel {

// Local progress.
void AlbumDetailsModel::reloadLocal() {
    // The database is read on the calling thread. If the first read throws, progress and
    // statistics both keep their former values, and the error goes only to telemetry.
    const AppDatabase& database = *albums_.services().database;
    try {
        auto progress = database.albumProgress(albumID_);
        // The run's id is copied out first, because the next step moves the progress away and it
        // can't be read after that.
        const std::optional<Uuid> run =
            progress && progress->run ? std::optional(progress->run->id) : std::nullopt;
        setProgress(std::move(progress));
        // Without a run the statistics are cleared, so the figures of an earlier run don't stay on
        // the page.
        setStats(run ? std::optional(database.albumRunStats(*run)) : std::nullopt);
    } catch (...) {
        reportAlbumFailure(*albums_.services().telemetry, "Reading the album's progress failed",
                           std::current_exception());
    }
}

// The page's load.
void AlbumDetailsModel::load() {
    // The local copy comes first, so a kept album can be shown before the service answers, or
    // without any answer.
    reloadLocal();
    const AlbumsServices& services = albums_.services();
    if (!preview_ && services.loader && albums_.isAvailable()) {
        // Taken before the state changes, so that a cancelled load can put it back.
        const AlbumLoadState previous = state_;
        // A kept album keeps its state while the service is asked, since there is already
        // something to show.
        if (!isKept()) {
            setState({AlbumLoadState::Kind::loading, {}});
        }
        // The stop source is shared: stopLoad reaches it through the member, and the result
        // handler holds it too, to pass the same token on to the first reviews.
        auto stop = std::make_shared<std::stop_source>();
        loadStop_ = stop;
        services.work.run(
            this,
            [loader = services.loader, id = albumID_, token = stop->get_token()] {
                return loader->albumPreview(id, token);
            },
            [this, previous, stop](WorkResult<AlbumPreview> result) {
                if (result.succeeded()) {
                    setPreview(std::move(result.value()));
                    setState({AlbumLoadState::Kind::loaded, {}});
                } else if (isCancellation(result.error())) {
                    // Cancelling is no failure: the old state returns, nothing is reported, and
                    // the return also skips the reviews.
                    setState(previous);
                    return;
                } else {
                    reportAlbumFailure(*albums_.services().telemetry, "Loading the album failed",
                                       result.error());
                    // A kept album counts as loaded even when the service fails, and the failure
                    // shows only in telemetry. Without a kept copy the user gets the failure text.
                    setState(isKept() ? AlbumLoadState{AlbumLoadState::Kind::loaded, {}}
                                      : AlbumLoadState::failed(
                                            AlbumTexts::failureText(albumFailureOf(result.error()))));
                }
                // The reviews follow a failed preview as well as a loaded one, but only while none
                // were ever asked for, so loading the page again doesn't fetch them twice.
                if (reviewsState_.kind == AlbumLoadState::Kind::idle) {
                    fetchFirstReviews(stop->get_token(), {});
                }
            });
        return;
    }
    // Reached when a preview is already there, the loader is missing or the albums are not
    // available. A kept album or a preview is enough to count as loaded. With neither, the state
    // goes back to idle if the albums are available, else to the failure for not being signed in.
    if (isKept() || preview_) {
        setState({AlbumLoadState::Kind::loaded, {}});
    } else if (albums_.isAvailable()) {
        setState({});
    } else {
        setState(AlbumLoadState::failed(
            AlbumTexts::failureText(albumFailureOf(std::make_exception_ptr(APIError::notSignedIn())))));
    }
}

void AlbumDetailsModel::stopLoad() {
    // There is no stop source before the first request. This only asks for the stop; the state
    // changes when the load's handler receives the cancellation.
    if (loadStop_) {
        loadStop_->request_stop();
    }
}

// The primary action and the get and download.
void AlbumDetailsModel::performPrimaryAction() {
    switch (primaryAction()) {
    case AlbumPrimaryAction::getIt:
    case AlbumPrimaryAction::download:
        getAndKeep();
        return;
    // The restart has reloaded the progress by the time it returns, so the step opened below is
    // the current one after the reset.
    case AlbumPrimaryAction::goAgain:
        restart();
        [[fallthrough]];
    case AlbumPrimaryAction::start:
    case AlbumPrimaryAction::resume:
        if (progress_) {
            if (const auto current = progress_->currentStep()) {
                openStep(current->step);
            }
        }
        return;
    }
}

void AlbumDetailsModel::getAndKeep() {
    const AlbumsServices& services = albums_.services();
    // The flag keeps a second press from starting another download. Each ending, finishDownload or
    // downloadFailed, clears it again.
    if (!services.loader || isDownloading_) {
        return;
    }
    setDownloading(true);
    setFailure(std::nullopt);
    // Ownership is known only from the preview. Without one the album counts as not owned and is
    // acquired first.
    const bool owned = preview_ && preview_->isOwned;
    services.work.run(
        this,
        [loader = services.loader, id = albumID_, owned] {
            // Acquiring comes before downloading in the same piece of work, so when it throws, no
            // download is tried and the handler gets that error.
            if (!owned) {
                loader->acquireAlbum(id, {});
            }
            return loader->downloadAlbum(id, {});
        },
        [this](WorkResult<AlbumDownload> result) {
            if (result.succeeded()) {
                keep(result.value());
            } else {
                downloadFailed(result.error());
            }
        });
}

void AlbumDetailsModel::keep(const AlbumDownload& download) {
    const AlbumsServices& services = albums_.services();
    try {
        // The download is checked before the database is written. A throw from the check or from
        // the write ends in downloadFailed, which also clears the downloading flag.
        KeptRecords records =
            checkedKeptRecords(download, albumID_, services.practice.languageCodes, services.database->now());
        services.database->keepAlbum(std::move(records.album), std::move(records.texts));
    } catch (...) {
        downloadFailed(std::current_exception());
        return;
    }
    if (preview_) {
        // The preview is copied, marked as owned and set anew, so a later download of this album
        // skips acquiring it.
        AlbumPreview owned = *preview_;
        owned.isOwned = true;
        setPreview(std::move(owned));
    }
    if (!services.pullProgress) {
        finishDownload();
        return;
    }
    // The result of the pull is ignored on purpose: the album is already kept, so the download
    // finishes even if its progress could not be fetched.
    services.work.run(
        this, [pull = services.pullProgress, id = albumID_] { pull(id, {}); },
        [this](WorkResult<void>) { finishDownload(); });
}

void AlbumDetailsModel::finishDownload() {
    // The flag drops last, after the page and the album list have both been read again from the
    // database.
    reloadLocal();
    albums_.reloadKept();
    setDownloading(false);
}

void AlbumDetailsModel::downloadFailed(const std::exception_ptr& error) {
    reportAlbumFailure(*albums_.services().telemetry, "Downloading the album failed", error);
    setFailure(AlbumTexts::failureText(albumFailureOf(error)));
    setDownloading(false);
}

} // namespace keystrel
