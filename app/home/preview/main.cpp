// home-preview: the home page alone over runs typed for it in a database of its own, kept in memory, with
// the service's extras and notices answered at once by a stand-in.

#include "KeystrelQmlPlugins.h"
#include "PreviewService.h"
#include "app/home/screen/HomeModel.h"
#include "app/home/screen/HomeTexts.h"
#include "app/notices/session/NoticesModel.h"
#include "app/practice/session/PracticeModel.h"
#include "app/progress/preview/PreviewRuns.h"
#include "app/settings/language/InterfaceLanguageSetting.h"
#include "app/ui/Appearance.h"
#include "app/ui/TextStyles.h"
#include "data/builtin/BuiltInTexts.h"
#include "texts/BuiltInContent.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

using namespace keystrel;

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("home-preview"));
    QGuiApplication::setOrganizationName(QStringLiteral("Keystrel"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the home page over runs typed for it."));
    parser.addHelpOption();
    const QCommandLineOption runs(QStringLiteral("runs"),
                                  QStringLiteral("How many runs to store (default 160; 0 for a new user)."),
                                  QStringLiteral("count"), QStringLiteral("160"));
    const QCommandLineOption offline(QStringLiteral("offline"), QStringLiteral("Without the service."));
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Draw in the dark appearance."));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The window's size, WIDTHxHEIGHT."),
                                  QStringLiteral("size"), QStringLiteral("1110x840"));
    parser.addOptions({runs, offline, dark, size});
    // Ends the program itself for the help option or an unknown option, before any data is set up.
    parser.process(app);

    InterfaceLanguageSetting::install(app, QStringLiteral("en"));
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // The fonts are loaded before the application's font is taken from the body style below.
    TextStyles::loadFonts();
    QGuiApplication::setFont(TextStyles::font(TextRole::body));
    Appearance::instance()->setDark(parser.isSet(dark));

    BuiltInContent content =
        BuiltInContent::load([](const std::string& sentence) { qWarning().noquote() << sentence.c_str(); });
    auto database = AppDatabase::inMemory(systemNow);
    // A failure here is only logged: the page still opens, over whatever was stored before it.
    try {
        database->insertMissingTexts(typingTexts(content));
        // A value that is not a number converts to 0, which gives the page of a new user.
        storePreviewRuns(*database, "en", parser.value(runs).toInt(), systemNow());
    } catch (const std::exception& error) {
        qWarning().noquote() << "Storing the preview's runs failed:" << error.what();
    }

    auto preferences = std::make_shared<InMemoryPreferences>();
    // The same language code as that of the stored runs. The practice model and the home model
    // share this one preferences object.
    preferences->setValue("practice.language", std::string("en"));
    PracticeServices practiceServices;
    practiceServices.database = database;
    practiceServices.content = content;
    practiceServices.defaults = preferences;
    PracticeModel practice(std::move(practiceServices));

    auto service = std::make_shared<PreviewService>();
    HomeServices services;
    services.database = database;
    services.defaults = preferences;
    // There is no other screen to open in this program, so a request for one is written to the
    // log.
    services.showScreen = [](Screen screen) {
        qInfo().noquote() << "The" << screenName(screen).data() << "screen would show now.";
    };
    services.interfaceLocale = QLocale().name().toStdString();
    services.locale = interfaceHomeLocale();
    services.firstWeekday = systemFirstWeekday();
    HomeModel home(std::move(services));
    // From here on the home model takes its language and training options from the practice model.
    home.setPractice(&practice);
    home.setLoader(service);
    home.setOnlineAvailable(!parser.isSet(offline));
    // Offline is expressed in two ways: the notices get no service at all, while the home model
    // keeps its loader and is told that it is not available.
    NoticesModel notices(parser.isSet(offline) ? nullptr : service, systemNow);
    notices.loadAlerts();

    // Declared after the models so that it is destroyed first: the QML objects go away while the
    // models they point to still exist.
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // "1110x840" splits into 1110 and 840. A missing or unreadable part converts to 0.
    const QStringList sides = parser.value(size).split(QLatin1Char('x'));
    // Initial properties are applied while the root object is created, so they must be set before
    // the load. The models are passed as plain pointers and stay owned by this function.
    engine.setInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&home)},
                                 {QStringLiteral("notices"), QVariant::fromValue(&notices)},
                                 {QStringLiteral("width"), sides.value(0).toInt()},
                                 {QStringLiteral("height"), sides.value(1).toInt()}});
    // The load below runs before the event loop starts, when a direct call to exit would have no
    // effect. The queued connection delivers the failure once the loop is running, so the program
    // ends with code 1 instead of waiting without a window.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/HomePreview/preview/HomePreview.qml")));
    return QGuiApplication::exec();
}
