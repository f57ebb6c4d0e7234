/*
 * Gives database tests an in-memory AppDatabase whose time comes from a shared Date that stands
 * still until a test calls advance. makeAlbum, makeText and race build plain values stamped with
 * that time and store nothing. keepAlbumOf stores an album with its texts and reads back the steps
 * of the current run, whose ids a test can then hand to attempt. The remaining helpers read rows
 * back through the database so that a test can compare them.
 */
#pragma once

#include "data/AppDatabase.h"
#include "data/records/SyncQueueItem.h"

#include <gtest/gtest.h>
#include <memory>

namespace keystrel {

// An in-memory database on a clock the test moves by hand, with builders for albums and their texts.
class QueryTest : public ::testing::Test {
protected:
    // The callback reads the clock anew on each call, so advance takes effect without rebuilding
    // the database. The clock member is declared before the database and is therefore set first;
    // the other order would let the callback meet an unset pointer during construction.
    QueryTest() : database(AppDatabase::inMemory([this] { return *clock; })) {}

    void advance(std::chrono::milliseconds step) { *clock += step; }
    [[nodiscard]] Date now() const { return *clock; }

    [[nodiscard]] Album makeAlbum(const std::string& language = "en") const {
        return Album{Uuid::random(),
                     Uuid::random(),
                     "Album",
                     "About",
                     "Owner",
                     std::nullopt,
                     "Fun",
                     language,
                     {},
                     0,
                     0,
                     0,
                     5,
                     0,
                     0,
                     0,
                     false,
                     now(),
                     now()};
    }

    [[nodiscard]] TypingText makeText(std::optional<int64_t> sequence = std::nullopt,
                                      std::optional<StepConditions> conditions = std::nullopt) const {
        return TypingText(Uuid::random(), "Text", "Author", "some words here", "en", {}, {}, 60, false, false,
                          std::nullopt, 0, false, now(), false, std::nullopt, std::nullopt, std::nullopt,
                          std::nullopt, sequence, conditions, false);
    }

    // Keeps an album of `count` texts with the given conditions and answers the album and its run's steps.
    std::pair<Album, std::vector<AlbumRunStep>> keepAlbumOf(size_t count, StepConditions conditions = {}) {
        const Album album = makeAlbum();
        std::vector<TypingText> texts;
        for (size_t i = 0; i < count; ++i) {
            // Sequences start at 1, so a count of 3 gives texts numbered 1, 2 and 3.
            texts.push_back(makeText(static_cast<int64_t>(i + 1), conditions));
        }
        database->keepAlbum(album, texts);
        return {album, currentSteps(album.id)};
    }

    std::vector<AlbumRunStep> currentSteps(const Uuid& albumID) {
        return database->read([&](Connection& db) {
            // An album without a current run gives an empty list, not an error.
            const auto run = AppDatabase::currentAlbumRun(db, albumID, database->userID());
            return run ? AppDatabase::runSteps(db, run->id) : std::vector<AlbumRunStep>{};
        });
    }

    [[nodiscard]] TypingRace race(float wpm, float accuracy) const {
        TypingRace race;
        race.id = Uuid::random();
        race.typingTextId = Uuid::random();
        race.userId = database->userID();
        race.languageCode = "en";
        race.createdAt = now();
        race.startedAt = now();
        race.wpm = wpm;
        // Five characters make a word, so 50 wpm is stored with 250 cpm.
        race.cpm = wpm * 5;
        race.accuracy = accuracy;
        return race;
    }

    std::optional<AlbumAttemptOutcome> attempt(const Uuid& stepID, float wpm = 50, float accuracy = 100) {
        return database->saveAlbumAttempt(stepID, race(wpm, accuracy));
    }

    std::vector<SyncQueueItem> queue() {
        return database->read(
            [](Connection& db) { return fetchRecords<SyncQueueItem>(db, "SELECT * FROM syncQueue"); });
    }

    template <class T> std::optional<T> fetch(const Uuid& id) {
        return database->read([&](Connection& db) { return fetchRecord<T>(db, id); });
    }

    // The start is 10:00:00.870, and the odd milliseconds show which stored dates keep their
    // fraction and which are cut to whole seconds.
    std::shared_ptr<Date> clock =
        std::make_shared<Date>(std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} +
                               std::chrono::hours{10} + std::chrono::milliseconds{870});
    std::shared_ptr<AppDatabase> database;
};

} // namespace keystrel
