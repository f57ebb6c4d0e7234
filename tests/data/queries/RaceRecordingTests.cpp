/*
 * Checks what saveRace writes for one run. A completed run adds the race row and updates the
 * text's session count, the user's times on that text, the language profile, the user's totals and
 * streak, and the sync queue; a run that did not complete adds its race row alone. The tests then
 * cover personal bests, the split between practice and ranked figures, the recent means and the
 * UTC day rules. The last tests add album steps and show that a failure anywhere undoes the whole
 * save.
 */
#include "RaceQueryFixture.h"
#include "data/records/SyncQueueItem.h"
#include "data/records/TextUserRace.h"

#include <limits>

namespace keystrel {
namespace {

class RaceRecordingTest : public RaceQueryFixture {
protected:
    // Reads the row itself and dereferences it, so it must exist. database->localUser() would hide
    // a missing row by returning a fresh user.
    LocalUser storedUser() {
        return *database->writer().read(
            [&](Connection& db) { return fetchRecord<LocalUser>(db, database->userID()); });
    }
};

TEST_F(RaceRecordingTest, AFinishedRunStoresTheRaceWithEveryDerivedFigure) {
    const TypingText typed = storedText("Fox");
    clock = at(2024, 6, 15, 10);
    // With the clock at 10:00:00 and 20 seconds of typing, the run starts at 09:59:40. The row
    // takes its creation time from that start, not from the moment of saving.
    const RaceRecording recording = finishedRun(typed, 50, seconds(20));
    const RaceOutcome outcome = database->saveRace(recording);

    const auto race =
        database->writer().read([&](Connection& db) { return fetchRecord<TypingRace>(db, outcome.race.id); });
    ASSERT_TRUE(race);
    EXPECT_EQ(*race, outcome.race);
    EXPECT_EQ(race->status, RaceStatus::finished);
    EXPECT_TRUE(race->isOffline);
    EXPECT_EQ(race->createdAt, recording.startedAt);
    EXPECT_EQ(race->finishedAt, recording.finishedAt);
    // The extremes come from the word speeds, 50 + 10 and 50 - 10 wpm, and not from the speed of
    // the run.
    EXPECT_EQ(race->maxWpm, 60);
    EXPECT_EQ(race->minWpm, 40);
    EXPECT_EQ(race->maxCpm, 300);
    EXPECT_EQ(race->minCpm, 200);
    EXPECT_EQ(race->totalTimeTicks, seconds(20).ticks);
    EXPECT_EQ(race->mistakes, recording.result.errors);
    EXPECT_EQ(race->position, 1);
    EXPECT_TRUE(race->isStatsProcessed);
    EXPECT_FALSE(race->isSynced);

    EXPECT_EQ(database->fetchText(typed.id)->totalSessions, 1);
    // The first finished run on a text is a best by default, and there is no earlier time to
    // report.
    EXPECT_TRUE(outcome.isPersonalBest);
    EXPECT_FALSE(outcome.previousBest);
    // After a single run the fastest and the latest timing are the same.
    EXPECT_EQ(database->textTimings(typed.id),
              (TextTimings{recording.roundTiming, recording.roundTiming, 1}));

    ASSERT_TRUE(outcome.profile);
    EXPECT_EQ(database->languageProfile("en"), outcome.profile);
    EXPECT_EQ(outcome.profile->totalSessions, 1);
    EXPECT_EQ(outcome.profile->totalPracticeSessions, 1);
    EXPECT_EQ(outcome.profile->wpm, 50);
    EXPECT_EQ(outcome.profile->recentWpm, 50);
    EXPECT_EQ(outcome.profile->recentCpm, 250);
    EXPECT_EQ(outcome.profile->cpm, 250);
    // The fixture sets no typed counts in the result, so 3 words and 13 characters come from the
    // text "one two three".
    EXPECT_EQ(outcome.profile->totalWordsTyped, 3);
    EXPECT_EQ(outcome.profile->totalCharactersTyped, 13);

    EXPECT_EQ(storedUser(), outcome.user);
    EXPECT_EQ(outcome.user.totalSessions, 1);
    EXPECT_EQ(outcome.user.totalWordsTyped, 3);
    EXPECT_EQ(outcome.user.currentDaysStreak, 1);
    EXPECT_EQ(outcome.user.lastSessionDate, clock);

    const auto items = queue();
    // One queued change per finished run. It points to the race by id, carries the text's title as
    // its name, and takes its two dates from the start and the finish of the run.
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].entityId, outcome.race.id.text());
    EXPECT_EQ(items[0].entityName, "Fox");
    EXPECT_EQ(items[0].itemType, SyncItemType::race);
    EXPECT_EQ(items[0].status, SyncItemStatus::pending);
    EXPECT_EQ(items[0].createdAt, recording.startedAt);
    EXPECT_EQ(items[0].modifiedAt, recording.finishedAt);
}

