#include "ReminderLaunch.h"

#include "InstanceClaim.h"
#include "WaylandActivation.h"
#include "app/practice/session/NotificationReminders.h"
#include "app/practice/session/PracticeLog.h"
#include "app/practice/session/ReminderNotification.h"
#include "app/settings/language/InterfaceLanguageSetting.h"
#include "app/settings/model/InterfaceLanguage.h"
#include "app/support/QSettingsPreferences.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>

namespace keystrel {

namespace {

using namespace std::chrono_literals;

// A notification that stays in the desktop's list can still be clicked; a day later the next one is due.
constexpr auto longestWait = 24h;
// How long a Keystrel started for the click may take to claim its name on the bus.
constexpr auto startWait = 30s;
constexpr int callTimeout = 10'000;

const QString instanceName = QString::fromLatin1(InstanceClaim::busName);

void installLanguage(QCoreApplication& application, const Preferences& preferences) {
    std::vector<std::string> desktopLanguages;
    for (const QString& language : QLocale::system().uiLanguages()) {
        desktopLanguages.push_back(language.toStdString());
    }
    InterfaceLanguageSetting::install(
        application, QString::fromStdString(
                         interfaceLanguageInEffect(storedInterfaceLanguage(preferences), desktopLanguages)));
}

// Asks the Keystrel that owns the name for its practice page, and waits until it has the request.
void askForPractice(const QDBusConnection& bus, const QString& activationToken) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(instanceName, QString::fromLatin1(InstanceClaim::objectPath),
                                       instanceName, QStringLiteral("ActivateAction"));
    QVariantMap platformData;
    if (!activationToken.isEmpty()) {
        platformData.insert(QStringLiteral("activation-token"), activationToken);
    }
    call << QString::fromLatin1(InstanceClaim::practiceAction) << QVariantList{} << platformData;
    const QDBusMessage reply = bus.call(call, QDBus::Block, callTimeout);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCWarning(remindersLog).noquote()
            << QStringLiteral("Opening the practice page failed: %1").arg(reply.errorMessage());
    }
}

// Starts Keystrel, with the token for its window. Under the timer's service its process goes into a scope
// of its own, as a desktop's launcher does, so that it does not end with the service.
bool startKeystrel(const QString& activationToken) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    if (!activationToken.isEmpty()) {
        environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), activationToken);
    }
    QProcess keystrel;
    keystrel.setProcessEnvironment(environment);
    const QString program = QCoreApplication::applicationFilePath();
    const QString systemdRun = QStandardPaths::findExecutable(QStringLiteral("systemd-run"));
    if (environment.contains(QStringLiteral("INVOCATION_ID")) && !systemdRun.isEmpty()) {
        keystrel.setProgram(systemdRun);
        keystrel.setArguments({QStringLiteral("--user"), QStringLiteral("--scope"), QStringLiteral("--quiet"),
                               QStringLiteral("--collect"), QStringLiteral("--"), program});
    } else {
        keystrel.setProgram(program);
    }
    return keystrel.startDetached();
}

// Opens the practice page once the reminder was clicked, then calls `done`.
void openPractice(const QDBusConnection& bus, const QString& token, QObject* context,
                  const std::function<void()>& done) {
    const QString activationToken = canBeActivationToken(token.toStdString()) ? token : QString();
    if (bus.interface()->isServiceRegistered(instanceName)) {
        askForPractice(bus, activationToken);
        done();
        return;
    }
    // The started window takes the focus with the token; the page is asked for once Keystrel is there.
    auto* watcher =
        new QDBusServiceWatcher(instanceName, bus, QDBusServiceWatcher::WatchForRegistration, context);
    QObject::connect(watcher, &QDBusServiceWatcher::serviceRegistered, context, [bus, done] {
        askForPractice(bus, {});
        done();
    });
    QTimer::singleShot(startWait, context, done);
    if (!startKeystrel(activationToken)) {
        qCWarning(remindersLog).noquote()
            << QStringLiteral("Opening the practice page failed: %1 could not be started")
                   .arg(QCoreApplication::applicationFilePath());
        done();
    }
}

} // namespace

int runReminderLaunch(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Keystrel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Keystrel"));
    QSettingsPreferences preferences;
    installLanguage(application, preferences);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCCritical(remindersLog) << "Showing the reminder failed: there is no session bus";
        return 1;
    }
    // A running Keystrel has the reminder armed itself.
    if (bus.interface()->isServiceRegistered(instanceName)) {
        return 0;
    }
    const auto message = NotificationReminders::dueReminder(preferences, systemNow());
    if (!message) {
        return 0;
    }
    ReminderNotification notification(bus);
    int status = 0;
    QObject::connect(&notification, &ReminderNotification::failed, &application,
                     [&status](const QString& error) {
                         qCCritical(remindersLog).noquote()
                             << QStringLiteral("Showing the reminder failed: %1").arg(error);
                         status = 1;
                         QCoreApplication::quit();
                     });
    QObject::connect(&notification, &ReminderNotification::closed, &application, &QCoreApplication::quit);
    QObject::connect(&notification, &ReminderNotification::clicked, &application,
                     [&bus, &application](const QString& token) {
                         openPractice(bus, token, &application, [] { QCoreApplication::quit(); });
                     });
    QTimer::singleShot(longestWait, &application, &QCoreApplication::quit);
    notification.show(*message);
    QCoreApplication::exec();
    return status;
}

} // namespace keystrel
