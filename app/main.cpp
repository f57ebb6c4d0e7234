/*
 * Sets up the application's names, control style and fonts, starts the desktop appearance and
 * loads the main QML document. The style has to be chosen before the engine loads any controls.
 */
#include "KeystrelQmlPlugins.h"
#include "app/ui/Appearance.h"
#include "app/ui/DesktopAppearance.h"
#include "app/ui/TextStyles.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Keystrel"));
    QGuiApplication::setOrganizationName(QStringLiteral("Keystrel"));
    // The kit draws its own controls; the Basic style lets it replace every part of them.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    keystrel::TextStyles::loadFonts();
    QGuiApplication::setFont(keystrel::TextStyles::font(keystrel::TextRole::body));

    keystrel::DesktopAppearance desktop(keystrel::Appearance::instance());
    desktop.start();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // load runs before the event loop, when exit would have no effect; the queued call waits for
    // exec and then ends the process with code 1.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/shell/Main.qml")));
    return QGuiApplication::exec();
}
