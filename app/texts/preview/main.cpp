/*
 * Shows the page of custom texts in a window of its own, over an in-memory database. It fills the
 * database with the built-in texts and, unless told otherwise, with samples; it then builds the
 * practice model and, on top of it, the texts model that QML receives. Both models share one
 * database and one preferences object. The search and editor options act on the texts model only
 * once the window has loaded, and the event loop starts last.
 */
#include "KeystrelQmlPlugins.h"
#include "app/practice/session/PracticeModel.h"
#include "app/texts/library/CustomTextMessages.h"
#include "app/texts/library/CustomTextsModel.h"
#include "app/ui/Appearance.h"
#include "app/ui/DesktopAppearance.h"
#include "app/ui/TextStyles.h"
#include "data/builtin/BuiltInTexts.h"
#include "texts/CustomTextValidator.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <variant>

namespace {

using namespace keystrel;
using namespace std::chrono_literals;

// One text to store. The runs are speeds from the oldest to the newest, and age is how far before
// the present the text is dated.
struct SampleText {
    const char* language;
    const char* title;
    const char* content;
    std::vector<float> runs;
    bool highlighted;
    std::chrono::hours age;
};

// Between them the samples cover texts with no run, one run and several, highlighted or not, in a
// left-to-right and a right-to-left script, with ages from hours to weeks.
const std::vector<SampleText> samples{
    {"en",
     "Morning pages",
     "Write three pages every morning, by hand, about whatever crosses your mind. Nobody reads them, not "
     "even "
     "you, and that is the point: the pages clear the way for the day's real work.",
     {48.4F, 52.5F, 61.2F},
     true,
     30h},
    {"en",
     "Recipe: lentil soup",
     "Soften an onion, two carrots and a stick of celery in olive oil. Add a cup of red lentils, a tin of "
     "tomatoes and a litre of stock, then simmer for twenty minutes and season with cumin and lemon.",
     {},
     false,
     24h * 16},
    {"en",
     "Café notes",
     "The café on the corner opens at seven; the espresso is strong and the croissants are gone by nine.",
     {72.5F},
     false,
     3h},
    {"ar",
     "رسالة قصيرة",
     "صباح الخير يا صديقي، أتمنى أن تكون بخير. سأزورك غدا بعد العمل إن شاء الله، ونشرب القهوة معا كما في "
     "الأيام الخوالي.",
     {31.6F, 35.2F},
     true,
     24h * 3},
    {"ar",
     "حكمة",
     "من جد وجد ومن زرع حصد، والصبر مفتاح الفرج. العلم في الصغر كالنقش على الحجر.",
     {},
     false,
     24h * 40},
};

// Stores the sample texts with their runs, the newest run last.
void addSamples(const AppDatabase& database, const TextPipeline& pipeline) {
    // Samples go through the same preparation as the validator gives any text, so the sectors,
    // important words and allowed time stored with them come from the pipeline.
    for (const SampleText& sample : samples) {
        auto prepared = CustomTextValidator::prepare(sample.title, sample.content, sample.language, pipeline);
        // The result holds either a prepared text or something else, for which get_if gives null.
        // qFatal ends the program, so text can be dereferenced below.
        const auto* text = std::get_if<PreparedCustomText>(&prepared);
        if (text == nullptr) {
            qFatal("The sample text \"%s\" does not pass its checks", sample.title);
        }
        const TypingText stored =
            database.addCustomText({text->title, text->text, text->languageCode, text->sectors,
                                    text->importantWords, text->allowedTimeInSeconds});
        // addCustomText is given neither an age nor a highlight, so both are written over the
        // stored row. The runs go into the same write and count back from the same now.
        database.write([&](Connection& db, Date now) {
            db.run("UPDATE typingText SET createdAt = ?, isHighlighted = ? WHERE id = ?",
                   now - std::chrono::duration_cast<std::chrono::milliseconds>(sample.age),
                   sample.highlighted, stored.id);
            for (size_t index = 0; index < sample.runs.size(); ++index) {
                TypingRace run;
                run.id = Uuid::random();
                run.typingTextId = stored.id;
                run.userId = database.userID();
                run.languageCode = stored.languageCode;
                // Each run carries its own copy of the title, content and language, taken from the
                // stored text rather than from the sample.
                run.textTitle = stored.title;
                run.textContent = stored.text;
                // Spaces the runs an hour apart, ending an hour ago: with three speeds, index 0 is
                // dated 3 hours back and index 2 is dated 1 hour back. The index stays below the
                // size, so the unsigned subtraction gives at least 1.
                run.createdAt = now - std::chrono::hours(static_cast<int>(sample.runs.size() - index));
                run.finishedAt = run.createdAt;
                run.wpm = sample.runs[index];
                insertRecord(db, run);
            }
        });
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("my-texts-preview"));
    // The fonts need the application object, and they are loaded before the body font becomes the
    // default.
    TextStyles::loadFonts();
    QGuiApplication::setFont(TextStyles::font(TextRole::body));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Practice language: en, es, de or ar."),
                                      QStringLiteral("code"), QStringLiteral("en"));
    const QCommandLineOption empty(QStringLiteral("empty"),
                                   QStringLiteral("Start without texts of your own."));
    const QCommandLineOption editor(QStringLiteral("editor"),
                                    QStringLiteral("Open the editor with a draft of this content."),
                                    QStringLiteral("content"));
    const QCommandLineOption search(QStringLiteral("search"), QStringLiteral("Start with this search."),
                                    QStringLiteral("text"));
    const QCommandLineOption dark(QStringLiteral("dark"),
                                  QStringLiteral("Draw in the dark appearance instead of the desktop's."));
    parser.addOptions({language, empty, editor, search, dark});
    // Ends the process by itself for the help option or an unknown one, so nothing below runs
    // then.
    parser.process(app);

