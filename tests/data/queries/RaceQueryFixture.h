/*
 * Shared ground for the race query tests: builders for dates, texts, recordings and race rows, and
 * shortcuts into the database. There are two ways to store a run. saveAt goes through saveRace,
 * which updates the figures derived from a run, while insert writes a bare race row and leaves
 * those figures alone. The clock member is both the database's time and the finish time of the
 * recordings built here, so a test sets it before building a run.
 */
#pragma once

#include "data/AppDatabase.h"
#include "data/records/SyncQueueItem.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace keystrel {

// A fresh in-memory database whose clock the test sets.
class RaceQueryFixture : public ::testing::Test {
protected:
    // Times are UTC, and the hour defaults to noon: at(2024, 6, 1) is 12:00, so midnight has to be
    // asked for with an hour of 0.
    static Date at(int y, unsigned m, unsigned d, int hour = 12, int minute = 0, int second = 0) {
        return Date{std::chrono::sys_days{std::chrono::year{y} / m / d}} + std::chrono::hours{hour} +
               std::chrono::minutes{minute} + std::chrono::seconds{second};
    }

    // Returns a TimeSpan in ticks. Inside the fixture this name hides the chrono type, which is
    // why durations for dates are written as std::chrono::seconds.
    static TimeSpan seconds(int64_t count) { return TimeSpan{count * TimeSpan::ticksPerSecond}; }

    // Builds a text without storing it. The id is new on each call, so two texts with the same
    // title and content are different rows.
    static TypingText text(const std::string& title, const std::string& content,
                           const std::string& languageCode = "en") {
        return TypingText(Uuid::random(), title, "Author", content, languageCode, {}, {}, 60, false, false,
                          std::nullopt, 0, false, at(2024, 1, 1), false, std::nullopt, std::nullopt,
                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    }

    // The stored content has 3 words and 13 characters, which the tests on totals rely on.
    TypingText storedText(const std::string& title = "Text", const std::string& languageCode = "en") {
        return database->storeTextIfMissing(text(title, "one two three", languageCode));
    }

    // A completed run over the text that finished at the clock's time and took `total`.
    RaceRecording finishedRun(const TypingText& typed, float wpm, TimeSpan total, bool isRanked = false) {
        SessionResult result;
        result.isFullyCompleted = true;
        result.wpm = wpm;
        result.cpm = wpm * 5;
        result.accuracy = 97.5F;
        result.totalTime = total;
        // One word is 10 wpm faster and one 10 slower than the run, so a run at 50 has extremes of
        // 60 and 40 wpm, or 300 and 200 cpm.
        result.wordsSpeed = {{"one", wpm + 10, (wpm + 10) * 5, 0}, {"two", wpm - 10, (wpm - 10) * 5, 1}};
        result.operations = {{"o", 0, TypingOperationType::write, 100, false, 0}};
        result.errors = {{"one", "n", 1, TimeSpan{200}}};
        const Date end = clock;
        // Dates are moved by whole milliseconds: 20 seconds of ticks become 20,000 ms, and a
        // remainder below one millisecond is dropped.
        const Date start = end - std::chrono::milliseconds{total.ticks / TimeSpan::ticksPerMillisecond};
        // The timing has a single sector equal to the total. Neither an album step nor a race id
        // is set; tests that need a step add it.
        return RaceRecording{typed,        result,      RoundTiming{total, {total}}, start, end, isRanked,
                             std::nullopt, std::nullopt};
    }

    RaceRecording timedOutRun(const TypingText& typed, float wpm) {
        // Starts from a finished run of 60 seconds and takes away both signs of completion, the
        // flag and the round timing.
        RaceRecording recording = finishedRun(typed, wpm, seconds(60));
        recording.result.isFullyCompleted = false;
        recording.roundTiming.reset();
        return recording;
    }

    // Stores a finished run with the clock set to `finishedAt`.
    RaceOutcome saveAt(Date finishedAt, const TypingText& typed, float wpm, bool isRanked = false,
                       TimeSpan total = TimeSpan{20 * TimeSpan::ticksPerSecond}) {
        // The clock has to be set first, because finishedRun takes the end of the run from it.
        clock = finishedAt;
        return database->saveRace(finishedRun(typed, wpm, total, isRanked));
    }

    // A race row of another user over the text, as a pull brings it or a fixture stores it directly.
    static TypingRace raceOn(const TypingText& on, float wpm, Date finishedAt, bool isOffline = true,
                             RaceStatus status = RaceStatus::finished, int64_t totalSeconds = 20) {
        TypingRace race;
        race.id = Uuid::random();
        race.typingTextId = on.id;
        // A random user makes the race somebody else's; ownRace replaces this id with the local
        // one.
        race.userId = Uuid::random();
        race.languageCode = on.languageCode;
        race.isOffline = isOffline;
        race.status = status;
        race.textTitle = on.title;
        race.textContent = on.text;
        race.textCharactersCount = on.charactersCount;
        race.textTotalWords = on.totalWords;
        // The start is counted back from the finish, so the dates agree with the total time set
        // further down.
        race.createdAt = finishedAt - std::chrono::seconds{totalSeconds};
        race.startedAt = race.createdAt;
        race.finishedAt = finishedAt;
        race.wpm = wpm;
        race.cpm = wpm * 5;
        race.totalTimeTicks = seconds(totalSeconds).ticks;
        race.roundTiming = RoundTiming{seconds(totalSeconds), {}};
        race.operations = std::vector<TypingOperation>{{"o", 0, TypingOperationType::write, 100, false, 0}};
        return race;
    }

    // Writes the row alone: no profile, user totals or text timings follow, unlike with saveRace.
    // Use it where only race rows matter.
    void insert(const TypingRace& race) {
        database->writer().write([&](Connection& db) { insertRecord(db, race); });
    }

    // The same race of the local user.
    TypingRace ownRace(const TypingText& on, float wpm, Date finishedAt, bool isOffline = true,
                       RaceStatus status = RaceStatus::finished) {
        TypingRace race = raceOn(on, wpm, finishedAt, isOffline, status);
        race.userId = database->userID();
        return race;
    }

    void changeUser(const std::function<void(LocalUser&)>& change) {
        database->writer().write([&](Connection& db) {
            // The user row must exist, as the result is dereferenced unchecked. Reading and
            // updating share one write call, so nothing can change the row in between.
            LocalUser user = *fetchRecord<LocalUser>(db, database->userID());
            change(user);
            updateRecord(db, user);
        });
    }

    void setStreak(int64_t current, int64_t longest, std::optional<Date> lastSession) {
        changeUser([&](LocalUser& user) {
            user.currentDaysStreak = current;
            user.longestDaysStreak = longest;
            user.lastSessionDate = lastSession;
        });
    }

    std::vector<SyncQueueItem> queue() {
        return database->writer().read([](Connection& db) {
            return fetchRecords<SyncQueueItem>(db, "SELECT * FROM syncQueue ORDER BY id");
        });
    }

    // The query must name its result column n and return a row, which a COUNT query does even when
    // nothing matches.
    int64_t count(const std::string& sql) {
        return database->writer().read([&](Connection& db) { return db.row(sql)->get<int64_t>("n"); });
    }

    // Declared before the database because members are initialised in this order and the
    // database's clock function reads this one.
    Date clock = at(2024, 6, 15);
    // The function captures the fixture and reads the member on each call, so assigning clock in a
    // test changes the database's time at once.
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory([this] { return clock; });
};

} // namespace keystrel
