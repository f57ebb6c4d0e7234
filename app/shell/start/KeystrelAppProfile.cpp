#include "KeystrelApp.h"
#include "api/auth/AuthSession.h"
#include "api/customization/CustomizationLoading.h"
#include "app/leaderboard/model/LeaderboardModel.h"
#include "app/profile/session/AchievementsModel.h"
#include "app/profile/session/CustomizationModel.h"
#include "app/profile/session/ShippedCatalogs.h"
#include "app/shell/navigation/AppNavigation.h"
#include "app/shell/toasts/AppToasts.h"

namespace keystrel {

// The achievements and the customization over the database, the toasts and the session; the racer avatars
// take their rings from the avatar catalogue.
void KeystrelApp::buildProfile() {
    installAvatarRings();

    AchievementsModel::Services achievements;
    achievements.database = m_database;
    achievements.catalog = shippedAchievements();
    achievements.showToast = [this](Toast toast) { m_toasts->show(std::move(toast)); };
    achievements.findToast = [this](const std::string& key) { return m_toasts->findToast(key); };
    achievements.showAchievements = [this] { m_navigation->setScreen(Screen::achievements); };
    m_achievements = new AchievementsModel(std::move(achievements), this);
    m_achievements->setOnGranted([this] { m_syncPass->handleRewardsGranted(); });

    CustomizationModel::Services customization;
    customization.database = m_database;
    customization.showToast = [this](Toast toast) { m_toasts->show(std::move(toast)); };
    customization.isKnownAvatar = [](const std::optional<std::string>& id) {
        return shippedAvatarCatalog().isKnown(id);
    };
    m_customization = new CustomizationModel(std::move(customization), this);
    m_customization->setOnPushed([this] { m_leaderboard->load(); });
    if (m_session->isServiceConfigured()) {
        m_customization->setLoader(std::make_shared<AuthSessionCustomization>(m_session));
    }
}

} // namespace keystrel
