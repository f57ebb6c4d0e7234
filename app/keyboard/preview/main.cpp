#include "KeystrelQmlPlugins.h"
#include "app/ui/Appearance.h"
#include "app/ui/DesktopAppearance.h"
#include "app/ui/TextStyles.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("keyboard-preview"));
    keystrel::TextStyles::loadFonts();
    QGuiApplication::setFont(keystrel::TextStyles::font(keystrel::TextRole::body));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption language(QStringLiteral("language"),
                                QStringLiteral("Practice language: en, es, de or ar."),
                                QStringLiteral("code"), QStringLiteral("en"));
    QCommandLineOption hands(QStringLiteral("floating-hands"),
                             QStringLiteral("Show the floating hands too."));
    QCommandLineOption dark(QStringLiteral("dark"),
                            QStringLiteral("Draw in the dark appearance instead of the desktop's."));
    QCommandLineOption highContrast(
        QStringLiteral("high-contrast"),
        QStringLiteral("Draw in a high-contrast appearance instead of the desktop's."));
    parser.addOption(language);
    parser.addOption(hands);
    parser.addOption(dark);
    parser.addOption(highContrast);
    parser.process(app);

    keystrel::Appearance* appearance = keystrel::Appearance::instance();
    keystrel::DesktopAppearance desktop(appearance);
    if (parser.isSet(dark) || parser.isSet(highContrast)) {
        appearance->setDark(parser.isSet(dark));
        appearance->setHighContrast(parser.isSet(highContrast));
    } else {
        desktop.start();
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("languageCode"), parser.value(language)},
                                 {QStringLiteral("showsFloatingHands"), parser.isSet(hands)}});
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/KeyboardPreview/preview/KeyboardPreview.qml")));
    return QGuiApplication::exec();
}
