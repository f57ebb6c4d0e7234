#include "KeystrelApp.h"

#include "IdleTrim.h"
#include "InstanceClaim.h"
#include "QuitSignals.h"
#include "StartupProbe.h"
#include "UsageTelemetry.h"
#include "WaylandActivation.h"
#include "app/account/session/AccountModel.h"
#include "app/albums/screen/AlbumsModel.h"
#include "app/home/screen/HomeModel.h"
#include "app/keyboard/views/KeySoundPlayer.h"
#include "app/keyboard/views/KeyboardDiagnostics.h"
#include "app/leaderboard/model/LeaderboardModel.h"
#include "app/notices/session/NoticesModel.h"
#include "app/practice/session/NotificationReminders.h"
#include "app/practice/session/PracticeModel.h"
#include "app/practice/session/SystemdReminderTimer.h"
#include "app/practice/views/page/PracticePage.h"
#include "app/profile/session/AchievementsModel.h"
#include "app/profile/session/CustomizationModel.h"
#include "app/progress/views/ProgressModel.h"
#include "app/progress/views/ProgressValues.h"
#include "app/results/model/HTTPSessionRatingSender.h"
#include "app/settings/general/AppSettings.h"
#include "app/settings/language/InterfaceLanguageSetting.h"
#include "app/settings/reminder/NotificationAccess.h"
#include "app/shell/links/SocialLinks.h"
#include "app/shell/navigation/AppNavigation.h"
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
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QLoggingCategory>
#include <QPixmap>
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

// The application's icon at the sizes compiled in, the same picture the desktop entry names. Decoding the
// large ones takes longer than anything else before the models, so it runs beside them.
std::vector<QImage> decodeWindowIconSizes() {
    std::vector<QImage> images;
    const QDir sizes(QStringLiteral(":/keystrel/WindowIcon"));
    for (const QString& size : sizes.entryList(QDir::Files)) {
        QImage image(sizes.filePath(size));
        if (!image.isNull()) {
            images.push_back(std::move(image));
        }
    }
    return images;
}

QIcon windowIcon(const std::vector<QImage>& sizes) {
    QIcon icon;
    for (const QImage& size : sizes) {
        icon.addPixmap(QPixmap::fromImage(size));
    }
    return icon;
}

Toast toastOf(ToastKind kind, const QString& title, const QString& message) {
    Toast toast;
    toast.kind = kind;
    toast.title = title.toStdString();
    toast.message = message.toStdString();
    return toast;
}

Toast errorToast(const QString& title, const QString& message) {
    return toastOf(ToastKind::error, title, message);
}

} // namespace

bool KeystrelApp::isUnderTest() {
    return qEnvironmentVariableIsSet(underTestVariable);
}

