#pragma once

#include "app/practice/session/PracticeModel.h"
#include "app/texts/library/CustomTextsModel.h"
#include "texts/CustomTextValidator.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace keystrel::testing {

// The custom texts model as the application builds it, over a fresh in-memory database with the practice
// model beside it; every screen the model asks for is noted. Texts are stored through the database as a
// save would store them.
class CustomTextsWorld {
public:
    // The database's clock; first, since the database reads it while it is built.
    Date now = std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} + std::chrono::hours{10};

    struct Options {
        std::string practiceLanguage = "en";
        std::shared_ptr<WorkExecutor> executor = std::make_shared<ThreadPoolExecutor>();
        std::shared_ptr<Telemetry> telemetry = Telemetry::shared();
        std::shared_ptr<Preferences> defaults = std::make_shared<InMemoryPreferences>();
    };

    explicit CustomTextsWorld(Options options)
        : database(AppDatabase::inMemory([this] { return now; })), defaults(std::move(options.defaults)) {
        content.languages = {{"en", "English"}, {"de", "Deutsch"}, {"ar", "العربية"}};
        defaults->setValue("practice.language", options.practiceLanguage);
        PracticeServices practiceServices;
        practiceServices.database = database;
        practiceServices.content = content;
        practiceServices.defaults = defaults;
        practiceServices.preferredLanguages = {"en-US"};
        practiceServices.interfaceLocale = "en_US";
        practiceServices.work = BackgroundWork(options.executor);
        practiceServices.saving = BackgroundWork(options.executor);
        practiceServices.telemetry = options.telemetry;
        practice = std::make_unique<PracticeModel>(std::move(practiceServices));

        CustomTextsServices services;
        services.database = database;
        services.practice = practice.get();
        services.setScreen = [this](Screen screen) { screens.push_back(screen); };
        services.languages = content.languages;
        services.defaults = defaults;
        services.telemetry = options.telemetry;
        services.work = BackgroundWork(options.executor);
        services.locale = "en_US";
        services.interfaceLocale = "en_US";
        model = std::make_unique<CustomTextsModel>(std::move(services));
    }

    CustomTextsWorld() : CustomTextsWorld(Options{}) {}

    // Stores a text as a save would, `age` before now.
    TypingText addText(const std::string& title, const std::string& content,
                       const std::string& language = "en",
                       std::chrono::milliseconds age = std::chrono::hours(1)) {
        auto prepared = CustomTextValidator::prepare(title, content, language, TextPipeline::shared());
        const auto* text = std::get_if<PreparedCustomText>(&prepared);
        if (text == nullptr) {
            throw std::invalid_argument("the test text does not pass its checks: " + title);
        }
        const Date stored = now;
        now -= age;
        TypingText added =
            database->addCustomText({text->title, text->text, text->languageCode, text->sectors,
                                     text->importantWords, text->allowedTimeInSeconds});
        now = stored;
        return added;
    }

    // A finished run of the text; the latest one finished counts as its last.
    void addRun(const TypingText& text, std::optional<float> wpm, Date finishedAt) {
        TypingRace run;
        run.id = Uuid::random();
        run.typingTextId = text.id;
        run.userId = database->userID();
        run.languageCode = text.languageCode;
        run.textTitle = text.title;
        run.textContent = text.text;
        run.createdAt = finishedAt;
        run.finishedAt = finishedAt;
        run.wpm = wpm;
        database->write([&](Connection& db, Date) { insertRecord(db, run); });
    }

    // From now on every write fails, as on a database that cannot be written; reads go on.
    void refuseWrites() const {
        database->writer().withWriterConnection(
            [](Connection& db) { db.executeScript("PRAGMA query_only = ON;"); });
    }

    // From now on reading the texts fails.
    void breakTextReads() const {
        database->writer().withWriterConnection(
            [](Connection& db) { db.executeScript("ALTER TABLE typingText RENAME TO typingTextGone;"); });
    }

    void mendTextReads() const {
        database->writer().withWriterConnection(
            [](Connection& db) { db.executeScript("ALTER TABLE typingTextGone RENAME TO typingText;"); });
    }

    [[nodiscard]] int64_t storedCustomTexts() const {
        return database->read([](Connection& db) {
            return db.fetchOne("SELECT COUNT(*) AS n FROM typingText WHERE isUserOwned = 1", {})
                ->get<int64_t>("n");
        });
    }

    std::shared_ptr<AppDatabase> database;
    BuiltInContent content;
    std::shared_ptr<Preferences> defaults;
    std::unique_ptr<PracticeModel> practice;
    std::unique_ptr<CustomTextsModel> model;
    std::vector<Screen> screens;
};

} // namespace keystrel::testing
