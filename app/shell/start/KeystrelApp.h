#pragma once

#include "app/settings/model/InterfaceLanguage.h"
#include "app/support/BackgroundWork.h"
#include "app/support/SyncPass.h"
#include "data/db/Uuid.h"
#include "telemetry/SecretsFile.h"
#include "texts/BuiltInContent.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QGuiApplication;
class QQmlEngine;
class QQuickWindow;

namespace keystrel {

class AlbumReviewInvitations;
class AlbumsModel;
class AccountModel;
class AchievementsModel;
class AppDatabase;
struct Uuid;
class AppNavigation;
class AppSettings;
class AppToasts;
class AppSynchronisers;
class AppUpdater;
class AuthSession;
class CrashReporter;
class CustomTextsModel;
class CustomizationModel;
class DesktopAppearance;
class HomeModel;
class InstanceClaim;
class InterfaceLanguageSetting;
class LeaderboardModel;
class NoticesLoading;
class NoticesModel;
class NotificationAccess;
class NotificationReminders;
class PracticeModel;
class ProgressModel;
class Preferences;
class QuitSignals;
class SyncStatus;
class Telemetry;
class UsageTelemetry;

// The application: builds every service and model once, in a fixed order, on the main thread, wires their
// callbacks, starts the launch work, and hands the models to the main window. Under a test harness
// (KEYSTREL_UNDER_TEST set, whatever its value) the same models are built and wired, but the database
// lives in memory, the settings are thrown away at the end, and nothing that reaches outside starts:
// no telemetry, crash marker, update check, notices, launch sync or instance claim.
class KeystrelApp : public QObject {
    Q_OBJECT

public:
    static constexpr const char* underTestVariable = "KEYSTREL_UNDER_TEST";
    [[nodiscard]] static bool isUnderTest();

    // `claim` is this instance's claim; none under a test harness.
    KeystrelApp(QGuiApplication& application, bool underTest, std::unique_ptr<InstanceClaim> claim);
    ~KeystrelApp() override;

    // Loads the main window; false when its views could not be made.
    bool showMainWindow();

    // Starts a new instance (of `program`, this one's own by default) and quits this one; when the new one
    // cannot be started, this one keeps running and says so.
    void relaunch();
    void relaunch(const QString& program);

    [[nodiscard]] AppDatabase& database() const { return *m_database; }
    [[nodiscard]] AppToasts& toasts() const { return *m_toasts; }
    [[nodiscard]] AppNavigation& navigation() const { return *m_navigation; }
    [[nodiscard]] AppSettings& settings() const { return *m_settings; }
    [[nodiscard]] NoticesModel& notices() const { return *m_notices; }
    [[nodiscard]] AccountModel& account() const { return *m_account; }
    [[nodiscard]] HomeModel& home() const { return *m_home; }
    [[nodiscard]] LeaderboardModel& leaderboard() const { return *m_leaderboard; }
    [[nodiscard]] AchievementsModel& achievements() const { return *m_achievements; }
    [[nodiscard]] CustomizationModel& customization() const { return *m_customization; }
    [[nodiscard]] Preferences& preferences() const { return *m_preferences; }
    [[nodiscard]] PracticeModel& practice() const { return *m_practice; }
    [[nodiscard]] QQuickWindow* mainWindow() const;

private:
    void startTelemetry();
    void openDatabase();
    [[nodiscard]] QString temporaryDatabaseMessage() const;
    void addBuiltInTexts();
    void checkLanguageRules();
    void planReminder();
    // The home model over the database, the navigation and the session (app/shell/start/KeystrelAppHome.cpp).
    void buildHome();
    // The albums screen's model and its review invitations (app/shell/start/KeystrelAppAlbums.cpp).
    void makeAlbums();
    // The service session and the account model over it, with the privacy and terms pages
    // (app/shell/start/KeystrelAppAccount.cpp).
    void buildAccount(const Secrets& secrets);
    // The private data folder the credentials file may be kept in, made where it is missing; none, logged
    // and told the user, where there is no folder no other user can change.
    [[nodiscard]] std::optional<std::filesystem::path> credentialsFolder();
    // Tries one push of every kind for the account that signs out, then tells how many of its changes wait.
    void pushBeforeSignOut(const Uuid& leaving, std::function<void(int64_t)> then);
    // Closes the toast that said the changes of an account that signed out were not sent, once none of them
    // waits any more.
    void closeToastOfSentChanges();
    // The leaderboard model over the session (app/shell/start/KeystrelAppLeaderboard.cpp).
    void buildLeaderboard(const Secrets& secrets);
    // The achievements and the customization (app/shell/start/KeystrelAppProfile.cpp).
    void buildProfile();
    // The practice page's own lane: the account's name, country and picture with the chosen avatar, kept up
    // with sign-in, sign-out and every profile change (app/shell/start/KeystrelAppProfile.cpp).
    void followTypist();
    // The session as the notices' way to the service; none without a service.
    [[nodiscard]] std::shared_ptr<NoticesLoading> noticesLoader() const;
    // The sync status, the synchronisers (signing with the keys of `secrets`) and the sync pass over them,
    // with the local changes and the pulls that concern them (app/shell/start/KeystrelAppSync.cpp).
    void buildSync(const Secrets& secrets);
    void makePracticeModel();
    void makeLibraryModels();
    void prepareToQuit();

