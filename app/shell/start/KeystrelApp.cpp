#include "KeystrelApp.h"

#include "InstanceClaim.h"
#include "QuitSignals.h"
#include "StartupProbe.h"
#include "UsageTelemetry.h"
#include "app/account/session/AccountModel.h"
#include "app/albums/screen/AlbumsModel.h"
#include "app/home/screen/HomeModel.h"
#include "app/keyboard/views/KeySoundPlayer.h"
#include "app/keyboard/views/KeyboardDiagnostics.h"
#include "app/leaderboard/model/LeaderboardModel.h"
#include "app/notices/session/NoticesModel.h"
#include "app/practice/session/NotificationReminders.h"
#include "app/practice/session/PracticeModel.h"
#include "app/practice/views/page/PracticePage.h"
#include "app/profile/session/AchievementsModel.h"
#include "app/profile/session/CustomizationModel.h"
#include "app/progress/views/ProgressModel.h"
#include "app/progress/views/ProgressValues.h"
#include "app/results/model/HTTPSessionRatingSender.h"
#include "app/settings/language/InterfaceLanguageSetting.h"
#include "app/settings/reminder/NotificationAccess.h"
#include "app/shell/links/SocialLinks.h"
#include "app/shell/navigation/AppNavigation.h"
#include "app/shell/settings/AppSettings.h"
#include "app/shell/toasts/AppToasts.h"
#include "app/shell/updates/AppUpdater.h"
#include "app/support/QSettingsPreferences.h"
#include "app/support/TextConversion.h"
#include "app/support/ToastQueue.h"
#include "app/sync/bridge/AppSynchronisers.h"
#include "app/texts/library/CustomTextMessages.h"
#include "app/texts/library/CustomTextsModel.h"
#include "app/ui/Appearance.h"
#include "app/ui/DesktopAppearance.h"
#include "app/ui/PlainToolTips.h"
#include "app/ui/TextStyles.h"
#include "core/CheckedCast.h"
#include "core/UserFolders.h"
#include "data/AppDatabase.h"
#include "data/builtin/BuiltInTexts.h"
#include "telemetry/CrashReporter.h"
#include "telemetry/SecretsFile.h"
#include "telemetry/Telemetry.h"
#include "telemetry/UserFolders.h"
#include "texts/ResourceBundle.h"
#include "texts/TextPipeline.h"
#include "texts/TextResourceError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>
#include <cmath>
#include <spawn.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(dataLog, "data")
Q_LOGGING_CATEGORY(shellLog, "shell")