KeystrelApp::KeystrelApp(QGuiApplication& application, bool underTest, std::unique_ptr<InstanceClaim> claim)
    : application_(application), underTest_(underTest), claim_(std::move(claim)) {
    StartupProbe& probe = StartupProbe::shared();
    // First, so that a signal during start-up already quits normally once the event loop runs.
    quitSignals_ = new QuitSignals(this);
    // Exit rather than quit: quitting closes the window first, which may ask about a run that would be lost,
    // and a signal may come with no one there to answer.
    connect(quitSignals_, &QuitSignals::quitRequested, &application_, [] { QCoreApplication::exit(0); });
    connect(&application_, &QCoreApplication::aboutToQuit, this, &KeystrelApp::prepareToQuit);
    windowIconSizes_ = std::async(std::launch::async, decodeWindowIconSizes);

    // The interface language is fixed for the whole launch, before any text is made.
    QString settingsSetAside;
    if (underTest_) {
        preferences_ = std::make_shared<InMemoryPreferences>();
    } else {
        auto preferences = std::make_shared<QSettingsPreferences>();
        settingsSetAside = preferences->setAsideFile();
        settingsStore_ = preferences.get();
        preferences_ = std::move(preferences);
    }
    launchLanguage_ = storedInterfaceLanguage(*preferences_);
    std::vector<std::string> desktopLanguages;
    for (const QString& language : QLocale::system().uiLanguages()) {
        desktopLanguages.push_back(language.toStdString());
    }
    InterfaceLanguageSetting::install(application_,
                                      qText(interfaceLanguageInEffect(launchLanguage_, desktopLanguages)));
    interfaceLanguage_ = new InterfaceLanguageSetting(
        *preferences_, launchLanguage_, [this] { relaunch(); }, this);
    probe.mark("language");

    // Read once for every part of start-up that needs a value of it.
    secrets_ = Secrets::read(secretsFile());
    if (const auto& refusal = secrets_.refusal()) {
        qCWarning(shellLog).noquote() << QString::fromStdString(*refusal);
    }
    if (!underTest_) {
        if (auto feed = AppUpdater::feedAddress(secrets_.value("ReleaseFeedURL"))) {
            updater_ = new AppUpdater(*feed, AppSettings::shortVersion(), this);
        }
        startTelemetry();
    }
    // Before any keyboard layout or sound loads.
    setKeyboardFailureSink([](const std::string& context, const std::string& error) {
        Telemetry::shared()->trackError(std::runtime_error(error), context);
    });
    probe.mark("telemetry");

    toasts_ = new AppToasts(this);
    if (settingsStore_ != nullptr) {
        // Told on the writer thread; said on the main one, once.
        settingsStore_->onWriteFailure([this](const QString& file) {
            QMetaObject::invokeMethod(
                this,
                [this, file] {
                    qCCritical(shellLog).noquote()
                        << QStringLiteral(
                               "Writing the settings failed: %1 cannot be written; changes are kept "
                               "until Keystrel quits")
                               .arg(file);
                    toasts_->show(
                        errorToast(tr("Your settings will not be kept"),
                                   tr("Keystrel cannot write %1, so what you change in its settings "
                                      "lasts only until you quit.")
                                       .arg(file)));
                },
                Qt::QueuedConnection);
        });
    }
    if (!settingsSetAside.isEmpty()) {
        qCCritical(shellLog).noquote()
            << QStringLiteral("Reading the settings failed: the file was moved to %1").arg(settingsSetAside);
        toasts_->show(errorToast(tr("Your settings could not be read"),
                                 tr("Keystrel kept the file as %1 and started with its usual settings. Your "
                                    "account is taken back from the keyring where it can be.")
                                     .arg(settingsSetAside)));
    }
    // The kit's fonts register beside the content and the database, which do not draw text.
    auto fonts = std::async(std::launch::async, TextStyles::loadFonts);
    content_ = BuiltInContent::load(
        [](const std::string& sentence) { qCCritical(dataLog).noquote() << qText(sentence); });
    openDatabase();
    addBuiltInTexts();
    probe.mark("database");

    fonts.get();
    QGuiApplication::setFont(TextStyles::font(TextRole::body));
    probe.mark("fonts");

    desktop_ = new DesktopAppearance(Appearance::instance(), this);
    desktop_->start();
    // The reminder's desktop timer, which shows it while Keystrel is closed; a test harness sets none.
    NotificationReminders::Options reminderOptions;
    reminderOptions.defaults = preferences_;
    bool remindsWhileClosed = false;
    if (!underTest_) {
        SystemdReminderTimer::Options timerOptions;
        timerOptions.program = QCoreApplication::applicationFilePath();
        auto desktopTimer = std::make_shared<SystemdReminderTimer>(std::move(timerOptions));
        remindsWhileClosed = desktopTimer->isAvailable();
        reminderOptions.desktopTimer = std::move(desktopTimer);
    }
    reminders_ = std::make_shared<NotificationReminders>(std::move(reminderOptions));
    settings_ = new AppSettings(
        *preferences_, ReminderControl{[this] { reminders_->cancel(); }, [this] { planReminder(); }},
        [this](AppTheme theme) {
            desktop_->setForcedDark(theme == AppTheme::system ? std::nullopt
                                                              : std::optional(theme == AppTheme::dark));
        },
        this);
    settings_->applyTheme();
    notificationAccess_ = new NotificationAccess(
        [this](std::function<void(bool)> answer) {
            reminders_->queryAuthorization(
                [answer = std::move(answer)](NotificationReminders::Authorization status) {
                    answer(status == NotificationReminders::Authorization::authorized);
                });
        },
        NotificationAccess::installedSettings(), NotificationAccess::startDetached, remindsWhileClosed, this);
    makePracticeModel();
    trim_ = new IdleTrim(this);
    connect(practice_, &PracticeModel::historyChanged, trim_, &IdleTrim::soon);
    navigation_ = new AppNavigation(*preferences_, underTest_, this);
    makeLibraryModels();
    usage_ = new UsageTelemetry(preferences_, this);
    checkLanguageRules();
    const Secrets& serviceSecrets = underTest_ ? Secrets{} : secrets_;
    buildAccount(serviceSecrets);
    buildLeaderboard(serviceSecrets);
    buildProfile();
    buildHome();
    notices_ = new NoticesModel(noticesLoader(), systemNow, BackgroundWork{}, this);
    socialLinks_ =
        socialLinkItems(configuredSocialLinks([this](std::string_view key) { return secrets_.value(key); }));
    buildSync(serviceSecrets);
    // After the synchronisers, which pull an album's progress when it is downloaded.
    makeAlbums();
    home_->setAlbums(albums_);
    probe.mark("models");

    if (!underTest_) {
        notices_->waitForAccount();
        notices_->start();
        // The launch task: the account is restored first, then everything syncs, and the announcements
        // that the window asked for before there was an account to ask with load.
        QMetaObject::invokeMethod(
            this,
            [this] {
                account_->start([this] {
                    syncPass_->runAllSyncs();
                    notices_->accountReady();
                    notices_->refreshIfStale();
                });
            },
            Qt::QueuedConnection);
    }
}