    Appearance* appearance = Appearance::instance();
    DesktopAppearance desktop(appearance);
    // With the dark option the desktop reader is not started, so the desktop's own setting does
    // not replace the forced one.
    if (parser.isSet(dark)) {
        appearance->setDark(true);
    } else {
        desktop.start();
    }

    const BuiltInContent content = BuiltInContent::load();
    const auto database = AppDatabase::inMemory(systemNow);
    database->insertMissingTexts(typingTexts(content));
    if (!parser.isSet(empty)) {
        addSamples(*database, TextPipeline::shared());
    }

    const auto defaults = std::make_shared<InMemoryPreferences>();
    // Set before the practice model is built, so that the model finds the chosen language in its
    // preferences. The option's value is passed on unchecked.
    defaults->setValue("practice.language", parser.value(language).toStdString());
    PracticeServices practiceServices;
    practiceServices.database = database;
    // A copy, since content is const; its languages are needed again for the texts model below.
    practiceServices.content = content;
    practiceServices.defaults = defaults;
    PracticeModel practice(std::move(practiceServices));

    // The preview has no other screens: it names the one the model asks for.
    QPointer<QObject> window;
    CustomTextsServices services;
    services.database = database;
    services.practice = &practice;
    // Captures window by reference because the model is built before the window exists. A call
    // that comes before loading, or after the window is gone, finds it null and does nothing.
    services.setScreen = [&window](Screen screen) {
        if (window) {
            window->setProperty("screen",
                                QString::fromUtf8(screenName(screen).data(),
                                                  static_cast<qsizetype>(screenName(screen).size())));
        }
    };
    services.languages = content.languages;
    services.defaults = defaults;
    services.translate = customTextMessages();
    CustomTextsModel model(std::move(services));

    // Declared after the models, so it is destroyed before them and its QML objects do not outlive
    // the model they use.
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Has to come before load, so that the root object has its model from the moment it is
    // created.
    engine.setInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}});
    // QCoreApplication::exit has no effect until the event loop runs, so the call is queued. A
    // load that fails at once is caught by the null check below.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/TextsPreview/preview/TextsPreview.qml")));
    // value(0) gives null for an empty list, where indexing would be out of range.
    window = engine.rootObjects().value(0);
    if (window == nullptr) {
        return 1;
    }
    if (parser.isSet(search)) {
        model.setSearchText(parser.value(search));
    }
    if (parser.isSet(editor)) {
        // The blank draft takes the language the practice model settled on, not the raw option
        // value.
        auto draft = CustomTextDraft::blank(practice.language().code);
        draft.content = parser.value(editor).toStdString();
        model.setDraft(draft);
    }
    return QGuiApplication::exec();
}
