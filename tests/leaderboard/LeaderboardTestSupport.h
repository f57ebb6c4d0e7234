/*
 * Gives the leaderboard tests numbered racers, a board that answers from a script, and a fixture
 * that wires a LeaderboardModel to them. A test scripts its answers by page number, makes the
 * model load, and calls settle() to release the held background work. In between it can look at
 * the loading state; afterwards it can read the requests the board recorded, the model's rows and
 * the queued telemetry.
 */
#pragma once

#include "app/leaderboard/model/LeaderboardModel.h"
#include "core/Cancelled.h"
#include "practice/PracticeTestSupport.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace keystrel::testing {

// A racer on a board; the id comes from the number, so that a test can repeat a racer.
inline LeaderboardEntry boardEntry(int number, std::optional<std::string> cardStyleJson = std::nullopt) {
    LeaderboardEntry entry;
    // Room for the 36 characters of a UUID and the closing zero: 24 fixed ones and 12 digits, so
    // racer 7 ends in 000000000007. The number must not be negative, since a minus sign is no hex
    // digit.
    char id[37];
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", number);
    entry.userId = *Uuid::parse(id);
    // racerNumbers() reads the number back out of this name, so the two change together.
    entry.displayName = "Racer " + std::to_string(number);
    entry.rank = number;
    // Racer 1 types 119 WPM and racer 99 types 21; racer 100 starts again at 120.
    entry.rankedRecentWpm = static_cast<float>(120 - number % 100);
    entry.country = "de";
    entry.cardStyleJson = std::move(cardStyleJson);
    return entry;
}

// Racers `first` to `last`, in that order.
inline std::vector<LeaderboardEntry> boardEntries(int first, int last) {
    std::vector<LeaderboardEntry> entries;
    for (int number = first; number <= last; ++number) {
        entries.push_back(boardEntry(number));
    }
    return entries;
}

inline LeaderboardPage boardPage(std::vector<LeaderboardEntry> items, int64_t pageNumber, int64_t totalPages,
                                 std::optional<LeaderboardEntry> userItem = std::nullopt) {
    return {std::move(items), std::move(userItem), pageNumber, totalPages};
}

// Answers every request with what the test set for its page, or throws what it set; a request whose stop
// was asked for is cancelled, as the session's are.
class ScriptedBoard final : public LeaderboardLoading {
public:
    struct Request {
        LeaderboardMode mode;
        std::string languageCode;
        LeaderboardPeriod period;
        std::optional<std::string> country;
        int64_t pageNumber;
        int64_t pageSize;
    };

    LeaderboardPage leaderboardPage(LeaderboardMode mode, const std::string& languageCode,
                                    LeaderboardPeriod period, const std::optional<std::string>& country,
                                    int64_t pageNumber, int64_t pageSize, std::stop_token stop) override {
        // The request is recorded before the stop is looked at, so cancelled requests count too.
        // The hook also runs before that check: a stop asked for inside it cancels this very
        // request.
        requests.push_back({mode, languageCode, period, country, pageNumber, pageSize});
        if (beforeAnswer) {
            beforeAnswer();
        }
        if (stop.stop_requested()) {
            throw Cancelled();
        }
        const auto found = pages.find(pageNumber);
        // A page without a script comes back empty and calls itself the last, such as page 3 of 3,
        // so nothing points to a further page.
        if (found == pages.end()) {
            return boardPage({}, pageNumber, pageNumber);
        }
        return found->second();
    }

    std::string profileCountry(std::stop_token stop) override {
        ++countryLookups;
        if (stop.stop_requested()) {
            throw Cancelled();
        }
        return country();
    }

    void answer(int64_t pageNumber, LeaderboardPage page) {
        pages[pageNumber] = [page] { return page; };
    }
    void fail(int64_t pageNumber, const APIError& error) {
        // The error is thrown at each request for this page until answer() or another fail()
        // replaces it.
        pages[pageNumber] = [error]() -> LeaderboardPage { throw error; };
    }

    std::map<int64_t, std::function<LeaderboardPage()>> pages;
    std::function<std::string()> country = [] { return std::string("de"); };
    // Runs inside every page request, on the worker's side.
    std::function<void()> beforeAnswer;
    std::vector<Request> requests;
    int countryLookups = 0;
};

