/*
 * Gives the practice tests a model whose time, background work and outside services are in the
 * test's hands. Timed calls wait in a manual scheduler that also drives the typing clock, and
 * background jobs run at once or are held until released. The recording fakes keep what the model
 * asked of them, and the dealer answers from a queue. A test stores its texts and settings, lets
 * the first call of model() build the model, then types, moves time and settles before it looks at
 * the outcome.
 */
#pragma once

#include "api/APIError.h"
#include "app/practice/session/PracticeModel.h"
#include "data/DataFolder.h"
#include "support/QtTestApplication.h"
#include "telemetry/TelemetryTestSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace keystrel::testing {

// The one application object: the model's deliveries and the fonts need it.
inline void ensureGuiApplication() {
    ensureApplication<QGuiApplication>();
}

// The practice catalogue of one interface language, installed for the object's lifetime.
class InstalledCatalogue {
public:
    explicit InstalledCatalogue(const QString& language) {
        // The translator is installed only when its file was found and read. A test should check
        // the flag first, since otherwise the texts simply stay untranslated.
        loaded = translator_.load(QStringLiteral(":/i18n/practice_") + language + QStringLiteral(".qm")) &&
                 QCoreApplication::installTranslator(&translator_);
    }
    ~InstalledCatalogue() { QCoreApplication::removeTranslator(&translator_); }
    // The application keeps the address of the translator inside this object, so the object must
    // not be copied.
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;

    bool loaded = false;

private:
    QTranslator translator_;
};

// Timed calls on a time the test moves by hand; it also moves the typing clock along.
class ManualScheduling final : public TaskScheduling {
public:
    explicit ManualScheduling(ManualTypingClock& clock) : clock_(clock) {}

    std::unique_ptr<ScheduledCall> schedule(std::chrono::milliseconds delay,
                                            std::function<void()> action) override {
        // The queued call and its handle share this flag. Destroying the handle clears it and so
        // cancels the call, which means a caller that drops the returned handle at once never sees
        // its action run.
        auto alive = std::make_shared<bool>(true);
        calls_.push_back({now_ + delay.count(), order_++, std::move(action), alive});
        return std::make_unique<Handle>(alive);
    }

    // Runs every call that falls due up to `step` from now, in time order.
    void advance(std::chrono::milliseconds step) {
        // The target is fixed before any action runs, so calls scheduled by an action still run in
        // this step if they fall due in time. With a call that repeats itself every 1000 ms,
        // advancing by 2500 runs it at 1000 and 2000 and ends at 2500.
        const int64_t target = now_ + step.count();
        while (true) {
            // The search starts afresh each round, because the last action may have added or
            // cancelled calls.
            auto next = calls_.end();
            for (auto call = calls_.begin(); call != calls_.end(); ++call) {
                // Calls due at the same millisecond run in the order they were scheduled.
                if (*call->alive && call->due <= target &&
                    (next == calls_.end() ||
                     std::tie(call->due, call->order) < std::tie(next->due, next->order))) {
                    next = call;
                }
            }
            if (next == calls_.end()) {
                break;
            }
            // Time moves before the action runs, so the action reads the moment it was due and not
            // the end of the step.
            moveTo(next->due);
            // The action is taken out and its entry erased first. It may schedule another call,
            // which can reallocate the vector and leave the iterator dangling.
            auto action = std::move(next->action);
            calls_.erase(next);
            action();
        }
        // Uses up what is left of the step, also when no call was due.
        moveTo(target);
        std::erase_if(calls_, [](const Call& call) { return !*call.alive; });
    }

    [[nodiscard]] size_t pending() const {
        // A cancelled call stays in the list until the next advance, so the flag has to be checked
        // here.
        return static_cast<size_t>(
            std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return *c.alive; }));
    }

private:
    struct Call {
        int64_t due;
        uint64_t order;
        std::function<void()> action;
        std::shared_ptr<bool> alive;
    };
    class Handle final : public ScheduledCall {
    public:
        explicit Handle(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
        // After the action has run this merely clears a flag that nobody reads any more, so a
        // handle may outlive its call, and even the scheduler.
        ~Handle() override { *alive_ = false; }
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;

    private:
        std::shared_ptr<bool> alive_;
    };

    void moveTo(int64_t milliseconds) {
        // Only the difference is passed on, turned from milliseconds into ticks. The typing clock
        // may therefore start at another value or be moved on its own without upsetting the due
        // times.
        clock_.advance((milliseconds - now_) * TimeSpan::ticksPerMillisecond);
        now_ = milliseconds;
    }

    // Held by reference, so the clock must outlive the scheduler.
    ManualTypingClock& clock_;
    int64_t now_ = 0;
    uint64_t order_ = 0;
    std::vector<Call> calls_;
};