namespace keystrel {

namespace {

// The secrets file of the user's config folder, else of the installed resources.
std::optional<std::filesystem::path> secretsFile() {
    std::optional<std::filesystem::path> resources;
    try {
        resources = ResourceBundle::locate("Keystrel").folder();
    } catch (const TextResourceError&) {
        // Said once, where the built-in texts are looked for in the same folder.
    }
    return findSecretsFile(resources);
}

// Starts `program` with this process's arguments in a session of its own, so that it outlives this one;
// false when it could not be started.
bool startDetached(const QString& program) {
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> arguments{path};
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        arguments.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int failed = posix_spawn(&child, path.constData(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return failed == 0;
}

// The application's icon at the sizes compiled in, the same picture the desktop entry names.
QIcon windowIcon() {
    QIcon icon;
    const QDir sizes(QStringLiteral(":/keystrel/WindowIcon"));
    for (const QString& size : sizes.entryList(QDir::Files)) {
        icon.addFile(sizes.filePath(size));
    }
    return icon;
}

Toast errorToast(const QString& title, const QString& message) {
    Toast toast;
    toast.kind = ToastKind::error;
    toast.title = title.toStdString();
    toast.message = message.toStdString();
    return toast;
}

} // namespace

bool KeystrelApp::isUnderTest() {
    return qEnvironmentVariableIsSet(underTestVariable);
}

KeystrelApp::KeystrelApp(QGuiApplication& application, bool underTest, std::unique_ptr<InstanceClaim> claim)
    : m_application(application), m_underTest(underTest), m_claim(std::move(claim)) {
    StartupProbe& probe = StartupProbe::shared();
    // First, so that a signal during start-up already quits normally once the event loop runs.
    m_quitSignals = new QuitSignals(this);
    connect(m_quitSignals, &QuitSignals::quitRequested, &m_application, &QCoreApplication::quit);
    connect(&m_application, &QCoreApplication::aboutToQuit, this, &KeystrelApp::prepareToQuit);
    QGuiApplication::setWindowIcon(windowIcon());

    // The interface language is fixed for the whole launch, before any text is made.
    QString settingsSetAside;
    if (m_underTest) {
        m_preferences = std::make_shared<InMemoryPreferences>();
    } else {
        auto preferences = std::make_shared<QSettingsPreferences>();
        settingsSetAside = preferences->setAsideFile();
        m_preferences = std::move(preferences);
    }
    m_launchLanguage = storedInterfaceLanguage(*m_preferences);
    std::vector<std::string> desktopLanguages;
    for (const QString& language : QLocale::system().uiLanguages()) {
        desktopLanguages.push_back(language.toStdString());
    }
    InterfaceLanguageSetting::install(m_application,
                                      qText(interfaceLanguageInEffect(m_launchLanguage, desktopLanguages)));
    m_interfaceLanguage = new InterfaceLanguageSetting(
        *m_preferences, m_launchLanguage, [this] { relaunch(); }, this);
    probe.mark("language");

    // Read once for every part of start-up that needs a value of it.
    m_secrets = Secrets::read(secretsFile());
    if (const auto& refusal = m_secrets.refusal()) {
        qCWarning(shellLog).noquote() << QString::fromStdString(*refusal);
    }
    if (!m_underTest) {
        if (auto feed = AppUpdater::feedAddress(m_secrets.value("ReleaseFeedURL"))) {
            m_updater = new AppUpdater(*feed, AppSettings::shortVersion(), this);
        }
        startTelemetry();
    }
    // Before any keyboard layout or sound loads.
    setKeyboardFailureSink([](const std::string& context, const std::string& error) {
        Telemetry::shared()->trackError(std::runtime_error(error), context);
    });
    probe.mark("telemetry");

    m_toasts = new AppToasts(this);
    if (!settingsSetAside.isEmpty()) {
        qCCritical(shellLog).noquote()
            << QStringLiteral("Reading the settings failed: the file was moved to %1").arg(settingsSetAside);
        m_toasts->show(errorToast(tr("Your settings could not be read"),
                                  tr("Keystrel kept the file as %1 and started with its usual settings. Your "
                                     "account is taken back from the keyring where it can be.")
                                      .arg(settingsSetAside)));
    }
    m_content = BuiltInContent::load(
        [](const std::string& sentence) { qCCritical(dataLog).noquote() << qText(sentence); });
    openDatabase();
    addBuiltInTexts();
    probe.mark("database");

    TextStyles::loadFonts();
    QGuiApplication::setFont(TextStyles::font(TextRole::body));
    probe.mark("fonts");

    m_desktop = new DesktopAppearance(Appearance::instance(), this);
    m_desktop->start();
    m_reminders = std::make_shared<NotificationReminders>(NotificationReminders::Options{m_preferences});
    m_settings = new AppSettings(
        *m_preferences, ReminderControl{[this] { m_reminders->cancel(); }, [this] { planReminder(); }},
        [this](AppTheme theme) {
            m_desktop->setForcedDark(theme == AppTheme::system ? std::nullopt
                                                               : std::optional(theme == AppTheme::dark));
        },
        this);
    m_settings->applyTheme();
    m_notificationAccess = new NotificationAccess(
        [this](std::function<void(bool)> answer) {
            m_reminders->queryAuthorization(
                [answer = std::move(answer)](NotificationReminders::Authorization status) {
                    answer(status == NotificationReminders::Authorization::authorized);
                });
        },
        NotificationAccess::installedSettings(), NotificationAccess::startDetached, this);
    makePracticeModel();
    m_navigation = new AppNavigation(*m_preferences, m_underTest, this);
    makeLibraryModels();
    m_usage = new UsageTelemetry(m_preferences, this);
    checkLanguageRules();
    const Secrets& serviceSecrets = m_underTest ? Secrets{} : m_secrets;
    buildAccount(serviceSecrets);
    buildLeaderboard(serviceSecrets);
    buildProfile();
    buildHome();
    m_notices = new NoticesModel(noticesLoader(), systemNow, BackgroundWork{}, this);
    m_socialLinks =
        socialLinkMaps(configuredSocialLinks([this](std::string_view key) { return m_secrets.value(key); }));
    buildSync(serviceSecrets);
    // After the synchronisers, which pull an album's progress when it is downloaded.
    makeAlbums();
    m_home->setAlbums(m_albums);
    probe.mark("models");

    if (!m_underTest) {
        m_notices->waitForAccount();
        m_notices->start();
        // The launch task: the account is restored first, then everything syncs, and the announcements
        // that the window asked for before there was an account to ask with load.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_account->start([this] {
                    m_syncPass->runAllSyncs();
                    m_notices->accountReady();
                    m_notices->refreshIfStale();
                });
            },
            Qt::QueuedConnection);
    }
}

