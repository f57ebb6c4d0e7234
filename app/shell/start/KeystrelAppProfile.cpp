/*
 * Builds the achievements and customization models and keeps the practice racer in step with the
 * account. Both models show their toasts through callbacks; a granted reward goes on to the sync
 * pass, and a pushed customization reloads the leaderboard. buildSync hands customization_ to the
 * sync pass, so this has to run before it.
 */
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
    achievements.database = database_;
    achievements.catalog = shippedAchievements();
    achievements.showToast = [this](Toast toast) { toasts_->show(std::move(toast)); };
    achievements.findToast = [this](const std::string& key) { return toasts_->findToast(key); };
    achievements.showAchievements = [this] { navigation_->setScreen(Screen::achievements); };
    achievements_ = new AchievementsModel(std::move(achievements), this);
    // syncPass_ is looked up when a grant happens, not here, so it may be made later but must
    // exist by the first grant.
    achievements_->setOnGranted([this] { syncPass_->handleRewardsGranted(); });

    CustomizationModel::Services customization;
    customization.database = database_;
    customization.showToast = [this](Toast toast) { toasts_->show(std::move(toast)); };
    customization.isKnownAvatar = [](const std::optional<std::string>& id) {
        return shippedAvatarCatalog().isKnown(id);
    };
    customization_ = new CustomizationModel(std::move(customization), this);
    customization_->setOnPushed([this] { leaderboard_->load(); });
    if (session_->isServiceConfigured()) {
        customization_->setLoader(std::make_shared<AuthSessionCustomization>(session_));
    }

    connect(account_, &AccountModel::accountChanged, this, &KeystrelApp::followTypist);
    connect(customization_, &CustomizationModel::avatarChanged, this, &KeystrelApp::followTypist);
    // The signals report changes alone, so this call brings in the name, picture and avatar that
    // are already known.
    followTypist();
}

// Starts from the racer that practice holds, so the fields not set here keep their values, while
// those taken from the account and the customization are overwritten, with nothing where there is
// none.
void KeystrelApp::followTypist() {
    Racer typist = practice_->typist();
    typist.name = account_->displayName().toStdString();
    const auto& account = account_->account();
    // A missing account or an empty country clears the code; otherwise it is lower-cased, so "US"
    // becomes "us".
    typist.countryCode = account && !account->country.empty()
                             ? std::optional(QString::fromStdString(account->country).toLower().toStdString())
                             : std::nullopt;
    const QUrl picture = account_->profilePictureURL();
    typist.pictureURL = picture.isEmpty() ? std::nullopt : std::optional(picture.toString().toStdString());
    typist.avatarID = customization_->avatarID();
    practice_->setTypist(typist);
}

} // namespace keystrel
