#pragma once

#include "app/settings/about/AboutLinks.h"
#include "app/settings/model/InterfaceLanguage.h"
#include "app/support/BackgroundWork.h"
#include "app/support/SyncPass.h"
#include "data/db/Uuid.h"
#include "telemetry/SecretsFile.h"
#include "texts/BuiltInContent.h"

#include <QImage>
#include <QObject>
#include <QVariantList>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stop_token>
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
class IdleTrim;
class InstanceClaim;
class InterfaceLanguageSetting;
class LeaderboardModel;
class NoticesLoading;
class NoticesModel;
class NotificationAccess;
class NotificationReminders;
class PracticeModel;
class ProgressModel;
class UnsavedRuns;
class Preferences;
class QSettingsPreferences;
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

    [[nodiscard]] AppDatabase& database() const { return *database_; }
    [[nodiscard]] AppToasts& toasts() const { return *toasts_; }
    [[nodiscard]] AppNavigation& navigation() const { return *navigation_; }
    [[nodiscard]] AppSettings& settings() const { return *settings_; }
    [[nodiscard]] NoticesModel& notices() const { return *notices_; }
    [[nodiscard]] AccountModel& account() const { return *account_; }
    [[nodiscard]] HomeModel& home() const { return *home_; }
    [[nodiscard]] LeaderboardModel& leaderboard() const { return *leaderboard_; }
    [[nodiscard]] AchievementsModel& achievements() const { return *achievements_; }
    [[nodiscard]] CustomizationModel& customization() const { return *customization_; }
    [[nodiscard]] Preferences& preferences() const { return *preferences_; }
    [[nodiscard]] PracticeModel& practice() const { return *practice_; }
    [[nodiscard]] QQuickWindow* mainWindow() const;

private:
    void startTelemetry();
    // The database with its unsaved runs stored (app/shell/start/KeystrelAppDatabase.cpp).
    void openDatabase();
    [[nodiscard]] QString temporaryDatabaseMessage() const;
    void storeUnsavedRuns();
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

    QGuiApplication& application_;
    const bool underTest_;
    // Stopped when the application quits: every request in flight to the service or the feedback endpoint
    // ends then, so that quitting waits for none of them.
    std::stop_source quitting_;
    std::unique_ptr<InstanceClaim> claim_;
    // The window icon's sizes, decoded away from the main thread while the models are built.
    std::future<std::vector<QImage>> windowIconSizes_;
    // The secrets file, read once; empty without one.
    Secrets secrets_;
    std::shared_ptr<Preferences> preferences_;
    // The settings file behind `preferences_`; none under a test harness.
    QSettingsPreferences* settingsStore_ = nullptr;
    InterfaceLanguage launchLanguage_ = InterfaceLanguage::system;
    std::shared_ptr<Telemetry> telemetry_;
    // Set once a relaunch has written the unsent telemetry for the next instance to send.
    bool telemetryHandedOver_ = false;
    std::unique_ptr<CrashReporter> crashReporter_;
    QuitSignals* quitSignals_ = nullptr;
    DesktopAppearance* desktop_ = nullptr;
    BuiltInContent content_;
    std::shared_ptr<AppDatabase> database_;
    // Where a run that the database cannot store is kept; none for a database in memory.
    std::shared_ptr<UnsavedRuns> unsavedRuns_;
    AppToasts* toasts_ = nullptr;
    std::shared_ptr<NotificationReminders> reminders_;
    AppSettings* settings_ = nullptr;
    AppNavigation* navigation_ = nullptr;
    PracticeModel* practice_ = nullptr;
    CustomTextsModel* customTexts_ = nullptr;
    ProgressModel* progress_ = nullptr;
    NoticesModel* notices_ = nullptr;
    AlbumsModel* albums_ = nullptr;
    AlbumReviewInvitations* reviewInvitations_ = nullptr;
    std::shared_ptr<AuthSession> session_;
    AccountModel* account_ = nullptr;
    HomeModel* home_ = nullptr;
    LeaderboardModel* leaderboard_ = nullptr;
    AchievementsModel* achievements_ = nullptr;
    CustomizationModel* customization_ = nullptr;
    // The service environment's name, which the sync details show.
    QString serverName_;
    SyncStatus* syncStatus_ = nullptr;
    // After the session and the database, so that its workers stop before either goes.
    std::unique_ptr<AppSynchronisers> synchronisers_;
    // The about links and the privacy policy, terms and donation pages.
    AboutLinks aboutLinks_;
    NotificationAccess* notificationAccess_ = nullptr;
    UsageTelemetry* usage_ = nullptr;
    IdleTrim* trim_ = nullptr;
    AppUpdater* updater_ = nullptr;
    InterfaceLanguageSetting* interfaceLanguage_ = nullptr;
    QVariantList socialLinks_;
    std::unique_ptr<SyncPass> syncPass_;
    // The account that signed out with changes left waiting, while the toast that says so may show.
    std::optional<Uuid> leftWaiting_;
    BackgroundWork work_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> window_;
};

} // namespace keystrel
