/*
 * Supplies the fixture for the home model tests: a scripted online service, small builders for its
 * answers, and a HomeModel wired to the practice fixture's database, settings and held worker.
 * Tests queue answers in the loader or store runs with practise(), act on home(), and then check
 * the model, the recorded requests or the screens in shown. The model is created at the first
 * home() call, so settings it reads at creation must be stored before that.
 */
#pragma once

#include "app/home/screen/HomeModel.h"
#include "practice/PracticeTestSupport.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace keystrel::testing {

// The home extras as a test scripts them: each call takes the next queued answer of its kind (a queued
// failure is thrown) and is counted.
class ScriptedHomeLoading final : public HomeOnlineLoading {
public:
    std::vector<AlbumReference> newestAlbums(const std::string& languageCode, int64_t count,
                                             std::stop_token) override {
        // Recorded before the answer is taken, so a request that fails is counted too.
        newestAsked.emplace_back(languageCode, count);
        return next(newest)();
    }
    std::vector<SessionLeaderboardEntry> latestTopSessions(const std::string& languageCode,
                                                           std::stop_token) override {
        sessionsAsked.push_back(languageCode);
        return next(sessions)();
    }
    AlbumReference defaultAlbum(const std::string& languageCode, std::stop_token) override {
        starterAsked.push_back(languageCode);
        return next(starter)();
    }

    std::deque<std::function<std::vector<AlbumReference>()>> newest;
    std::deque<std::function<std::vector<SessionLeaderboardEntry>()>> sessions;
    std::deque<std::function<AlbumReference()>> starter;
    std::vector<std::pair<std::string, int64_t>> newestAsked;
    std::vector<std::string> sessionsAsked;
    std::vector<std::string> starterAsked;

private:
    // With nothing queued the call fails as if offline, so a test only scripts the answers it
    // cares about. The answer leaves the queue before it is invoked, so a throwing one is used up
    // as well.
    template <class Answer> static Answer next(std::deque<Answer>& queue) {
        if (queue.empty()) {
            throw APIError::offline();
        }
        Answer answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
};

inline AlbumReference albumReference(const std::string& title) {
    AlbumReference album;
    album.id = Uuid::random();
    album.title = title;
    return album;
}

inline SessionLeaderboardEntry topSession(int64_t rank, double wpm) {
    SessionLeaderboardEntry entry;
    entry.userId = Uuid::random();
    entry.displayName = "Racer " + std::to_string(rank);
    entry.rank = rank;
    entry.wpm = wpm;
    return entry;
}

// The home model over the practice model's fixture: the same database file and held background work, the
// screens it shows recorded, and the scripted service above.
class HomeModelTest : public PracticeModelTest {
protected:
    HomeModel& home() {
        // Later calls return the same model, so state carries over within a test.
        if (!home_) {
            HomeServices services;
            services.database = database;
            services.defaults = defaults;
            services.showScreen = [this](Screen screen) { shown.push_back(screen); };
            services.language = {"en", "English"};
            // English number formats and UTC keep the expected texts independent of the machine.
            services.locale = HomeLocale{"en_US", "UTC", {}};
            services.now = [] { return systemNow(); };
            services.work = BackgroundWork(work);
            services.telemetry = telemetry;
            // Picks the first choice each time, which makes the starting tip predictable.
            services.random = [](std::size_t) { return std::size_t{0}; };
            home_ = std::make_unique<HomeModel>(std::move(services));
            // The model keeps working with the fixture's practice model, so actions here can be
            // checked through model().
            home_->setPractice(&model());
            home_->setLoader(loader);
        }
        return *home_;
    }

    // A finished practice run of the language on a new text.
    void practise(float wpm, const std::string& language = "en") {
        const TypingText text = addText("Run", "the quick brown fox", {}, 60, language);
        SessionResult result;
        result.isFullyCompleted = true;
        result.wpm = wpm;
        // Five characters count as one word, so 40 WPM is stored as 200 characters per minute.
        result.cpm = wpm * 5;
        result.accuracy = 98;
        result.totalTime = TimeSpan{20 * TimeSpan::ticksPerSecond};
        // The start lies 20 seconds before the end, in line with the total time, and the single
        // round takes all of it. Ending now puts the run inside the recent ranges.
        database->saveRace(RaceRecording{text, result, RoundTiming{result.totalTime, {result.totalTime}},
                                         systemNow() - std::chrono::seconds{20}, systemNow(), false,
                                         std::nullopt, std::nullopt});
    }

    // Returns -1 until figures have been loaded, which keeps "not loaded" apart from "no
    // sessions".
    [[nodiscard]] int64_t sessions() { return home().stats() ? home().stats()->languageSessions : -1; }

    // Shared with the model, so a test can queue answers and read the requests while the model
    // uses it.
    std::shared_ptr<ScriptedHomeLoading> loader = std::make_shared<ScriptedHomeLoading>();
    std::vector<Screen> shown;

private:
    // Declared last and therefore destroyed first, before shown, which its callback writes to, and
    // before the practice model of the base class.
    std::unique_ptr<HomeModel> home_;
};

} // namespace keystrel::testing