TEST_F(RaceRecordingTest, ARunThatDidNotCompleteStoresItsRaceRowAlone) {
    const TypingText typed = storedText();
    RaceRecording timedOut = timedOutRun(typed, 30);
    timedOut.albumStepID = Uuid::random();
    // This run still has its completion flag set. The missing round timing alone is enough to have
    // it stored as timed out, so both signs are needed for a finished run.
    RaceRecording withoutTiming = finishedRun(typed, 30, seconds(9));
    withoutTiming.roundTiming.reset();
    for (const RaceRecording& recording : {timedOut, withoutTiming}) {
        const RaceOutcome outcome = database->saveRace(recording);
        EXPECT_EQ(outcome.race.status, RaceStatus::timedOut);
        EXPECT_EQ(outcome.race.wpm, 30);
        EXPECT_EQ(outcome.race.operations, recording.result.operations);
        EXPECT_FALSE(outcome.race.isStatsProcessed);
        EXPECT_FALSE(outcome.profile);
        EXPECT_FALSE(outcome.previousBest);
        EXPECT_FALSE(outcome.isPersonalBest);
        // The outcome still carries the user, unchanged from the stored row, so callers can read
        // it after any save.
        EXPECT_EQ(outcome.user, storedUser());
    }
    // Status 5 is how timedOut is stored; both recordings of the loop are there.
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM typingRace WHERE status = 5"), 2);
    EXPECT_EQ(database->fetchText(typed.id)->totalSessions, 0);
    EXPECT_EQ(database->textTimings(typed.id), TextTimings{});
    EXPECT_FALSE(database->languageProfile("en"));
    EXPECT_EQ(storedUser().totalSessions, 0);
    EXPECT_TRUE(queue().empty());
}

TEST_F(RaceRecordingTest, AFinishedRunOnAnUnknownTextFailsWholeWhileATimedOutOneIsStored) {
    // Built but never stored. A finished run has to update the text's row, so it cannot be saved
    // without one.
    const TypingText unknown = text("Gone", "a b");
    EXPECT_THROW(database->saveRace(finishedRun(unknown, 40, seconds(5))), DatabaseError);
    // The save is one transaction: the failure also takes back the race row and leaves no profile,
    // user total or queue entry.
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM typingRace"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM languageProfile"), 0);
    EXPECT_EQ(storedUser().totalSessions, 0);
    EXPECT_TRUE(queue().empty());

    // A run that timed out touches no text row, so the missing text does not matter to it.
    database->saveRace(timedOutRun(unknown, 40));
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM typingRace"), 1);
}

