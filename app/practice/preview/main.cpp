/*
 * Runs the practice page as a program of its own. It sets up the Qt application, reads the command
 * line, opens a database and preferences under the preview's names and hands them to one practice
 * model, which QML receives as an initial property. Language and reminder options act before the
 * model is built, while the ranked dealer is set on the finished model. The model and the sounds
 * are declared before the engine, so the engine is destroyed first and its page never outlives
 * them.
 */
#include "KeystrelQmlPlugins.h"
#include "PreviewRankedDealer.h"
#include "PreviewSounds.h"
#include "app/keyboard/views/KeySoundPlayer.h"
#include "app/practice/session/NotificationReminders.h"
#include "app/practice/session/PracticeModel.h"
#include "app/practice/session/TypingFonts.h"
#include "app/support/QSettingsPreferences.h"
#include "app/ui/Appearance.h"
#include "app/ui/DesktopAppearance.h"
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
    // QSettings derives its default location from the application and organization names, so both
    // are set before the preferences are made.
    QGuiApplication::setApplicationName(QStringLiteral("practice-preview"));
    QGuiApplication::setOrganizationName(QStringLiteral("Keystrel"));
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    TextStyles::loadFonts();
    QGuiApplication::setFont(TextStyles::font(TextRole::body));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Practises the built-in texts through the practice model, with its settings, results and reminder. "
        "Runs and settings are kept apart from Keystrel's own."));
    parser.addHelpOption();
    const QCommandLineOption language(
        QStringLiteral("language"), QStringLiteral("Switch the practice language to en, es, de or ar first."),
        QStringLiteral("code"));
    const QCommandLineOption ranked(
        QStringLiteral("ranked"), QStringLiteral("Offer ranked races, dealt by a stand-in for the service."));
    const QCommandLineOption reminderAfter(
        QStringLiteral("reminder-after"),
        QStringLiteral("Show the practice reminder this many seconds after a "
                       "saved run instead of the next day."),
        QStringLiteral("seconds"));
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Draw in the dark appearance."));
    parser.addOptions({language, ranked, reminderAfter, dark});
    // Ends the program itself after --help or an unknown option, so nothing below runs then.
    parser.process(app);

    Appearance* appearance = Appearance::instance();
    DesktopAppearance desktop(appearance);
    if (parser.isSet(dark)) {
        appearance->setDark(true);
    } else {
        desktop.start();
    }
    TypingFonts::registerBundledFonts();

    BuiltInContent content =
        BuiltInContent::load([](const std::string& sentence) { qWarning().noquote() << sentence.c_str(); });
    auto database = AppDatabase::openOrFallBack("practice-preview");
    // A failure here is only logged, and the preview goes on with the texts the database already
    // holds.
    try {
        database->insertMissingTexts(typingTexts(content));
    } catch (const std::exception& error) {
        qWarning().noquote() << "Adding the built-in texts failed:" << error.what();
    }

    auto preferences = std::make_shared<QSettingsPreferences>();
    // Stored before the model is built, because its constructor reads this key. The choice stays
    // for later starts; a code that is not among the built-in languages is passed over there.
    if (parser.isSet(language)) {
        preferences->setValue("practice.language", parser.value(language).toStdString());
    }
    NotificationReminders::Options reminderOptions;
    reminderOptions.defaults = preferences;
    if (parser.isSet(reminderAfter)) {
        // Fractions of a second count: 1.5 gives 1500 ms.
        reminderOptions.delay =
            std::chrono::milliseconds(qRound64(parser.value(reminderAfter).toDouble() * 1000));
    }
    auto reminders = std::make_shared<NotificationReminders>(std::move(reminderOptions));
    auto sounds = std::make_shared<KeySoundPlayer>();

    PracticeServices services;
    services.database = database;
    services.content = content;
    services.defaults = preferences;
    services.reminders = reminders;
    services.sounds = sounds;
    PracticeModel practice(std::move(services));
    if (parser.isSet(ranked)) {
        practice.setRankedDealer(std::make_shared<PreviewRankedDealer>(content));
        practice.setCanRace(true);
    }
    PreviewSounds keySounds(sounds);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("practice"), QVariant::fromValue(&practice)},
                                 {QStringLiteral("keySounds"), QVariant::fromValue(&keySounds)}});
    // Loading from qrc can fail before exec() has started the event loop, where exit() would have
    // no effect. The queued connection delays the call until the loop runs.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/PracticePreview/preview/PracticePreview.qml")));
    return QGuiApplication::exec();
}