KeystrelApp::~KeystrelApp() {
    m_window.reset();
    m_engine.reset();
    setKeyboardFailureSink({});
}

// Switching reminders on plans the next one from the user's recent speed and streak, read away from the main
// thread; nothing waits for it.
void KeystrelApp::planReminder() {
    std::vector<std::string> preferred;
    for (const QString& language : QLocale::system().uiLanguages()) {
        preferred.push_back(language.toStdString());
    }
    const std::string code =
        m_preferences->stringValue("practice.language")
            .value_or(PracticeModel::defaultLanguageCode(m_content.languages, preferred));
    m_work.run(
        this,
        [database = m_database, code] {
            return std::pair(database->languageProfile(code), database->localUser().currentDaysStreak);
        },
        [this](WorkResult<std::pair<std::optional<LanguageProfile>, std::int64_t>> result) {
            if (!result.succeeded()) {
                qCCritical(shellLog).noquote() << QStringLiteral("Planning the reminder failed: %1")
                                                      .arg(qText(describeFailure(result.error())));
                return;
            }
            const auto& [profile, streak] = result.value();
            m_reminders->reschedule(profile ? saturatingInt64(std::nearbyint(profile->recentWpm)) : 0,
                                    streak);
        });
}

// The practice model with the key sounds and, when a feedback endpoint is configured, the session rating;
// the page's race list takes its rows in the progress page's form.
void KeystrelApp::makePracticeModel() {
    PracticeServices services;
    services.database = m_database;
    services.content = m_content;
    services.defaults = m_preferences;
    services.reminders = m_reminders;
    // A test harness runs without sound and sends no ratings.
    if (!m_underTest) {
        services.sounds = std::make_shared<KeySoundPlayer>();
        services.ratingSender = HTTPSessionRatingSender::fromSecrets(m_secrets);
    }
    m_practice = new PracticeModel(std::move(services), this);
    PracticePage::setRaceRows([database = m_database](const std::vector<TypingRace>& races) {
        std::vector<RaceFigures> figures;
        figures.reserve(races.size());
        for (const auto& race : races) {
            figures.push_back(raceFigures(race));
        }
        return raceRowsValue(figures, systemNow(), ProgressTexts::current(), *database);
    });
}

void KeystrelApp::makeLibraryModels() {
    CustomTextsServices texts;
    texts.database = m_database;
    texts.practice = m_practice;
    texts.setScreen = [this](Screen screen) { m_navigation->setScreen(screen); };
    texts.languages = m_content.languages;
    texts.defaults = m_preferences;
    texts.translate = customTextMessages();
    m_customTexts = new CustomTextsModel(std::move(texts), this);
    m_customTexts->setOnChanged([this] { m_syncPass->handleLocalChange({}, SyncKind::texts); });
    connect(
        m_customTexts, &CustomTextsModel::actionFailed, this,
        [this](const QString& title, const QString& message) { m_toasts->show(errorToast(title, message)); });

    ProgressServices progress;
    progress.database = m_database;
    m_progress = new ProgressModel(*m_practice, std::move(progress), this);
    m_progress->setShowPractice([this] { m_navigation->setScreen(Screen::practice); });
    connect(
        m_progress, &ProgressModel::exportFailed, this,
        [this](const QString& title, const QString& message) { m_toasts->show(errorToast(title, message)); });
}

void KeystrelApp::startTelemetry() {
    const AppVersionInfo version{AppSettings::shortVersion().toStdString(),
                                 AppSettings::buildVersion().isEmpty()
                                     ? std::nullopt
                                     : std::optional(AppSettings::buildVersion().toStdString())};
    const auto dataFolder = userDataFolder();
    m_telemetry = Telemetry::make(m_secrets, m_preferences, version, dataFolder);
    Telemetry::setShared(m_telemetry);
    m_telemetry->start();
    if (dataFolder) {
        m_crashReporter = std::make_unique<CrashReporter>(
            m_telemetry, telemetryFolder(*dataFolder) / "crashed", m_preferences);
        m_crashReporter->reportPreviousCrash();
        m_crashReporter->arm();
    }
}

