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
    services.database = m_database;
    services.practice.language = [this] { return m_practice->language(); };
    for (const TypingLanguage& language : m_content.languages) {
        services.practice.languageCodes.insert(language.code);
    }
    services.practice.openAlbumStep = [this](const Uuid& stepID) { m_practice->openAlbumStep(stepID); };
    services.navigation.screen = [this] { return m_navigation->currentScreen(); };
    services.navigation.setScreen = [this](Screen screen) { m_navigation->setScreen(screen); };
    if (m_session->isServiceConfigured()) {
        services.loader = m_session;
        services.pullProgress = [albumSync = &m_synchronisers->albums()](const Uuid& albumID,
                                                                         std::stop_token stop) {
            albumSync->pullProgress(albumID, std::move(stop));
        };
    }
    services.work = m_work;
    m_albums = new AlbumsModel(std::move(services), this);
    connect(m_practice, &PracticeModel::languageChanged, m_albums, &AlbumsModel::practiceLanguageChanged);
    // The kept albums and every album page show the attempt just recorded, or the progress just pulled;
    // the attempt goes to the service too.
    m_practice->setOnAlbumAttempt([this] {
        m_albums->reloadProgress();
        m_syncPass->handleLocalChange({}, SyncKind::albums);
    });
    m_synchronisers->albums().setOnPulled(onMainThread(this, [this] { m_albums->reloadProgress(); }));

    m_reviewInvitations = new AlbumReviewInvitations(
        [this](Toast toast) { m_toasts->show(std::move(toast)); },
        [this](const Uuid& album) -> std::function<bool(std::stop_token)> {
            const auto& loader = m_albums->services().loader;
            if (!m_albums->isAvailable() || !loader) {
                return [](std::stop_token) -> bool { throw APIError::offline(); };
            }
            return [loader, album](std::stop_token stop) {
                return loader->fetchReviews(album, 1, std::nullopt, stop).userReview.has_value();
            };
        },
        [this](const Uuid& album) { m_albums->openReview(album); }, m_work, this);
    m_practice->setOnAlbumMoment([this](const AlbumMoment& moment) { m_reviewInvitations->invite(moment); });
}

} // namespace keystrel