KeystrelApp::~KeystrelApp() {
    if (settingsStore_ != nullptr) {
        settingsStore_->onWriteFailure({});
    }
    window_.reset();
    engine_.reset();
    setKeyboardFailureSink({});
}

// Switching reminders on plans the next one from the user's recent speed and streak, read away from the main
// thread; nothing waits for it.
void KeystrelApp::planReminder() {
    std::vector<std::string> preferred;
    for (const QString& language : QLocale::system().uiLanguages()) {
        preferred.push_back(language.toStdString());
    }
    const std::string code = PracticeModel::startLanguageCode(content_.languages, preferred,
                                                              preferences_->stringValue("practice.language"));
    work_.run(
        this,
        [database = database_, code] {
            return std::pair(database->languageProfile(code), database->localUser().currentDaysStreak);
        },
        [this](WorkResult<std::pair<std::optional<LanguageProfile>, std::int64_t>> result) {
            if (!result.succeeded()) {
                qCCritical(shellLog).noquote() << QStringLiteral("Planning the reminder failed: %1")
                                                      .arg(qText(describeFailure(result.error())));
                return;
            }
            const auto& [profile, streak] = result.value();
            reminders_->reschedule(profile ? saturatingInt64(std::nearbyint(profile->recentWpm)) : 0, streak);
        });
}