void KeystrelApp::openDatabase() {
    if (m_underTest) {
        // A test must never reach the user's own database, so a failure here ends the process.
        try {
            m_database = AppDatabase::inMemory(systemNow);
        } catch (const std::exception& error) {
            qFatal("Opening the in-memory database failed: %s", error.what());
        }
        return;
    }
    try {
        m_database = AppDatabase::openOrFallBack("keystrel");
    } catch (const std::exception& error) {
        qFatal("Opening the database failed, even in memory: %s", error.what());
    }
    if (const auto& reason = m_database->temporaryReason()) {
        qCCritical(dataLog).noquote()
            << QStringLiteral("Opening the database failed, running in memory: %1").arg(qText(*reason));
        m_toasts->show(errorToast(tr("Nothing is kept this time"), temporaryDatabaseMessage()));
    }
}

QString KeystrelApp::temporaryDatabaseMessage() const {
    const QString file = QString::fromStdString(m_database->fileInUse().string());
    QString cause;
    switch (m_database->temporaryFault()) {
    case StorageFault::diskFull:
        cause = tr("the disk is full");
        break;
    case StorageFault::readOnly:
        cause = tr("the file or its folder is read-only");
        break;
    case StorageFault::diskError:
        cause = tr("the disk could not be read or written");
        break;
    case StorageFault::damaged:
        cause = tr("the file is damaged or is not a Keystrel database");
        break;
    case StorageFault::busy:
        cause = tr("another program is using it");
        break;
    case StorageFault::cannotOpen:
        cause = tr("the file or its folder cannot be opened");
        break;
    case StorageFault::newerDatabase:
        cause = tr("it was made by a newer version of Keystrel");
        break;
    case StorageFault::other:
        cause = qText(m_database->temporaryReason().value_or(std::string()));
        break;
    }
    if (file.isEmpty()) {
        return tr("Keystrel could not open its database (%1), so what you type now is kept only until you "
                  "quit.")
            .arg(cause);
    }
    if (m_database->keepsEarlierRuns()) {
        return tr("Keystrel cannot save to %1: %2. Your earlier runs are safe in that file and shown as they "
                  "were; what you type now is kept only until you quit.")
            .arg(file, cause);
    }
    if (!QFileInfo::exists(file)) {
        return tr("Keystrel could not create %1: %2, so what you type now is kept only until you quit.")
            .arg(file, cause);
    }
    return tr("Keystrel could not open %1: %2. The file is left as it is; what you type now is kept only "
              "until you quit.")
        .arg(file, cause);
}

// On a warm start every shipped text is stored already, and building their records is skipped.
void KeystrelApp::addBuiltInTexts() {
    try {
        std::vector<Uuid> ids;
        ids.reserve(m_content.texts.size());
        for (const BuiltInText& text : m_content.texts) {
            ids.push_back(Uuid{text.id});
        }
        if (m_database->hasTexts(ids)) {
            return;
        }
        m_database->insertMissingTexts(typingTexts(m_content));
    } catch (const std::exception& error) {
        qCCritical(dataLog).noquote()
            << QStringLiteral("Adding the built-in texts failed: %1").arg(QString::fromUtf8(error.what()));
    }
}

// The rules load once, here; when they cannot, the own-texts check loads them again the next time it runs.
void KeystrelApp::checkLanguageRules() {
    try {
        static_cast<void>(TextPipeline::shared());
    } catch (const TextResourceError& error) {
        qCCritical(shellLog).noquote()
            << QStringLiteral("Loading the language rules failed: %1").arg(QString::fromUtf8(error.what()));
        m_toasts->show(errorToast(
            tr("Your own texts cannot be checked"),
            tr("Keystrel could not read its language rules: %1").arg(QString::fromUtf8(error.what()))));
    }
}