// A leaderboard model over a real practice model, a scripted board, held background work, timers on a
// manual clock and a telemetry client that keeps what it is told.
class LeaderboardModelTest : public ::testing::Test {
protected:
    // Qt needs the application object before the fixture builds its models. A derived fixture that
    // declares its own SetUpTestSuite hides this one and has to call it.
    static void SetUpTestSuite() { ensureGuiApplication(); }

    LeaderboardModelTest() {
        PracticeServices services;
        services.database = AppDatabase::inMemory(systemNow);
        services.content.languages = {{"en", "English"}, {"de", "Deutsch"}};
        services.defaults = std::make_shared<InMemoryPreferences>();
        services.clock = &clock;
        services.preferredLanguages = {"en-US"};
        services.interfaceLocale = "en_US";
        // The practice model has a work queue of its own, so holding the leaderboard's work does
        // not hold this one's.
        services.work = BackgroundWork(practiceWork);
        services.saving = BackgroundWork(practiceWork);
        services.scheduler = std::make_shared<ManualScheduling>(clock);
        services.telemetry = telemetry;
        practice = std::make_unique<PracticeModel>(std::move(services));
        QCoreApplication::processEvents();
        // From here on the leaderboard's work waits for settle().
        work->holding = true;
    }

    LeaderboardModel& model() {
        // Built at the first call, so a test can still replace the board or the telemetry before
        // that; later calls return the same model.
        if (!model_) {
            LeaderboardModel::Services services;
            services.work = BackgroundWork(work);
            services.scheduler = scheduler;
            services.telemetry = telemetry;
            services.websiteHost = "keystrel.example";
            model_ = std::make_unique<LeaderboardModel>(practice.get(), board, std::move(services));
        }
        return *model_;
    }

    // An available model with the first page loaded.
    LeaderboardModel& loaded(LeaderboardPage first) {
        board->answer(1, std::move(first));
        model().setAvailable(true);
        model().load();
        settle();
        return model();
    }

    void settle() { work->release(); }

    [[nodiscard]] std::vector<std::map<std::string, std::string>> events(const std::string& name) const {
        std::vector<std::map<std::string, std::string>> found;
        for (const auto& envelope : telemetry->queuedEnvelopes()) {
            if (envelope.data.baseData.name == name && envelope.data.baseData.properties) {
                auto properties = *envelope.data.baseData.properties;
                // These two are dropped so that a test can compare the whole map with the
                // properties it expects. An event without properties is left out of the result.
                properties.erase("Platform");
                properties.erase("SessionId");
                found.emplace_back(properties.begin(), properties.end());
            }
        }
        return found;
    }

    [[nodiscard]] std::vector<std::string> exceptionContexts() const {
        std::vector<std::string> contexts;
        for (const auto& envelope : telemetry->queuedEnvelopes()) {
            const auto& properties = envelope.data.baseData.properties;
            if (envelope.data.baseData.exceptions && properties && properties->contains("Context")) {
                contexts.push_back(properties->at("Context"));
            }
        }
        return contexts;
    }

    static std::vector<int> racerNumbers(const std::vector<RacerRow>& rows) {
        std::vector<int> numbers;
        for (const auto& row : rows) {
            // Skips the six characters of "Racer ", so "Racer 12" gives 12. Rows whose displayName
            // was changed do not fit here: std::stoi throws when no number follows.
            numbers.push_back(std::stoi(row.row()->entry.displayName.substr(6)));
        }
        return numbers;
    }

    // Declared before the schedulers that are built from it, and so destroyed after them.
    ManualTypingClock clock{1'000'000'000};
    std::shared_ptr<HeldWork> practiceWork = std::make_shared<HeldWork>();
    std::shared_ptr<HeldWork> work = std::make_shared<HeldWork>();
    std::shared_ptr<ManualScheduling> scheduler = std::make_shared<ManualScheduling>(clock);
    std::shared_ptr<Telemetry> telemetry = quietTelemetry();
    std::shared_ptr<ScriptedBoard> board = std::make_shared<ScriptedBoard>();
    std::unique_ptr<PracticeModel> practice;

private:
    // Declared last so that it is destroyed first: the model holds a bare pointer to `practice`.
    std::unique_ptr<LeaderboardModel> model_;
};

} // namespace keystrel::testing