// Background calls that run when the test says so, on the test's thread.
class HeldWork final : public WorkExecutor {
public:
    void execute(std::function<void()> job) override {
        // Unless the test holds the work, the job has finished by the time execute returns.
        if (holding) {
            held_.push_back(std::move(job));
        } else {
            job();
        }
    }

    // Runs the held calls and delivers every result.
    void release() {
        while (!held_.empty()) {
            // The job leaves the queue before it runs, so it can queue further jobs; the loop
            // takes those as well.
            auto job = std::move(held_.front());
            held_.pop_front();
            job();
        }
        // Results the jobs posted to this thread's event loop arrive only now.
        QCoreApplication::processEvents();
    }

    [[nodiscard]] size_t heldCount() const { return held_.size(); }

    // Set by the test before the work it wants to delay. release() does not reset it, so later
    // jobs are held again.
    bool holding = false;

private:
    std::deque<std::function<void()>> held_;
};

class RecordingSounds final : public KeySoundPlaying {
public:
    void play(KeySound sound) override { played.push_back(sound); }
    void configure(bool enabled, double volume, KeySoundTheme theme) override {
        configured.push_back({enabled, volume, theme});
    }

    struct Configuration {
        bool enabled;
        double volume;
        KeySoundTheme theme;
        // Lets a test compare a whole configuration in one expectation.
        bool operator==(const Configuration&) const = default;
    };
    std::vector<KeySound> played;
    std::vector<Configuration> configured;
};

class RecordingReminders final : public ReminderScheduling {
public:
    void reschedule(int64_t speed, int64_t streak) override { rescheduled.emplace_back(speed, streak); }
    void cancel() override { ++cancelled; }

    std::vector<std::pair<int64_t, int64_t>> rescheduled;
    int cancelled = 0;
};

// Deals what the test queued, in order; a queued failure is thrown.
class ScriptedDealer final : public RankedRaceDealing {
public:
    // The request is noted first, so it is on record even when the answer throws. A test must
    // queue one answer for each start it causes, because front() needs a queue that is not empty.
    RankedSession startRankedSession(const std::string& languageCode, float wpm, std::stop_token) override {
        requests.emplace_back(languageCode, wpm);
        auto next = std::move(answers.front());
        // Removed before it is called, so a failure is used up like any other answer and the next
        // start gets the next one.
        answers.pop_front();
        return next();
    }

    std::deque<std::function<RankedSession()>> answers;
    std::vector<std::pair<std::string, float>> requests;
};