TEST_F(RaceRecordingTest, ASpeedThatIsNotANumberIsStoredAsNullAndAddsNothing) {
    const TypingText typed = storedText();
    RaceRecording recording = finishedRun(typed, 50, seconds(20));
    // NaN and infinity stand for speeds that cannot be calculated. Stored as NULL, they cannot
    // spoil later sums and means. Clearing the word speeds leaves the extremes without a source,
    // so these become NULL too.
    recording.result.wpm = std::numeric_limits<float>::quiet_NaN();
    recording.result.cpm = std::numeric_limits<float>::infinity();
    recording.result.wordsSpeed.clear();
    const RaceOutcome outcome = database->saveRace(recording);
    EXPECT_EQ(
        count("SELECT COUNT(*) AS n FROM typingRace WHERE wpm IS NULL AND cpm IS NULL AND maxWpm IS NULL "
              "AND maxCpm IS NULL AND minWpm IS NULL AND minCpm IS NULL"),
        1);
    // The run still counts as a session although it adds no speed, and this pulls the mean down:
    // the next run at 50 wpm gives 25.
    EXPECT_EQ(outcome.profile->totalPracticeSessions, 1);
    EXPECT_EQ(outcome.profile->practiceTotalSpeed, 0);
    EXPECT_EQ(outcome.profile->recentWpm, 0);

    recording = finishedRun(typed, 50, seconds(20));
    // With a single word speed the minimum and the maximum are the same value.
    recording.result.wordsSpeed = {{"one", 42, 210, 0}};
    const RaceOutcome single = database->saveRace(recording);
    EXPECT_EQ(single.race.minWpm, single.race.maxWpm);
    EXPECT_EQ(single.race.minCpm, 210);
    EXPECT_EQ(single.profile->wpm, 25); // (0 + 50) / 2
}

TEST_F(RaceRecordingTest, OnlyAStrictlyFasterRunIsAPersonalBest) {
    const TypingText typed = storedText();
    const RaceOutcome first = saveAt(at(2024, 6, 15, 10), typed, 40, false, seconds(20));
    // The time decides, not the speed: this run has a higher wpm but the same 20 seconds, so the
    // first run stays the best.
    const RaceOutcome equal = saveAt(at(2024, 6, 15, 11), typed, 41, false, seconds(20));
    EXPECT_FALSE(equal.isPersonalBest);
    EXPECT_EQ(equal.previousBest, first.race.roundTiming);
    EXPECT_EQ(database->fastestRun(typed.id)->id, first.race.id);

    // A slower run replaces the latest timing and leaves the fastest one alone, while the run
    // count goes on to 3.
    const RaceOutcome slower = saveAt(at(2024, 6, 15, 12), typed, 30, false, seconds(25));
    EXPECT_FALSE(slower.isPersonalBest);
    EXPECT_EQ(database->textTimings(typed.id),
              (TextTimings{first.race.roundTiming, slower.race.roundTiming, 3}));

    const RaceOutcome faster = saveAt(at(2024, 6, 15, 13), typed, 60, false, seconds(15));
    EXPECT_TRUE(faster.isPersonalBest);
    // The previous best is the time that was beaten, 20 seconds from the first run, and not the 25
    // seconds of the run just before.
    EXPECT_EQ(faster.previousBest, first.race.roundTiming);
    EXPECT_EQ(database->fastestRun(typed.id)->id, faster.race.id);
    // The row is keyed by text and user. Both dates move to 13:00 because this run is the latest
    // and the fastest at once.
    const auto times = database->writer().read(
        [&](Connection& db) { return fetchRecord<TextUserRace>(db, typed.id, database->userID()); });
    EXPECT_EQ(times->fastestTimeAt, at(2024, 6, 15, 13));
    EXPECT_EQ(times->lastRaceTimeAt, at(2024, 6, 15, 13));
    EXPECT_EQ(database->fetchText(typed.id)->totalSessions, 4);
}

