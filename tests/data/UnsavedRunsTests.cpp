/*
 * Checks the file that holds finished runs the database has not taken yet. A recording goes in
 * through keep, comes back through runs, and leaves either by forget or by storeInto, which moves
 * the kept runs into an AppDatabase and removes the file. The race id is the key throughout: it
 * stops a run from being kept twice or stored twice. The last test turns a failed write into the
 * StorageFault reported for it. Each test creates its DataFolder first, because the paths it uses
 * lie inside that folder.
 */
#include "DataFolder.h"
#include "data/AppDatabase.h"
#include "data/db/StorageFault.h"
#include "data/unsaved/UnsavedRuns.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace keystrel {
namespace {

const Date finished{std::chrono::sys_days{std::chrono::year{2024} / 5 / 6}};

// The text is 13 characters long, and 4 and 8 are the offsets at which "two" and "three" begin.
TypingText runText(const std::string& title) {
    return TypingText(Uuid::random(), title, "Author", "one two three", "en", {4, 8}, {"two"}, 60, false,
                      false, std::nullopt, 0, false, finished, false, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
}

// A finished run with every part a recording has: figures, keystrokes, mistakes, word speeds, sectors.
RaceRecording finishedRun(const std::string& title) {
    // The figures agree with each other: 13 characters and 3 words match the text, and 207.5 is
    // 41.5 * 5. The total of 37,654,321 ticks is the sum of the two sectors, 12,000,000 +
    // 25,654,321, and its uneven last digits would expose rounding on the way through the file.
    SessionResult result;
    result.isFullyCompleted = true;
    result.typedCharactersCount = 13;
    result.typedWordsCount = 3;
    result.wpm = 41.5F;
    result.cpm = 207.5F;
    result.accuracy = 92.3F;
    result.totalTime = TimeSpan{37'654'321};
    result.errors = {{"two", "w", 1, TimeSpan{12'000'000}}};
    result.operations = {{"o", 0, TypingOperationType::write, 1'000'000, false, 0},
                         {"x", 1, TypingOperationType::write, 2'000'000, true, 1},
                         {"", 1, TypingOperationType::remove, 3'000'000, false, 1}};
    result.wordsSpeed = {{"one", 40.25F, 201.25F, 0}, {"two", 39.5F, 197.5F, 1}};
    return RaceRecording{runText(title),
                         result,
                         RoundTiming{result.totalTime, {TimeSpan{12'000'000}, TimeSpan{25'654'321}}},
                         finished - std::chrono::seconds(4),
                         finished,
                         true,
                         Uuid::random(),
                         Uuid::random()};
}

// A COUNT query yields one row even for an empty table, so the row can be dereferenced without a
// check.
int64_t storedRuns(const AppDatabase& database) {
    return database.read(
        [](Connection& db) { return db.row("SELECT COUNT(*) AS n FROM typingRace")->get<int64_t>("n"); });
}

TEST(UnsavedRuns, KeepEveryPartOfARunPrivatelyAndOnceUnderItsRaceId) {
    DataFolder folder;
    std::filesystem::create_directories(folder.keystrel());
    const UnsavedRuns unsaved(UnsavedRuns::fileFor("keystrel"));
    EXPECT_EQ(unsaved.file(), folder.keystrel() / "keystrel-unsaved-runs.json");
    EXPECT_TRUE(unsaved.runs().empty());

    RaceRecording first = finishedRun("First");
    RaceRecording timedOut = finishedRun("Second");
    // The second run lacks a round timing and an album step, so the optional parts are kept once
    // filled and once empty.
    timedOut.result.isFullyCompleted = false;
    timedOut.roundTiming.reset();
    timedOut.albumStepID.reset();
    unsaved.keep(first);
    unsaved.keep(timedOut);
    // Keeping a race id again replaces its entry and puts it last. The order first, timedOut,
    // first therefore leaves two runs, with timedOut at index 0 and first at index 1.
    unsaved.keep(first);

    const auto kept = unsaved.runs();
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(kept[0].raceID, timedOut.raceID);
    EXPECT_EQ(kept[1].text, first.text);
    EXPECT_EQ(kept[1].result, first.result);
    EXPECT_EQ(kept[1].roundTiming, first.roundTiming);
    EXPECT_EQ(kept[1].startedAt, first.startedAt);
    EXPECT_EQ(kept[1].finishedAt, first.finishedAt);
    EXPECT_EQ(kept[1].isRanked, first.isRanked);
    EXPECT_EQ(kept[1].albumStepID, first.albumStepID);
    EXPECT_EQ(kept[1].raceID, first.raceID);
    EXPECT_EQ(kept[0].roundTiming, std::nullopt);
    // The mask 0777 drops the file type bits from st_mode, leaving the permissions: read and write
    // for the owner, nothing for others.
    struct stat status {};
    ASSERT_EQ(::stat(unsaved.file().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
    EXPECT_FALSE(std::filesystem::exists(unsaved.file().string() + ".partial"));

    // Forgetting one run leaves the other in place. Forgetting the last one removes the file
    // itself instead of leaving an empty list.
    unsaved.forget(first.raceID.value());
    ASSERT_EQ(unsaved.runs().size(), 1U);
    unsaved.forget(timedOut.raceID.value());
    EXPECT_FALSE(std::filesystem::exists(unsaved.file()));
    // A recording without a race id is refused, since nothing could later identify it for forget
    // or for storing it once.
    EXPECT_THROW(unsaved.keep(RaceRecording{first.text, first.result, std::nullopt, finished, finished, false,
                                            std::nullopt, std::nullopt}),
                 std::invalid_argument);
}

// The next start stores what was kept, each run once even when it was stored before the file was cleared
// (a kill between the two), and forgets it; a failure keeps what is not stored yet.
TEST(UnsavedRuns, AreStoredOnceByTheNextStartAndForgotten) {
    DataFolder folder;
    const auto database = AppDatabase::open("keystrel");
    const UnsavedRuns unsaved(UnsavedRuns::fileFor("keystrel"));
    RaceRecording alreadyStored = finishedRun("Stored");
    alreadyStored.albumStepID.reset();
    // A finished run can be saved only when its text is stored, so the text goes in first. The
    // text of the waiting run is deliberately not stored here; storeInto has to bring it along.
    database->storeTextIfMissing(alreadyStored.text);
    database->saveRace(alreadyStored);
    RaceRecording waiting = finishedRun("Waiting");
    waiting.albumStepID.reset();
    unsaved.keep(alreadyStored);
    unsaved.keep(waiting);

    // The count covers newly stored runs: two are in the file, one is already a race row, so the
    // result is 1 while the table holds 2.
    EXPECT_EQ(unsaved.storeInto(*database), 1);
    EXPECT_EQ(storedRuns(*database), 2);
    EXPECT_TRUE(database->fetchText(waiting.text.id).has_value());
    // finishedRun marks its runs as ranked, so both appear when the second argument is true and
    // none when it is false.
    EXPECT_TRUE(database->raceHistory("en", false, 5).empty());
    const auto ranked = database->raceHistory("en", true, 5);
    ASSERT_EQ(ranked.size(), 2U);
    EXPECT_EQ(ranked[0].totalTimeTicks, waiting.result.totalTime.ticks);
    EXPECT_FALSE(std::filesystem::exists(unsaved.file()));
    // With the file gone there is nothing to store, which is a plain 0 and not an error.
    EXPECT_EQ(unsaved.storeInto(*database), 0);

    // The race id is a number here instead of text, so the entry cannot be read. The call throws
    // and leaves the file where it is, so its content is not lost.
    std::ofstream(unsaved.file()) << "{\"runs\": [{\"raceId\": 4}]}";
    EXPECT_THROW(unsaved.storeInto(*database), DatabaseError);
    EXPECT_TRUE(std::filesystem::exists(unsaved.file()));
}

// Yields the fault behind a refused keep. The exception must be classified inside the handler,
// where std::current_exception still refers to it. If keep succeeds the result is other, which
// matches neither expected fault and so fails the caller's check.
StorageFault keepingFault(const std::filesystem::path& file) {
    try {
        UnsavedRuns(file).keep(finishedRun("Refused"));
    } catch (const DatabaseError&) {
        return storageFault(std::current_exception());
    }
    return StorageFault::other;
}

// A file that cannot be kept says why in the terms a user acts on; nothing half written stays behind.
TEST(UnsavedRuns, AFileThatCannotBeWrittenIsToldAsItsCause) {
    DataFolder folder;
    std::filesystem::create_directories(folder.keystrel());
    // A regular file takes the place of a parent folder, so no path below it can be opened,
    // whoever runs the test.
    std::ofstream(folder.keystrel() / "a file") << "not a folder";
    EXPECT_EQ(keepingFault(folder.keystrel() / "a file" / "unsaved.json"), StorageFault::cannotOpen);
    // One entry, the file made above, means that the failed attempt left no temporary file beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.keystrel()),
                            std::filesystem::directory_iterator()),
              1);
    // Root may write regardless of permission bits, so the write would succeed and the check would
    // fail.
    if (::geteuid() != 0) {
        std::filesystem::permissions(folder.keystrel(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_EQ(keepingFault(UnsavedRuns::fileFor("keystrel")), StorageFault::readOnly);
        // Write permission comes back so that the folder's content can be removed again.
        std::filesystem::permissions(folder.keystrel(), std::filesystem::perms::owner_all);
    }
}

} // namespace
} // namespace keystrel