// Each text gets a random id, so two with the same title and words still count as different texts.
inline TypingText practiceText(const std::string& title, const std::string& text,
                               const std::string& language = "en", std::vector<int64_t> sectors = {},
                               int64_t allowedSeconds = 60) {
    return TypingText(Uuid::random(), title, "Author", text, language, std::move(sectors), {}, allowedSeconds,
                      false, false, std::nullopt, 0, false, systemNow(), false, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
}

// A practice model over a real database file, the real typing session on a manual clock, and every other
// service faked. Texts are added before the model is built, so that its first pick finds them.
class PracticeModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    // The folder is declared before the database, so it exists when the database is opened and
    // goes after the fixture has let go of it.
    PracticeModelTest() : database(AppDatabase::open("practice-tests")) {
        content.languages = {{"en", "English"}, {"de", "Deutsch"}, {"ar", "العربية"}};
    }

    // The fixture's services, with the settings in `preferences`.
    PracticeServices services(std::shared_ptr<Preferences> preferences) {
        PracticeServices services;
        services.database = database;
        services.content = content;
        services.defaults = std::move(preferences);
        services.clock = &clock;
        services.reminders = reminders;
        services.sounds = sounds;
        // The hold is read at each call, so a test can change it after the model is built. The
        // lambda points into the fixture, which must outlive whatever uses these services.
        services.lightsTiming = {std::chrono::milliseconds(1000), [this] { return hold; }};
        services.ratingSender = ratingSender;
        services.device = "Test PC";
        services.preferredLanguages = preferredLanguages;
        services.interfaceLocale = "en_US";
        // Ordinary work and saving share one executor, so holding it delays both.
        services.work = BackgroundWork(work);
        services.saving = BackgroundWork(work);
        services.unsavedRuns = unsavedRuns;
        services.scheduler = scheduler;
        services.telemetry = telemetry;
        return services;
    }

    // The model, built on first use so that a test can store settings and texts first.
    PracticeModel& model() {
        if (!model_) {
            model_ = std::make_unique<PracticeModel>(services(defaults));
            // The callback and the dealer are set after construction, so nothing announced while
            // the model is being built is recorded. Settling then delivers the first results
            // before the test sees the model.
            model_->setAnnounce([this](const QString& text) { announced.push_back(text.toStdString()); });
            model_->setRankedDealer(dealer);
            settle();
        }
        return *model_;
    }

    // The next call of model() builds a new one over the same database and settings, much like a
    // restart of the app.
    void resetModel() { model_.reset(); }

    // The returned text carries the id of the stored one, so a test can compare it with what the
    // model picked.
    TypingText addText(const std::string& title, const std::string& text, std::vector<int64_t> sectors = {},
                       int64_t allowedSeconds = 60, const std::string& language = "en") {
        auto stored = practiceText(title, text, language, std::move(sectors), allowedSeconds);
        database->insertMissingTexts({stored});
        return stored;
    }

    // Delivers whatever the background work gave.
    void settle() {
        // This gives one round of held jobs and their results. If a delivered result starts
        // another job while work is held, that job waits for the next call.
        work->release();
        QCoreApplication::processEvents();
    }

    void advance(std::chrono::milliseconds step) { scheduler->advance(step); }
    // Moves the typing clock alone: no timed call fires and the scheduler's own time stands still.
    // advance() moves both.
    void advanceClock(std::chrono::milliseconds step) {
        clock.advance(step.count() * TimeSpan::ticksPerMillisecond);
    }

    // Types the text character by character after what the box holds, `step` apart, starting now.
    void typeText(const std::string& text, std::chrono::milliseconds step = std::chrono::milliseconds(100)) {
        // Each round goes on from the value the model returned, so a change it made to the box is
        // kept. An emoji goes in as one step and not as two surrogates, but a combining accent is
        // a step of its own. Three characters at 100 ms are typed at 0, 100 and 200, and the clock
        // ends at 300.
        QString box = model().boxValue();
        for (const char32_t scalar : QString::fromStdString(text).toUcs4()) {
            box = model().handleInput(box + QString::fromUcs4(&scalar, 1));
            advanceClock(step);
        }
    }

    [[nodiscard]] std::vector<std::string> eventNames() const { return queuedEventNames(*telemetry); }

    // The properties the model gave the event, without those the telemetry client adds to every item.
    [[nodiscard]] std::map<std::string, std::string> lastEventProperties(const std::string& name) const {
        // A later event of the same name replaces an earlier one. The map stays empty when no such
        // event is queued or it has no properties.
        std::map<std::string, std::string> found;
        for (const auto& envelope : telemetry->queuedEnvelopes()) {
            if (envelope.data.baseData.name == name && envelope.data.baseData.properties) {
                found = std::map<std::string, std::string>(envelope.data.baseData.properties->begin(),
                                                           envelope.data.baseData.properties->end());
            }
        }
        found.erase("Platform");
        found.erase("SessionId");
        return found;
    }

    [[nodiscard]] int64_t storedRaces() const {
        return database->read([](Connection& db) {
            // A count gives one row even for an empty table, so there is a row to read.
            return db.fetchOne("SELECT COUNT(*) AS n FROM typingRace", {})->get<int64_t>("n");
        });
    }

    DataFolder folder;
    ManualTypingClock clock{1'000'000'000};
    std::shared_ptr<AppDatabase> database;
    BuiltInContent content;
    std::shared_ptr<InMemoryPreferences> defaults = std::make_shared<InMemoryPreferences>();
    std::shared_ptr<RecordingReminders> reminders = std::make_shared<RecordingReminders>();
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    std::shared_ptr<SessionRatingSending> ratingSender;
    std::vector<std::string> preferredLanguages{"en-US"};
    std::chrono::milliseconds hold{1500};
    std::shared_ptr<HeldWork> work = std::make_shared<HeldWork>();
    std::shared_ptr<ManualScheduling> scheduler = std::make_shared<ManualScheduling>(clock);
    std::shared_ptr<ScriptedDealer> dealer = std::make_shared<ScriptedDealer>();
    // None keeps a run that cannot be stored only in memory.
    std::shared_ptr<UnsavedRuns> unsavedRuns;
    std::shared_ptr<Telemetry> telemetry = quietTelemetry();
    std::vector<std::string> announced;

private:
    // Declared last and so destroyed first, while the clock and the other members it was given
    // still exist.
    std::unique_ptr<PracticeModel> model_;
};

} // namespace keystrel::testing
