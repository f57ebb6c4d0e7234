/*
 * Opens the progress page in a window of its own over generated runs. The command line picks the
 * run count, languages, appearance and size; then the look is set up, an in-memory database is
 * filled, and the practice and progress models are built on it. The QML page receives the progress
 * model as an initial property, and the page's export messages go to the log. Declaration order
 * matters, since later objects refer to earlier ones and are destroyed before them.
 */
#include "KeystrelQmlPlugins.h"
#include "PreviewRuns.h"
#include "app/practice/session/PracticeModel.h"
#include "app/progress/views/ProgressModel.h"
#include "app/settings/language/InterfaceLanguageSetting.h"
#include "app/ui/Appearance.h"
#include "app/ui/TextStyles.h"
#include "data/builtin/BuiltInTexts.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtDebug>

using namespace keystrel;

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("progress-preview"));
    QGuiApplication::setOrganizationName(QStringLiteral("Keystrel"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Shows the progress page over runs typed for it in a database of its own, kept in memory."));
    parser.addHelpOption();
    const QCommandLineOption runs(QStringLiteral("runs"),
                                  QStringLiteral("How many runs to store (default 160; 0 for a new user)."),
                                  QStringLiteral("count"), QStringLiteral("160"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("The practice language: en, es, de or ar."),
                                      QStringLiteral("code"), QStringLiteral("en"));
    const QCommandLineOption interface(QStringLiteral("interface"),
                                       QStringLiteral("The interface language: en, de, es or ar."),
                                       QStringLiteral("code"), QStringLiteral("en"));
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Draw in the dark appearance."));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The window's size, WIDTHxHEIGHT."),
                                  QStringLiteral("size"), QStringLiteral("1110x840"));
    parser.addOptions({runs, language, interface, dark, size});
    // Ends the program itself for the help option or an unknown option, so the code below sees
    // parsed options.
    parser.process(app);

    InterfaceLanguageSetting::install(app, parser.value(interface));
    // Qt Quick Controls fixes its style when the first QML that imports it loads, so this has to
    // come before the engine loads the page.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    TextStyles::loadFonts();
    // Set after loadFonts, so that the application's own fonts are registered when the body font
    // is looked up.
    QGuiApplication::setFont(TextStyles::font(TextRole::body));
    Appearance::instance()->setDark(parser.isSet(dark));

    BuiltInContent content =
        BuiltInContent::load([](const std::string& sentence) { qWarning().noquote() << sentence.c_str(); });
    auto database = AppDatabase::inMemory(systemNow);
    const std::string code = parser.value(language).toStdString();
    // A failure here is logged and the window still opens, with whatever was stored before it. A
    // run count that is not a number reads as 0 and stores no runs.
    try {
        database->insertMissingTexts(typingTexts(content));
        storePreviewRuns(*database, code, parser.value(runs).toInt(), systemNow());
    } catch (const std::exception& error) {
        qWarning().noquote() << "Storing the preview's runs failed:" << error.what();
    }

    auto preferences = std::make_shared<InMemoryPreferences>();
    // The same code labels the stored runs, and it is written before the practice model receives
    // the preferences.
    preferences->setValue("practice.language", code);
    PracticeServices services;
    services.database = database;
    services.content = content;
    services.defaults = preferences;
    PracticeModel practice(std::move(services));

    ProgressServices progressServices;
    progressServices.database = database;
    // The progress model keeps a reference to the practice model, which must therefore outlive it.
    ProgressModel progress(practice, std::move(progressServices));
    progress.setShowPractice([] { qInfo().noquote() << "The practice screen would show the drill now."; });
    QObject::connect(&progress, &ProgressModel::exportFailed,
                     [](const QString& title, const QString& message) {
                         qWarning().noquote() << title + QStringLiteral(": ") + message;
                     });
    QObject::connect(&progress, &ProgressModel::historyExported,
                     [](const QString& title, const QString& message) {
                         qInfo().noquote() << title + QStringLiteral(": ") + message;
                     });

    // Declared after the model so that it is destroyed first, and the page does not outlive the
    // object it is bound to.
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // "1110x840" splits into 1110 and 840; a missing or unreadable side becomes 0.
    const QStringList sides = parser.value(size).split(QLatin1Char('x'));
    engine.setInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&progress)},
                                 {QStringLiteral("width"), sides.value(0).toInt()},
                                 {QStringLiteral("height"), sides.value(1).toInt()}});
    // Connected before load, which can fail at once. The queued call waits for the event loop,
    // because an exit requested before exec starts would have no effect.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/ProgressPreview/preview/ProgressPreview.qml")));
    return QGuiApplication::exec();
}