// The practice model with the key sounds and, when a feedback endpoint is configured, the session rating;
// the page's race list takes its rows in the progress page's form.
void KeystrelApp::makePracticeModel() {
    PracticeServices services;
    services.database = database_;
    services.content = content_;
    services.defaults = preferences_;
    services.reminders = reminders_;
    services.unsavedRuns = unsavedRuns_;
    // A test harness runs without sound and sends no ratings.
    if (!underTest_) {
        services.sounds = std::make_shared<KeySoundPlayer>();
        HTTPSessionRatingSender::Options rating;
        rating.closing = quitting_.get_token();
        services.ratingSender = HTTPSessionRatingSender::fromSecrets(secrets_, rating);
    }
    practice_ = new PracticeModel(std::move(services), this);
    PracticePage::setRaceRows([database = database_](const std::vector<TypingRace>& races) {
        return practiceRaceRowsValue(races, *database);
    });
}

void KeystrelApp::makeLibraryModels() {
    CustomTextsServices texts;
    texts.database = database_;
    texts.practice = practice_;
    texts.setScreen = [this](Screen screen) { navigation_->setScreen(screen); };
    texts.languages = content_.languages;
    texts.defaults = preferences_;
    texts.translate = customTextMessages();
    customTexts_ = new CustomTextsModel(std::move(texts), this);
    customTexts_->setOnChanged([this] { syncPass_->handleLocalChange({}, SyncKind::texts); });
    connect(
        customTexts_, &CustomTextsModel::actionFailed, this,
        [this](const QString& title, const QString& message) { toasts_->show(errorToast(title, message)); });

    ProgressServices progress;
    progress.database = database_;
    progress_ = new ProgressModel(*practice_, std::move(progress), this);
    progress_->setShowPractice([this] { navigation_->setScreen(Screen::practice); });
    connect(
        progress_, &ProgressModel::exportFailed, this,
        [this](const QString& title, const QString& message) { toasts_->show(errorToast(title, message)); });
    connect(progress_, &ProgressModel::historyExported, this,
            [this](const QString& title, const QString& message) {
                toasts_->show(toastOf(ToastKind::success, title, message));
            });
}

void KeystrelApp::startTelemetry() {
    const AppVersionInfo version{AppSettings::shortVersion().toStdString(),
                                 AppSettings::buildVersion().isEmpty()
                                     ? std::nullopt
                                     : std::optional(AppSettings::buildVersion().toStdString())};
    const auto dataFolder = userDataFolder();
    telemetry_ = Telemetry::make(secrets_, preferences_, version, dataFolder);
    Telemetry::setShared(telemetry_);
    telemetry_->start();
    if (dataFolder) {
        crashReporter_ = std::make_unique<CrashReporter>(telemetry_, telemetryFolder(*dataFolder) / "crashed",
                                                         preferences_);
        crashReporter_->reportPreviousCrash();
        crashReporter_->arm();
    }
}

// On a warm start every shipped text is stored already, and building their records is skipped.
void KeystrelApp::addBuiltInTexts() {
    try {
        std::vector<Uuid> ids;
        ids.reserve(content_.texts.size());
        for (const BuiltInText& text : content_.texts) {
            ids.push_back(Uuid{text.id});
        }
        if (database_->hasTexts(ids)) {
            return;
        }
        database_->insertMissingTexts(typingTexts(content_));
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
        toasts_->show(errorToast(
            tr("Your own texts cannot be checked"),
            tr("Keystrel could not read its language rules: %1").arg(QString::fromUtf8(error.what()))));
    }
}