TEST_F(RaceRecordingTest, PracticeAndRankedFiguresAreKeptApart) {
    const TypingText typed = storedText();
    saveAt(at(2024, 6, 15, 10), typed, 40);
    saveAt(at(2024, 6, 15, 11), typed, 60);
    const RaceOutcome ranked = saveAt(at(2024, 6, 15, 12), typed, 80, true);
    const LanguageProfile& profile = *ranked.profile;
    EXPECT_FALSE(ranked.race.isOffline);
    EXPECT_EQ(profile.totalSessions, 3);
    EXPECT_EQ(profile.totalRankedSessions, 1);
    // One ranked run at 80 wpm sets the ranked figures to 80 and 80 * 5 = 400, while the practice
    // mean stays at (40 + 60) / 2 = 50.
    EXPECT_EQ(profile.rankedWpm, 80);
    EXPECT_EQ(profile.rankedCpm, 400);
    EXPECT_EQ(profile.rankedRecentWpm, 80);
    EXPECT_EQ(profile.rankedRecentCpm, 400);
    EXPECT_EQ(profile.wpm, 50);
    EXPECT_EQ(profile.recentWpm, 50);
    // Unlike wpm, cpm is not a mean: the runs had 200 and 300, whose mean would be 250. After the
    // run at 70 wpm it becomes 70 * 5 = 350.
    EXPECT_EQ(profile.cpm, 300);

    const RaceOutcome practice = saveAt(at(2024, 6, 15, 13), typed, 70);
    // The mean of the three practice runs, (40 + 60 + 70) / 3; the ranked run at 80 is left out.
    EXPECT_EQ(practice.profile->recentWpm, 170.0F / 3);
    EXPECT_EQ(practice.profile->cpm, 350);
    EXPECT_EQ(practice.profile->rankedCpm, 400);
    EXPECT_EQ(practice.profile->rankedWpm, 80);
}

TEST_F(RaceRecordingTest, TheRecentMeansTakeTheTenLatestRunsOfTheKind) {
    const TypingText typed = storedText();
    for (int i = 0; i < 12; ++i) {
        // Runs are a minute apart, the first two at 100 wpm and the next ten at 40. The ten latest
        // average 40; an eleventh would raise the mean to 500 / 11, about 45.5.
        saveAt(at(2024, 6, 15, 8, i), typed, i < 2 ? 100 : 40);
    }
    EXPECT_EQ(database->languageProfile("en")->recentWpm, 40);
}

TEST_F(RaceRecordingTest, DaysOfTheStreakAreUtcDays) {
    const TypingText typed = storedText();
    const RaceOutcome evening = saveAt(at(2024, 6, 15, 23, 50), typed, 40);
    EXPECT_EQ(evening.user.currentDaysStreak, 1);
    // Twenty minutes later, but past midnight UTC, so it counts as the next day and the streak
    // grows.
    const RaceOutcome night = saveAt(at(2024, 6, 16, 0, 10), typed, 40);
    EXPECT_EQ(night.user.currentDaysStreak, 2);
    EXPECT_EQ(night.user.longestDaysStreak, 2);
    // A second run on the same day leaves the streak as it is and still adds to the sessions.
    const RaceOutcome again = saveAt(at(2024, 6, 16, 9), typed, 40);
    EXPECT_EQ(again.user.currentDaysStreak, 2);
    EXPECT_EQ(again.user.longestDaysStreak, 2);
    EXPECT_EQ(again.user.totalSessions, 3);
}

TEST_F(RaceRecordingTest, AGapOfTwoDaysStartsANewStreak) {
    const TypingText typed = storedText();
    // The last session was on 12 June and the run is on 15 June, so two full days are missed. The
    // streak restarts at 1 and the longest one stays at 7.
    setStreak(7, 7, at(2024, 6, 12, 18));
    const RaceOutcome outcome = saveAt(at(2024, 6, 15, 9), typed, 40);
    EXPECT_EQ(outcome.user.currentDaysStreak, 1);
    EXPECT_EQ(outcome.user.longestDaysStreak, 7);

    // Even with a session on the same day, a streak of 0 is raised to 1, so a finished run never
    // leaves it at 0.
    setStreak(0, 3, at(2024, 6, 15, 8));
    EXPECT_EQ(saveAt(at(2024, 6, 15, 10), typed, 40).user.currentDaysStreak, 1);
}

