#include "KeystrelApp.h"
#include "api/ServiceConfiguration.h"
#include "api/auth/AuthSession.h"
#include "api/leaderboards/AuthSessionLeaderboards.h"
#include "app/leaderboard/model/LeaderboardModel.h"

#include <QUrl>

namespace keystrel {

// The leaderboard reads the board of the practice language through the session and links to the service's
// own website.
void KeystrelApp::buildLeaderboard(const Secrets& secrets) {
    LeaderboardModel::Services services;
    std::shared_ptr<LeaderboardLoading> loader;
    if (session_->isServiceConfigured()) {
        loader = std::make_shared<AuthSessionLeaderboards>(session_);
        try {
            if (const auto service = serviceConfiguration(secrets)) {
                services.websiteHost =
                    QUrl(QString::fromStdString(service->environment.baseURL)).host().toStdString();
            }
        } catch (const std::invalid_argument&) {
            // The account's start-up has said why the settings are unusable; the link is left out.
        }
    }
    leaderboard_ = new LeaderboardModel(practice_, std::move(loader), std::move(services), this);
}

} // namespace keystrel
