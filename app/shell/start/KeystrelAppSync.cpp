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
    m_syncStatus = new SyncStatus(m_session->isServiceConfigured(), m_serverName, m_database, this);

    AppSynchronisers::Setup setup;
    setup.database = m_database;
    setup.session = m_session;
    setup.signer = RaceSigner::load(secrets);
    setup.rewardMarkers = RewardPayloadMarkers::load(secrets);
    setup.languageName = [languages = m_content.languages](const std::string& code) {
        for (const TypingLanguage& language : languages) {
            if (language.code == code) {
                return language.name;
            }
        }
        return code;
    };
    for (const TypingLanguage& language : m_content.languages) {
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
    m_syncStatus->setUnsendable(std::move(unsendable));
    m_synchronisers = std::make_unique<AppSynchronisers>(std::move(setup), *m_syncStatus);
    // The pulls call back on their workers; the models reload on the main thread.
    m_synchronisers->races().setOnImported(onMainThread(this, [this] {
        m_practice->reloadTextHistory();
        // The figures of My Texts count the pulled runs of the user's own texts.
        m_customTexts->load();
        m_home->reloadNow();
        m_progress->reload();
        m_achievements->reload();
        m_customization->updateCurrentWpm();
    }));
    m_synchronisers->entitlements().setOnPulled(onMainThread(this, [this] { m_achievements->reload(); }));
    m_synchronisers->texts().setOnImported(onMainThread(this, [this] {
        m_customTexts->load();
        m_home->reloadNow();
    }));

    SyncContext syncing;
    syncing.account = m_account;
    syncing.status = m_syncStatus;
    syncing.texts = &m_synchronisers->textSynchroniser();
    syncing.races = &m_synchronisers->raceSynchroniser();
    syncing.albums = &m_synchronisers->albumSynchroniser();
    syncing.entitlements = &m_synchronisers->entitlementSynchroniser();
    syncing.customization = m_customization;
    m_syncPass = std::make_unique<SyncPass>(syncing);
    m_syncStatus->setSyncNow([this] { m_syncPass->runAllSyncs(); });
    // A copy without a service has nothing to try again.
    m_syncStatus->setRetries(m_session->isServiceConfigured());
    m_account->onServiceUnreachable = [this] { m_syncStatus->noteUnreachable(); };
    connect(m_account, &AccountModel::isKeyringLockedChanged, m_syncStatus,
            [this] { m_syncStatus->setKeyringLocked(m_account->isKeyringLocked()); });
    // A locked keyring is not asked again and again (each read may ask the user to unlock it): the sync
    // that it stopped runs again once the keyring changes, as it does when the user unlocks it.
    if (m_session->isServiceConfigured()) {
        connect(new KeyringWatch(this), &KeyringWatch::changed, m_syncStatus, [this] {
            if (m_account->isKeyringLocked() && m_syncStatus->runningJobs() == 0) {
                qCInfo(syncLog) << "The keyring changed: syncing.";
                m_syncStatus->syncNow();
            }
        });
    }
    m_syncStatus->setOnReachable([this] { m_notices->refreshIfStale(); });
    // Changes left waiting by an account that signed out go up when it signs in again, in some pass.
    connect(m_syncStatus, &SyncStatus::runningJobsChanged, this, [this] {
        if (m_syncStatus->runningJobs() == 0) {
            closeToastOfSentChanges();
        }
    });
    // A race recorded here grants what it earned before its push goes out.
    m_practice->setOnRaceRecorded([this] {
        // The home page on screen takes the new run at once; elsewhere it loads when it shows.
        if (m_navigation->currentScreen() == Screen::home) {
            m_home->load();
        }
        m_syncPass->handleLocalChange(
            [this] {
                m_achievements->grantNewlyEarned();
                m_customization->updateCurrentWpm();
            },
            SyncKind::races);
    });
    if (!m_underTest) {
        m_syncStatus->startMonitoring();
    }
}

} // namespace keystrel