TEST_F(RaceRecordingTest, AMissingUserRowIsCreatedByTheFirstFinishedRun) {
    const TypingText typed = storedText();
    database->writer().write([](Connection& db) { db.run("DELETE FROM localUser"); });
    // A timed-out run does not create the user row. The finished run that follows does, and counts
    // itself as the first session.
    database->saveRace(timedOutRun(typed, 20));
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM localUser"), 0);
    saveAt(at(2024, 6, 15, 10), typed, 40);
    EXPECT_EQ(storedUser().totalSessions, 1);
}

} // namespace
} // namespace keystrel

namespace keystrel {
namespace {

// Adds a kept album to the fixture, so that a recording can name a real step of an album run.
class AlbumStepRecording : public RaceQueryFixture {
protected:
    // An album of two texts whose steps pass on the first attempt.
    std::pair<TypingText, Uuid> openStep() {
        const Album album{Uuid::random(),
                          Uuid::random(),
                          "Album",
                          "",
                          "Owner",
                          std::nullopt,
                          "Fun",
                          "en",
                          {},
                          0,
                          0,
                          0,
                          2,
                          0,
                          0,
                          0,
                          false,
                          clock,
                          clock};
        std::vector<TypingText> texts;
        // Sequence numbers start at 1 and fix the order of the steps, so that texts[0] and the
        // first step belong together.
        for (int64_t sequence = 1; sequence <= 2; ++sequence) {
            TypingText step = text("Step", "one two three");
            step.albumId = album.id;
            step.albumSequence = sequence;
            step.albumConditions = StepConditions{};
            texts.push_back(step);
        }
        // Keeping the album has to come first: it is what gives the local user a current run,
        // whose steps are read next.
        database->keepAlbum(album, texts);
        const auto steps = database->read([&](Connection& db) {
            return AppDatabase::runSteps(db,
                                         AppDatabase::currentAlbumRun(db, album.id, database->userID())->id);
        });
        // The recording needs both values: the text that was typed and the id of the step it was
        // typed for.
        return {texts[0], steps[0].id};
    }
};

TEST_F(AlbumStepRecording, AFinishedRunOnAnAlbumStepRecordsTheAttemptInTheSameTransaction) {
    const auto [stepText, stepID] = openStep();
    RaceRecording recording = finishedRun(stepText, 45, seconds(20));
    recording.albumStepID = stepID;
    const RaceOutcome outcome = database->saveRace(recording);
    ASSERT_TRUE(outcome.album);
    EXPECT_EQ(outcome.album->step.id, stepID);
    EXPECT_EQ(outcome.album->step.attemptCount, 1);
    EXPECT_EQ(outcome.album->albumTitle, "Album");
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM albumAttempt"), 1);
    // Both changes come from the save, as keeping an album queues none. A finished run outside an
    // album queues one.
    EXPECT_EQ(database->pendingChangeCount(), 2);

    // An id that matches no step does not fail the save. The run is stored like any other, and the
    // outcome has no album part.
    recording.albumStepID = Uuid::random();
    EXPECT_FALSE(database->saveRace(recording).album);
}

TEST_F(AlbumStepRecording, AFailingAlbumAttemptLeavesNothingOfTheRun) {
    const auto [stepText, stepID] = openStep();
    // The trigger makes SQLite reject the attempt row, which produces a failure in the album part
    // of the save.
    database->writer().write([](Connection& db) {
        db.run("CREATE TRIGGER refuseAttempts BEFORE INSERT ON albumAttempt BEGIN SELECT RAISE(ABORT, "
               "'refused'); "
               "END");
    });
    // Taken after the album is set up and before the save, so the comparison below covers the save
    // alone.
    const LocalUser before = database->localUser();
    RaceRecording recording = finishedRun(stepText, 45, seconds(20));
    recording.albumStepID = stepID;
    EXPECT_THROW(database->saveRace(recording), DatabaseError);
    // The race row, the queue entry, the user's totals, the profile and the text's session count
    // are undone together with the refused attempt.
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM typingRace"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM syncQueue"), 0);
    EXPECT_EQ(database->localUser(), before);
    EXPECT_FALSE(database->languageProfile("en"));
    EXPECT_EQ(database->fetchText(stepText.id)->totalSessions, 0);
}

} // namespace
} // namespace keystrel