    QGuiApplication& m_application;
    const bool m_underTest;
    std::unique_ptr<InstanceClaim> m_claim;
    // The secrets file, read once; empty without one.
    Secrets m_secrets;
    std::shared_ptr<Preferences> m_preferences;
    InterfaceLanguage m_launchLanguage = InterfaceLanguage::system;
    std::shared_ptr<Telemetry> m_telemetry;
    // Set once a relaunch has written the unsent telemetry for the next instance to send.
    bool m_telemetryHandedOver = false;
    std::unique_ptr<CrashReporter> m_crashReporter;
    QuitSignals* m_quitSignals = nullptr;
    DesktopAppearance* m_desktop = nullptr;
    BuiltInContent m_content;
    std::shared_ptr<AppDatabase> m_database;
    AppToasts* m_toasts = nullptr;
    std::shared_ptr<NotificationReminders> m_reminders;
    AppSettings* m_settings = nullptr;
    AppNavigation* m_navigation = nullptr;
    PracticeModel* m_practice = nullptr;
    CustomTextsModel* m_customTexts = nullptr;
    ProgressModel* m_progress = nullptr;
    NoticesModel* m_notices = nullptr;
    AlbumsModel* m_albums = nullptr;
    AlbumReviewInvitations* m_reviewInvitations = nullptr;
    std::shared_ptr<AuthSession> m_session;
    AccountModel* m_account = nullptr;
    HomeModel* m_home = nullptr;
    LeaderboardModel* m_leaderboard = nullptr;
    AchievementsModel* m_achievements = nullptr;
    CustomizationModel* m_customization = nullptr;
    // The service environment's name, which the sync details show.
    QString m_serverName;
    SyncStatus* m_syncStatus = nullptr;
    // After the session and the database, so that its workers stop before either goes.
    std::unique_ptr<AppSynchronisers> m_synchronisers;
    // The about links and the privacy policy, terms and donation pages (AboutLinks::map).
    QVariantMap m_aboutLinks;
    NotificationAccess* m_notificationAccess = nullptr;
    UsageTelemetry* m_usage = nullptr;
    AppUpdater* m_updater = nullptr;
    InterfaceLanguageSetting* m_interfaceLanguage = nullptr;
    QVariantList m_socialLinks;
    std::unique_ptr<SyncPass> m_syncPass;
    // The account that signed out with changes left waiting, while the toast that says so may show.
    std::optional<Uuid> m_leftWaiting;
    BackgroundWork m_work;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_window;
};

} // namespace keystrel