bool KeystrelApp::showMainWindow() {
    // Before the window is made, so that it is mapped with its icon.
    if (windowIconSizes_.valid()) {
        QGuiApplication::setWindowIcon(windowIcon(windowIconSizes_.get()));
    }
    // A plain engine: the application engine's file selector looked for variants ("+name" folders, which
    // the app does not ship) under every file and picture it resolved, through all of the app's resources,
    // a sixteenth of a start.
    engine_ = std::make_unique<QQmlEngine>();
    connect(engine_.get(), &QQmlEngine::quit, &application_, &QCoreApplication::quit, Qt::QueuedConnection);
    connect(engine_.get(), &QQmlEngine::exit, &application_, &QCoreApplication::exit, Qt::QueuedConnection);
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    makeToolTipsPlain(*engine_);
    QQmlComponent component(engine_.get(), QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/Shell/MainWindow.qml")));
    window_.reset(component.createWithInitialProperties({
        {QStringLiteral("navigation"), QVariant::fromValue(navigation_)},
        {QStringLiteral("settings"), QVariant::fromValue(settings_)},
        {QStringLiteral("toasts"), QVariant::fromValue(toasts_)},
        {QStringLiteral("notices"), QVariant::fromValue(notices_)},
        {QStringLiteral("albums"), QVariant::fromValue(albums_)},
        {QStringLiteral("updater"), QVariant::fromValue(updater_)},
        {QStringLiteral("telemetry"), QVariant::fromValue(usage_)},
        {QStringLiteral("socialLinks"), socialLinks_},
        {QStringLiteral("account"), QVariant::fromValue(account_)},
        {QStringLiteral("leaderboard"), QVariant::fromValue(leaderboard_)},
        {QStringLiteral("achievements"), QVariant::fromValue(achievements_)},
        {QStringLiteral("customization"), QVariant::fromValue(customization_)},
        {QStringLiteral("home"), QVariant::fromValue(home_)},
        {QStringLiteral("aboutLinks"), QVariant::fromValue(aboutLinks_)},
        {QStringLiteral("interfaceLanguage"), QVariant::fromValue(interfaceLanguage_)},
        {QStringLiteral("notifications"), QVariant::fromValue(notificationAccess_)},
        {QStringLiteral("practice"), QVariant::fromValue(practice_)},
        {QStringLiteral("customTexts"), QVariant::fromValue(customTexts_)},
        {QStringLiteral("progress"), QVariant::fromValue(progress_)},
        {QStringLiteral("syncStatus"), QVariant::fromValue(syncStatus_)},
    }));
    if (!window_) {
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
    // A second launch or a clicked reminder hands over a token where it has one.
    const auto bringToFront = [window](const QString& activationToken) {
        // Qt's Wayland plugin activates the window with the token in this variable, and clears it.
        if (canBeActivationToken(activationToken.toStdString()) &&
            QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
            qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
        }
        window->show();
        window->raise();
        window->requestActivate();
    };
    const auto openPractice = [this, bringToFront](const QString& activationToken) {
        navigation_->setScreen(Screen::practice);
        bringToFront(activationToken);
    };
    if (claim_) {
        connect(claim_.get(), &InstanceClaim::activationRequested, window, bringToFront);
        connect(claim_.get(), &InstanceClaim::practiceRequested, window, openPractice);
    }
    connect(reminders_.get(), &NotificationReminders::practiceRequested, window, openPractice);
    return true;
}

QQuickWindow* KeystrelApp::mainWindow() const {
    return qobject_cast<QQuickWindow*>(window_.get());
}

void KeystrelApp::prepareToQuit() {
    quitting_.request_stop();
    synchronisers_->stop();
    if (telemetry_ && !telemetryHandedOver_) {
        telemetry_->stop();
        telemetry_->persistPending();
    }
}

void KeystrelApp::relaunch() {
    relaunch(QCoreApplication::applicationFilePath());
}

void KeystrelApp::relaunch(const QString& program) {
    if (telemetry_) {
        telemetry_->stop();
        telemetry_->persistPending();
    }
    if (claim_) {
        claim_->release();
    }
    if (startDetached(program)) {
        telemetryHandedOver_ = true;
        QCoreApplication::quit();
        return;
    }
    qCCritical(shellLog).noquote()
        << QStringLiteral("Starting Keystrel again failed: %1 could not be started").arg(program);
    if (claim_) {
        claim_->reclaim();
    }
    if (telemetry_) {
        telemetry_->start();
    }
    toasts_->show(errorToast(tr("Keystrel could not restart"),
                             tr("Quit Keystrel and start it again to see the new language.")));
}

} // namespace keystrel
