/*
 * Builds the albums model and ties it to practice, navigation, the sync and the review
 * invitations. The model reaches the rest of the application through the callbacks in its
 * services, while practice reports album attempts and moments back, which reload the progress,
 * start a sync or raise an invitation. practice_ and synchronisers_ must exist before the call,
 * since both are used at once.
 */
#include "KeystrelApp.h"
#include "api/APIError.h"
#include "api/auth/AuthSession.h"
#include "app/albums/screen/AlbumReviewInvitations.h"
#include "app/albums/screen/AlbumsModel.h"
#include "app/practice/session/PracticeModel.h"
#include "app/shell/navigation/AppNavigation.h"
#include "app/shell/toasts/AppToasts.h"
#include "app/sync/bridge/AppSynchronisers.h"
#include "app/sync/bridge/MainThread.h"
#include "sync/AlbumSync.h"

namespace keystrel {

void KeystrelApp::makeAlbums() {
    AlbumsServices services;
    services.database = database_;
    services.practice.language = [this] { return practice_->language(); };
    for (const TypingLanguage& language : content_.languages) {
        services.practice.languageCodes.insert(language.code);
    }
    services.practice.openAlbumStep = [this](const Uuid& stepID) { practice_->openAlbumStep(stepID); };
    services.navigation.screen = [this] { return navigation_->currentScreen(); };
    services.navigation.setScreen = [this](Screen screen) { navigation_->setScreen(screen); };
    if (session_->isServiceConfigured()) {
        services.loader = session_;
        // Captures the address of the album synchroniser rather than this, so synchronisers_ must
        // outlive the pulls that use it.
        services.pullProgress = [albumSync = &synchronisers_->albums()](const Uuid& albumID,
                                                                        std::stop_token stop) {
            albumSync->pullProgress(albumID, std::move(stop));
        };
    }
    services.work = work_;
    albums_ = new AlbumsModel(std::move(services), this);
    connect(practice_, &PracticeModel::languageChanged, albums_, &AlbumsModel::practiceLanguageChanged);
    // The kept albums and every album page show the attempt just recorded, or the progress just pulled;
    // the attempt goes to the service too.
    practice_->setOnAlbumAttempt([this] {
        albums_->reloadProgress();
        syncPass_->handleLocalChange({}, SyncKind::albums);
    });
    synchronisers_->albums().setOnPulled(onMainThread(this, [this] { albums_->reloadProgress(); }));

    reviewInvitations_ = new AlbumReviewInvitations(
        [this](Toast toast) { toasts_->show(std::move(toast)); },
        [this](const Uuid& album) -> std::function<bool(std::stop_token)> {
            const auto& loader = albums_->services().loader;
            if (!albums_->isAvailable() || !loader) {
                // Throwing keeps "not known" apart from false, which would say that the user has
                // not reviewed the album.
                return [](std::stop_token) -> bool { throw APIError::offline(); };
            }
            // The check holds its own copy of the loader pointer, so it does not touch albums_
            // when it runs.
            return [loader, album](std::stop_token stop) {
                return loader->fetchReviews(album, 1, std::nullopt, stop).userReview.has_value();
            };
        },
        [this](const Uuid& album) { albums_->openReview(album); }, work_, this);
    practice_->setOnAlbumMoment([this](const AlbumMoment& moment) { reviewInvitations_->invite(moment); });
}

} // namespace keystrel
