/*
 * Starts the program, trying the short ways out first: an answered command line, a reminder
 * launch, then an instance already running. Only after these does it build KeystrelApp, show the
 * window and enter the event loop.
 */
#include "KeystrelQmlPlugins.h"
#include "app/shell/start/CommandLine.h"
#include "app/shell/start/InstanceClaim.h"
#include "app/shell/start/KeystrelApp.h"
#include "app/shell/start/ReminderLaunch.h"
#include "app/shell/start/StartupProbe.h"
#include "app/support/SceneBackend.h"

#include <QGuiApplication>
#include <QQuickStyle>

int main(int argc, char* argv[]) {
    // An exit code of 0 counts as answered too, since the test is whether a value is present.
    if (const auto answered = keystrel::answerCommandLine(argc, argv)) {
        return *answered;
    }
    if (keystrel::isReminderLaunch(argc, argv)) {
        return keystrel::runReminderLaunch(argc, argv);
    }
    keystrel::StartupProbe::shared().mark("main");
    keystrel::chooseSceneBackend();
    QGuiApplication application(argc, argv);
    // A default-built QSettings, as in AppSettings, finds its store by these names, so they are
    // set before KeystrelApp is made.
    QGuiApplication::setApplicationName(QStringLiteral("Keystrel"));
    QGuiApplication::setOrganizationName(QStringLiteral("Keystrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.keystrel.Keystrel"));
    // The kit draws its own controls; the Basic style lets it replace every part of them.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    keystrel::StartupProbe::shared().mark("application");

    const bool underTest = keystrel::KeystrelApp::isUnderTest();
    std::unique_ptr<keystrel::InstanceClaim> claim;
    if (!underTest) {
        claim = keystrel::InstanceClaim::claim();
        if (!claim) {
            qInfo("Keystrel is already running.");
            return 0;
        }
    }
    // The claim moves into the app object; under test it is null.
    keystrel::KeystrelApp keystrel(application, underTest, std::move(claim));
    if (!keystrel.showMainWindow()) {
        return 1;
    }
    return QGuiApplication::exec();
}