bool KeystrelApp::showMainWindow() {
    // A plain engine: the application engine's file selector looked for variants ("+name" folders, which
    // the app does not ship) under every file and picture it resolved, through all of the app's resources,
    // a sixteenth of a start.
    m_engine = std::make_unique<QQmlEngine>();
    connect(m_engine.get(), &QQmlEngine::quit, &m_application, &QCoreApplication::quit, Qt::QueuedConnection);
    connect(m_engine.get(), &QQmlEngine::exit, &m_application, &QCoreApplication::exit, Qt::QueuedConnection);
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    makeToolTipsPlain(*m_engine);
    QQmlComponent component(m_engine.get(),
                            QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/Shell/MainWindow.qml")));
    m_window.reset(component.createWithInitialProperties({
        {QStringLiteral("navigation"), QVariant::fromValue(m_navigation)},
        {QStringLiteral("settings"), QVariant::fromValue(m_settings)},
        {QStringLiteral("toasts"), QVariant::fromValue(m_toasts)},
        {QStringLiteral("notices"), QVariant::fromValue(m_notices)},
        {QStringLiteral("albums"), QVariant::fromValue(m_albums)},
        {QStringLiteral("updater"), QVariant::fromValue(m_updater)},
        {QStringLiteral("telemetry"), QVariant::fromValue(m_usage)},
        {QStringLiteral("socialLinks"), m_socialLinks},
        {QStringLiteral("account"), QVariant::fromValue(m_account)},
        {QStringLiteral("leaderboard"), QVariant::fromValue(m_leaderboard)},
        {QStringLiteral("achievements"), QVariant::fromValue(m_achievements)},
        {QStringLiteral("customization"), QVariant::fromValue(m_customization)},
        {QStringLiteral("home"), QVariant::fromValue(m_home)},
        {QStringLiteral("aboutLinks"), m_aboutLinks},
        {QStringLiteral("interfaceLanguage"), QVariant::fromValue(m_interfaceLanguage)},
        {QStringLiteral("notifications"), QVariant::fromValue(m_notificationAccess)},
        {QStringLiteral("practice"), QVariant::fromValue(m_practice)},
        {QStringLiteral("customTexts"), QVariant::fromValue(m_customTexts)},
        {QStringLiteral("progress"), QVariant::fromValue(m_progress)},
        {QStringLiteral("syncStatus"), QVariant::fromValue(m_syncStatus)},
    }));
    if (!m_window) {
        qCCritical(shellLog).noquote()
            << QStringLiteral("Showing the main window failed: %1").arg(component.errorString().trimmed());
        return false;
    }
    QQuickWindow* window = mainWindow();
    if (window == nullptr) {
        return false;
    }
    StartupProbe::shared().mark("window");
    StartupProbe::shared().watch(window);
    const auto bringToFront = [window] {
        window->show();
        window->raise();
        window->requestActivate();
    };
    if (m_claim) {
        connect(m_claim.get(), &InstanceClaim::activationRequested, window,
                [bringToFront](const QString& activationToken) {
                    // Qt's Wayland plugin activates the window with the token in this variable, and clears
                    // it.
                    if (!activationToken.isEmpty() &&
                        QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
                        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
                    }
                    bringToFront();
                });
    }
    connect(m_reminders.get(), &NotificationReminders::practiceRequested, window, [this, bringToFront] {
        m_navigation->setScreen(Screen::practice);
        bringToFront();
    });
    return true;
}

QQuickWindow* KeystrelApp::mainWindow() const {
    return qobject_cast<QQuickWindow*>(m_window.get());
}

void KeystrelApp::prepareToQuit() {
    m_synchronisers->stop();
    if (m_telemetry && !m_telemetryHandedOver) {
        m_telemetry->stop();
        m_telemetry->persistPending();
    }
}

void KeystrelApp::relaunch() {
    relaunch(QCoreApplication::applicationFilePath());
}

void KeystrelApp::relaunch(const QString& program) {
    if (m_telemetry) {
        m_telemetry->stop();
        m_telemetry->persistPending();
    }
    if (m_claim) {
        m_claim->release();
    }
    if (startDetached(program)) {
        m_telemetryHandedOver = true;
        QCoreApplication::quit();
        return;
    }
    qCCritical(shellLog).noquote()
        << QStringLiteral("Starting Keystrel again failed: %1 could not be started").arg(program);
    if (m_claim) {
        m_claim->reclaim();
    }
    if (m_telemetry) {
        m_telemetry->start();
    }
    m_toasts->show(errorToast(tr("Keystrel could not restart"),
                              tr("Quit Keystrel and start it again to see the new language.")));
}

} // namespace keystrel
