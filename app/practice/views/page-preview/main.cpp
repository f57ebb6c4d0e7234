/*
 * Starts a window with the practice page alone, running on a real practice model. Command-line
 * options settle the language, the text, the finger guidance, the appearance and the motion
 * setting. The database, the texts, the preferences and the sounds are gathered into one services
 * value, which the model takes over. The model then reaches the QML root as its initial property
 * `practice`, so it has to be ready before the engine loads.
 */
#include "KeystrelQmlPlugins.h"
#include "app/keyboard/views/KeySoundPlayer.h"
#include "app/practice/session/PracticeModel.h"
#include "app/practice/session/TypingFonts.h"
#include "app/practice/views/page/PracticePage.h"
#include "app/progress/views/ProgressValues.h"
#include "app/support/SceneBackend.h"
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

// The practice page as the main window shows it, over the real practice model and an in-memory database
// of the built-in texts, or of one text given on the command line: for typing a known text under Xvfb
// and for looking at the page without the rest of the window.
int main(int argc, char* argv[]) {
    // The scene-graph backend the application itself would choose on this machine.
    chooseSceneBackend();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("practice-page-preview"));
    QGuiApplication::setOrganizationName(QStringLiteral("Keystrel"));
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded; later
    // calls have no effect.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // Fonts are loaded first, so that the application font set on the next line can resolve to one
    // of them.
    TextStyles::loadFonts();
    QGuiApplication::setFont(TextStyles::font(TextRole::body));
    TypingFonts::registerBundledFonts();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the practice page over the practice model."));
    parser.addHelpOption();
    QCommandLineOption language(QStringLiteral("language"),
                                QStringLiteral("Practice language: en, es, de or ar."),
                                QStringLiteral("code"), QStringLiteral("en"));
    QCommandLineOption text(QStringLiteral("text"), QStringLiteral("The one text to practise."),
                            QStringLiteral("text"));
    QCommandLineOption guidance(QStringLiteral("guidance"),
                                QStringLiteral("full, fingersOnly, keyboardAndHands, keyboardOnly or off."),
                                QStringLiteral("guidance"), QStringLiteral("full"));
    // Used only together with `--text`; built-in texts ignore it.
    QCommandLineOption limit(QStringLiteral("time-limit"),
                             QStringLiteral("Seconds allowed for the given text."), QStringLiteral("seconds"),
                             QStringLiteral("600"));
    QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Draw in the dark appearance."));
    QCommandLineOption reduceMotion(QStringLiteral("reduce-motion"),
                                    QStringLiteral("Show every change at once."));
    for (const auto* option : {&language, &text, &guidance, &limit, &dark, &reduceMotion}) {
        parser.addOption(*option);
    }
    // Ends the process by itself on `--help` or on an unknown option, so the code below sees only
    // arguments that parsed.
    parser.process(app);

    auto* appearance = Appearance::instance();
    DesktopAppearance desktop(appearance);
    if (parser.isSet(dark)) {
        appearance->setDark(true);
    } else {
        desktop.start();
    }
    appearance->setReducesAppMotion(parser.isSet(reduceMotion));

    const std::string code = parser.value(language).toStdString();
    BuiltInContent content =
        BuiltInContent::load([](const std::string& sentence) { qWarning().noquote() << sentence.c_str(); });
    auto database = AppDatabase::inMemory(systemNow);
    std::optional<TypingText> pinned;
    // A given text becomes the only one in the database and is kept in `pinned`, to be started
    // once the model exists.
    if (parser.isSet(text)) {
        pinned = TypingText(Uuid::random(), "Preview", "Keystrel", parser.value(text).toStdString(), code, {},
                            {}, parser.value(limit).toLongLong(), false, false, std::nullopt, 0, false,
                            systemNow(), false, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                            std::nullopt, std::nullopt, false);
        database->insertMissingTexts({*pinned});
    } else {
        database->insertMissingTexts(typingTexts(content));
    }
    auto preferences = std::make_shared<InMemoryPreferences>();
    // Written before the model is built, since the model receives these preferences with its
    // services.
    preferences->setValue("practice.language", code);

    PracticeServices services;
    services.database = database;
    services.content = content;
    services.defaults = preferences;
    services.sounds = std::make_shared<KeySoundPlayer>();
    // The page gets its race rows through this function and shows none without it, so it is set
    // before the engine creates a page.
    PracticePage::setRaceRows(
        [database](const std::vector<TypingRace>& races) { return practiceRaceRowsValue(races, *database); });
    // The services are moved into the model; `services` must not be read after this line, while
    // `database` stays usable here.
    PracticeModel practice(std::move(services));
    Racer you;
    you.name = "You";
    practice.setTypist(you);
    // Changes one field of the current style and hands the whole back, so the other settings keep
    // their values. A guidance word that isn't recognized counts as full.
    auto style = practice.textStyle();
    style.guidance =
        fingerGuidanceFromRawValue(parser.value(guidance).toStdString()).value_or(FingerGuidance::full);
    practice.setTextStyle(style);
    if (pinned) {
        practice.beginText(*pinned);
    }

    // Declared after `practice`, so it is destroyed first and the QML objects go before the model
    // they point to.
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("practice"), QVariant::fromValue(&practice)}});
    // Queued, because `load` runs before the event loop does and an exit requested at that time
    // would be lost. A page that fails to load thus ends the program with code 1.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/PracticePagePreview/PracticePagePreview.qml")));
    return QGuiApplication::exec();
}
