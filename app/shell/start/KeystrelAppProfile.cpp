#include "KeystrelApp.h"
#include "api/auth/AuthSession.h"
#include "api/customization/CustomizationLoading.h"
#include "app/account/session/AccountModel.h"
#include "app/leaderboard/model/LeaderboardModel.h"
#include "app/practice/session/PracticeModel.h"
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

    connect(m_account, &AccountModel::accountChanged, this, &KeystrelApp::followTypist);
    connect(m_customization, &CustomizationModel::avatarChanged, this, &KeystrelApp::followTypist);
    followTypist();
}

void KeystrelApp::followTypist() {
    Racer typist = m_practice->typist();
    typist.name = m_account->displayName().toStdString();
    const auto& account = m_account->account();
    typist.countryCode = account && !account->country.empty()
                             ? std::optional(QString::fromStdString(account->country).toLower().toStdString())
                             : std::nullopt;
    const QUrl picture = m_account->profilePictureURL();
    typist.pictureURL = picture.isEmpty() ? std::nullopt : std::optional(picture.toString().toStdString());
    typist.avatarID = m_customization->avatarID();
    m_practice->setTypist(typist);
}

} // namespace keystrel
