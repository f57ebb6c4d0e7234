#include "KeystrelApp.h"
#include "app/account/credentials/KeyringWatch.h"
#include "app/account/session/AccountModel.h"
#include "app/home/screen/HomeModel.h"
#include "app/notices/session/NoticesModel.h"
#include "app/practice/session/PracticeModel.h"
#include "app/profile/session/AchievementsModel.h"
#include "app/profile/session/CustomizationModel.h"
#include "app/progress/views/ProgressModel.h"
#include "app/shell/navigation/AppNavigation.h"
#include "app/sync/bridge/AppSynchronisers.h"
#include "app/sync/bridge/MainThread.h"
#include "app/sync/status/SyncLogCategory.h"
#include "app/sync/status/SyncStatus.h"
#include "app/texts/library/CustomTextsModel.h"

namespace keystrel {

void KeystrelApp::buildSync(const Secrets& secrets) {
    // A copy without a service has nothing to sync with: no pass runs, and none fails for want of a service.
    syncStatus_ = new SyncStatus(session_->isServiceConfigured(), serverName_, database_, this);

    AppSynchronisers::Setup setup;
    setup.database = database_;
    setup.session = session_;
    setup.signer = RaceSigner::load(secrets);
    setup.rewardMarkers = RewardPayloadMarkers::load(secrets);
    setup.languageName = [languages = content_.languages](const std::string& code) {
        for (const TypingLanguage& language : languages) {
            if (language.code == code) {
                return language.name;
            }
        }
        return code;
    };
    for (const TypingLanguage& language : content_.languages) {
        setup.languages.insert(language.code);
    }
    // What this copy cannot sign stays on this computer and is not shown as waiting.
    std::set<SyncItemType> unsendable;
    if (!setup.signer) {
        unsendable.insert(SyncItemType::race);
    }
    if (!setup.signer || !setup.rewardMarkers) {
        unsendable.insert(SyncItemType::entitlement);
    }
    syncStatus_->setUnsendable(std::move(unsendable));
    synchronisers_ = std::make_unique<AppSynchronisers>(std::move(setup), *syncStatus_);
    // The pulls call back on their workers; the models reload on the main thread.
    synchronisers_->races().setOnImported(onMainThread(this, [this] {
        practice_->reloadTextHistory();
        // The figures of My Texts count the pulled runs of the user's own texts.
        customTexts_->load();
        home_->reloadNow();
        progress_->reload();
        // The pulled runs count toward the account's own achievements.
        achievements_->grantNewlyEarned();
        customization_->updateCurrentWpm();
    }));
    synchronisers_->entitlements().setOnPulled(onMainThread(this, [this] { achievements_->reload(); }));
    synchronisers_->texts().setOnImported(onMainThread(this, [this] {
        customTexts_->load();
        home_->reloadNow();
    }));

    SyncContext syncing;
    syncing.account = account_;
    syncing.status = syncStatus_;
    syncing.texts = &synchronisers_->textSynchroniser();
    syncing.races = &synchronisers_->raceSynchroniser();
    syncing.albums = &synchronisers_->albumSynchroniser();
    syncing.entitlements = &synchronisers_->entitlementSynchroniser();
    syncing.customization = customization_;
    syncPass_ = std::make_unique<SyncPass>(syncing);
    syncStatus_->setSyncNow([this] { syncPass_->runAllSyncs(); });
    // A copy without a service has nothing to try again.
    syncStatus_->setRetries(session_->isServiceConfigured());
    account_->onServiceUnreachable = [this] { syncStatus_->noteUnreachable(); };
    connect(account_, &AccountModel::isKeyringLockedChanged, syncStatus_,
            [this] { syncStatus_->setKeyringLocked(account_->isKeyringLocked()); });
    // A locked keyring is not asked again and again (each read may ask the user to unlock it): the sync
    // that it stopped runs again once the keyring changes, as it does when the user unlocks it.
    if (session_->isServiceConfigured()) {
        connect(new KeyringWatch(this), &KeyringWatch::changed, syncStatus_, [this] {
            if (account_->isKeyringLocked() && syncStatus_->runningJobs() == 0) {
                qCInfo(syncLog) << "The keyring changed: syncing.";
                syncStatus_->syncNow();
            }
        });
    }
    // What a start with the service down could not load comes with the first sync that gets through.
    syncStatus_->setOnReached([this] { notices_->reloadWhatFailed(); });
    // Changes left waiting by an account that signed out go up when it signs in again, in some pass.
    connect(syncStatus_, &SyncStatus::runningJobsChanged, this, [this] {
        if (syncStatus_->runningJobs() == 0) {
            closeToastOfSentChanges();
        }
    });
    // A race recorded here grants what it earned before its push goes out.
    practice_->setOnRaceRecorded([this] {
        // The home page on screen takes the new run at once; elsewhere it loads when it shows.
        if (navigation_->currentScreen() == Screen::home) {
            home_->load();
        }
        syncPass_->handleLocalChange(
            [this] {
                achievements_->grantNewlyEarned();
                customization_->updateCurrentWpm();
            },
            SyncKind::races);
    });
    if (!underTest_) {
        syncStatus_->startMonitoring();
    }
}

} // namespace keystrel
