/*
 * Runs the keyboard preview as a program of its own: the command line options become initial
 * properties of the QML window, and the event loop then runs until the window's program ends.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML module has to be imported by name, or its types are not registered.
Q_IMPORT_QML_PLUGIN(Keystrel_KeyboardPlugin)

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("keyboard-preview"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption language(QStringLiteral("language"),
                                QStringLiteral("Practice language: en, es, de or ar."),
                                QStringLiteral("code"), QStringLiteral("en"));
    QCommandLineOption hands(QStringLiteral("floating-hands"),
                             QStringLiteral("Show the floating hands too."));
    parser.addOption(language);
    parser.addOption(hands);
    parser.process(app);

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("languageCode"), parser.value(language)},
                                 {QStringLiteral("showsFloatingHands"), parser.isSet(hands)}});
    // Connected before the load and queued, because exit does nothing until the event loop runs.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/KeyboardPreview/preview/KeyboardPreview.qml")));
    return QGuiApplication::exec();
}
