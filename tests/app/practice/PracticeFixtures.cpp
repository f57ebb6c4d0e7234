/*
 * Brings a real practice model into a named state by playing the steps a user would take: typing,
 * correcting, switching mode, opening an album step. Each model gets its own Run, holding the
 * clock, held work, scheduler, dealer and database that it depends on. Nothing moves by itself:
 * typing advances the clock, the scheduler is advanced for timers, and settle() lets background
 * work and events through. The order of these calls decides which state is reached, and finished
 * runs are kept so that the models stay valid for QML.
 */
#include "PracticeFixtures.h"

#include "app/practice/session/PracticeModel.h"
#include "practice/PracticeTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QQmlEngine>
#include <QtQml/qqml.h>

namespace keystrel {

using testing::HeldWork;
using testing::ManualScheduling;
using testing::ScriptedDealer;
using namespace std::chrono_literals;

namespace {

const std::string harbour =
    "The storm came in faster than anyone expected. By evening the waves were breaking "
    "over the harbour wall.";

// The harbour text in each language the page is tried in, with the language's name.
struct Translation {
    std::string code;
    std::string name;
    std::string body;
};
const std::vector<Translation> translations{
    {"en", "English", harbour},
    {"de", "Deutsch",
     "Der Sturm kam schneller als erwartet. Am Abend brachen die Wellen über die Hafenmauer."},
    {"es", "Español",
     "La tormenta llegó antes de lo esperado. Al anochecer las olas rompían sobre el muro del puerto."},
    {"ar", "العربية", "جاءت العاصفة أسرع مما توقع أحد. وفي المساء كانت الأمواج تتكسر فوق جدار الميناء."},
};

// An unknown code falls back to the first entry, English. The reference points into a constant at
// namespace scope, so it stays good for callers that hold on to it.
const Translation& translation(const QString& code) {
    for (const auto& entry : translations) {
        if (entry.code == code.toStdString()) {
            return entry;
        }
    }
    return translations.front();
}

// A database in memory that stands in for a file that cannot be opened: a folder where the file belongs.
std::shared_ptr<AppDatabase> unopenableDatabase() {
    // The random name keeps this folder clear of a real database and of other fixtures. SQLite
    // cannot open a directory as a database file, which forces the fallback.
    const std::string name = "practice-fixture-" + Uuid::random().text();
    std::filesystem::create_directories(AppDatabase::folder() / (name + ".sqlite"));
    return AppDatabase::openOrFallBack(name);
}

// Each call makes a new id, even for the same title and body. The "unsaved" state relies on this:
// its text looks like the stored one but is unknown to the database.
TypingText text(const std::string& title, const std::string& body, int64_t allowedSeconds = 600,
                const std::string& languageCode = "en") {
    return TypingText(Uuid::random(), title, "Mara Lind", body, languageCode, {20, 60}, {}, allowedSeconds,
                      false, false, std::nullopt, 0, false, systemNow(), false, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
}

RankedSession dealtRace() {
    RankedSession session;
    session.text.id = Uuid::random();
    session.text.title = "Night Train";
    session.text.text = "The night train left on time and the city lights faded behind the hills.";
    session.text.languageCode = "en";
    session.text.timeInSeconds = 60;
    BestRun best;
    // Made whole rather than member by member: GCC 12 takes the short country code's assignment for a
    // read of the empty string it replaces.
    best.racer = BestRun::Racer{std::nullopt, "Ana Pereira", "pt", std::nullopt, 61.5F, std::nullopt};
    best.wpm = 61.5F;
    // The opponent's keystrokes, evenly spaced: the first at 2,000,000 ticks, the second at
    // 4,000,000, and so on. The 72 characters end at 144,000,000, which becomes the total. Cutting
    // byte by byte works because the text is plain ASCII.
    int64_t ticks = 0;
    for (size_t index = 0; index < session.text.text.size(); ++index) {
        best.operations.push_back(
            {session.text.text.substr(index, 1), static_cast<int64_t>(index), 0, ticks += 2'000'000, false});
    }
    best.totalTicks = ticks;
    session.best = std::move(best);
    return session;
}

} // namespace

// One model with everything it runs on. The order of the members matters: the scheduler is built
// from the clock, and the model comes last so that it is destroyed first, while the clock it has a
// plain pointer to still exists.
struct PracticeFixtures::Run {
    ManualTypingClock clock{1'000'000'000};
    std::shared_ptr<HeldWork> work = std::make_shared<HeldWork>();
    std::shared_ptr<ManualScheduling> scheduler = std::make_shared<ManualScheduling>(clock);
    std::shared_ptr<ScriptedDealer> dealer = std::make_shared<ScriptedDealer>();
    std::shared_ptr<AppDatabase> database;
    std::unique_ptr<PracticeModel> model;

    Run(const std::vector<TypingText>& texts, PracticeOptions options, const Translation& language,
        std::shared_ptr<AppDatabase> opened)
        : database(std::move(opened)) {
        // The texts go in before the model is made, so that its first pick finds them. With an
        // empty list the model has nothing to offer, which is the "empty" state.
        database->insertMissingTexts(texts);
        auto defaults = std::make_shared<InMemoryPreferences>();
        PracticeServices services;
        services.database = database;
        services.content.languages = {{language.code, language.name}};
        services.defaults = defaults;
        services.clock = &clock;
        services.lightsTiming = {1000ms, [] { return 1500ms; }};
        services.interfaceLocale = "en_US";
        services.preferredLanguages = {language.code};
        // Loading and saving share one queue, so a single release in settle() lets both through.
        services.work = BackgroundWork(work);
        services.saving = BackgroundWork(work);
        services.scheduler = scheduler;
        model = std::make_unique<PracticeModel>(std::move(services));
        model->setRankedDealer(dealer);
        model->setTypist(Racer{"Sam Typist", "gb", std::nullopt, 48, std::nullopt});
        model->applyOptions(options);
        // Finishes the work started so far, so a new Run is ready to be typed into.
        settle();
    }

    void settle() {
        // Work first, then events: what the released work posts to this thread is handled in the
        // same call.
        work->release();
        QCoreApplication::processEvents();
    }

    // Types after what the box holds, `step` apart.
    void type(const std::string& typed, std::chrono::milliseconds step = 180ms) {
        // Starts from what is already in the box, so successive calls continue one text. What
        // handleInput returns becomes the base for the next key, which keeps any change the model
        // makes to the input. Going by code points avoids sending half a surrogate pair.
        QString box = model->boxValue();
        for (const char32_t scalar : QString::fromStdString(typed).toUcs4()) {
            box = model->handleInput(box + QString::fromUcs4(&scalar, 1));
            // The clock moves after each key, so the first lands at the present moment. The 21
            // characters of "The storm came in fas" take 3.78 seconds at 180 ms, well inside the
            // 20 seconds the text allows.
            clock.advance(step.count() * TimeSpan::ticksPerMillisecond);
        }
        settle();
    }

    void backspace() {
        QString box = model->boxValue();
        box.chop(1);
        model->handleInput(box);
    }

    // Stores an album of twelve steps, numbered from 1, and opens the first step of its run.
    // `minimumWpm` decides how hard the steps are to pass.
    void keepAlbum(int64_t minimumWpm) {
        Album album;
        album.id = Uuid::random();
        album.title = "Home Row Heroes";
        album.languageCode = "en";
        album.downloadedAt = album.modifiedAt = systemNow();
        std::vector<TypingText> steps;
        for (int64_t index = 0; index < 12; ++index) {
            TypingText step = text("Steady Keys", "asdf jkl; asdf jkl;");
            step.albumSequence = index + 1;
            step.albumConditions = StepConditions{3, minimumWpm, 90};
            steps.push_back(step);
        }
        database->keepAlbum(album, steps);
        // Steps are opened by the id they have in the album's current run, so that run has to be
        // read back after the album is kept.
        const auto runSteps = database->read([&](Connection& db) {
            const auto run = AppDatabase::currentAlbumRun(db, album.id, database->userID());
            return AppDatabase::runSteps(db, run->id);
        });
        model->openAlbumStep(runSteps.front().id);
        settle();
    }
};

PracticeFixtures::PracticeFixtures(QQmlEngine* engine, QObject* parent) : QObject(parent), engine_(engine) {}

PracticeFixtures::~PracticeFixtures() = default;

PracticeModel* PracticeFixtures::model(const QString& state, const QString& languageCode) {
    PracticeOptions options;
    options.withTimer = state == QStringLiteral("timedOut") || state == QStringLiteral("running");
    options.withStartingLights = state == QStringLiteral("startingLights");
    const bool empty = state == QStringLiteral("empty");
    const Translation& language = translation(languageCode);
    auto run = std::make_unique<Run>(
        empty ? std::vector<TypingText>{}
              : std::vector<TypingText>{text("Harbour Storm", language.body, 20, language.code)},
        options, language,
        state == QStringLiteral("inMemory") ? unopenableDatabase() : AppDatabase::inMemory(systemNow));
    if (state == QStringLiteral("startingLights")) {
        run->model->pickNewText();
        // Equal to the sum of the two times that Run gives the lights, 1000 ms and 1500 ms.
        run->scheduler->advance(2500ms);
    } else if (state == QStringLiteral("running")) {
        run->type("The storm came in fas");
    } else if (state == QStringLiteral("mistake")) {
        run->type("The storm came in fs");
    } else if (state == QStringLiteral("unsaved") || state == QStringLiteral("inMemory")) {
        // A text that the database does not hold cannot take a finished run.
        if (state == QStringLiteral("unsaved")) {
            run->model->beginText(text("Harbour Storm", "The storm came in."));
        }
        run->type(state == QStringLiteral("unsaved") ? "The storm came in." : language.body);
        run->scheduler->advance(1s);
        run->settle();
    } else if (state == QStringLiteral("finished") || state == QStringLiteral("ghost") ||
               state == QStringLiteral("rankedFailureAfterRun")) {
        if (language.code == "en") {
            // Types a wrong "s", takes it back and goes on. After the backspace the box holds "The
            // storm came in f", 19 characters, so the rest starts at index 19 with "aster than".
            // The other languages are typed straight through, as these strings fit just the
            // English text.
            run->type("The storm came in fs");
            run->backspace();
            run->type(harbour.substr(19));
        } else {
            run->type(language.body);
        }
        // The analysis shows once its short floor has passed.
        run->scheduler->advance(1s);
        run->settle();
        if (state == QStringLiteral("ghost")) {
            run->model->repeatSession();
            run->settle();
            // Faster than the run it races: 14 characters at 120 ms take 1.68 seconds, against
            // 2.52 at the earlier 180 ms.
            run->type("The storm came", 120ms);
        } else if (state == QStringLiteral("rankedFailureAfterRun")) {
            run->model->setCanRace(true);
            // The answer is queued before the mode is switched, because the switch is what asks
            // the dealer for a race.
            run->dealer->answers.push_back([]() -> RankedSession { throw APIError::offline(true); });
            run->model->switchMode();
            run->settle();
        }
    } else if (state == QStringLiteral("timedOut")) {
        run->type("The storm came in faster", 200ms);
        // The typing took 24 times 200 ms, or 4.8 seconds; another 20 carry the clock past the
        // text's limit. Advancing the scheduler then gives the model's timers a chance to notice.
        run->clock.advance(20 * TimeSpan::ticksPerSecond);
        run->scheduler->advance(300ms);
        run->settle();
    } else if (state == QStringLiteral("ranked") || state == QStringLiteral("dealing") ||
               state == QStringLiteral("rankedFailure")) {
        run->model->setCanRace(true);
        // Just "dealing" holds the work back. That branch also skips settle() below, whose release
        // would let the deal through and end the state being shown.
        run->work->holding = state == QStringLiteral("dealing");
        if (state == QStringLiteral("rankedFailure")) {
            run->dealer->answers.push_back([]() -> RankedSession { throw APIError::offline(true); });
        } else {
            run->dealer->answers.push_back(dealtRace);
        }
        run->model->switchMode();
        QCoreApplication::processEvents();
        if (state == QStringLiteral("ranked")) {
            run->settle();
            run->type("The night train left", 150ms);
        } else if (state == QStringLiteral("rankedFailure")) {
            run->settle();
        }
    } else if (state == QStringLiteral("album") || state == QStringLiteral("albumPassed")) {
        // 60 sets a speed to be reached; 0 for "albumPassed" means that speed cannot keep the step
        // from passing.
        run->keepAlbum(state == QStringLiteral("album") ? 60 : 0);
        if (state == QStringLiteral("albumPassed")) {
            run->type("asdf jkl; asdf jkl;", 90ms);
            run->scheduler->advance(2s);
        }
    }
    // The fixtures keep the model; QML must not take it over.
    QQmlEngine::setObjectOwnership(run->model.get(), QQmlEngine::CppOwnership);
    runs_.push_back(std::move(run));
    return runs_.back()->model.get();
}

void PracticeFixtures::useInterfaceLanguage(const QString& code) {
    // The old translators are taken out first, or their language would go on showing wherever the
    // new one has no text.
    for (const auto& translator : translators_) {
        QCoreApplication::removeTranslator(translator.get());
    }
    translators_.clear();
    const QString folder = QStringLiteral(":/i18n");
    // Matches files by their ending, so "de" finds names such as "*_de.qm". Where none match, no
    // translator is installed and the sources' own texts show.
    for (const QString& file :
         QDir(folder).entryList({QStringLiteral("*_") + code + QStringLiteral(".qm")})) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file, folder)) {
            // Installing does not pass on ownership, so the translator is kept in the vector for
            // as long as it is in use. One that fails to load is dropped.
            QCoreApplication::installTranslator(translator.get());
            translators_.push_back(std::move(translator));
        }
    }
    // The guarded pointer is null when no engine was given or when it has since been destroyed.
    // Otherwise this makes bindings fetch their translated texts again.
    if (engine_) {
        engine_->retranslate();
    }
}

} // namespace keystrel

namespace {

void registerPracticeFixtures() {
    // Unlike the other fixtures, this one takes the engine that creates it, which
    // useInterfaceLanguage() needs.
    qmlRegisterSingletonType<keystrel::PracticeFixtures>(
        "Keystrel.PracticeFixtures", 1, 0, "PracticeFixtures",
        [](QQmlEngine* engine, QJSEngine*) { return new keystrel::PracticeFixtures(engine); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerPracticeFixtures)
