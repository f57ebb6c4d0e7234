/*
 * Checks that typing races and the per-user timings of a text come back from the database equal to
 * what was stored, and that damaged rows throw instead of loading. The fixture migrates a fresh
 * in-memory database for each test, and finishedRace supplies a fully filled race that tests store
 * as it is or strip down first. Corruption is done with raw SQL, because the record types could
 * not express such values.
 */
#include "data/records/TextUserRace.h"
#include "data/records/TypingRace.h"
#include "data/records/TypingText.h"
#include "data/schema/Migrations.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

// The 7 milliseconds make the comparisons fail if a stored date loses its fraction.
const Date day{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + std::chrono::milliseconds{7}};

class RaceRecords : public ::testing::Test {
protected:
    // The connection is declared below but is already open here, since members are initialised
    // before the constructor body runs.
    RaceRecords() { schemaMigrator().migrate(db); }
    Connection db = Connection::openInMemory();
};

TypingRace finishedRace() {
    TypingRace race;
    race.id = Uuid::random();
    race.typingTextId = Uuid::random();
    race.userId = Uuid::random();
    race.languageCode = "en";
    race.status = RaceStatus::finished;
    race.textTitle = "Title";
    race.textContent = "a/b c";
    race.textCharactersCount = 5;
    race.textTotalWords = 2;
    race.createdAt = day;
    race.startedAt = day;
    race.finishedAt = day + std::chrono::seconds{5};
    race.wpm = 48.5F;
    race.cpm = 242.5F;
    race.maxWpm = 60.25F;
    race.maxCpm = 301.25F;
    race.minWpm = 30;
    race.minCpm = 150;
    // Unlike 48.5 or 60.25, 96.1 has no exact binary form, so the equality check also covers a
    // value that would change if it were rounded on the way.
    race.accuracy = 96.1F;
    race.totalTimeTicks = 5 * TimeSpan::ticksPerSecond;
    race.roundTiming =
        RoundTiming{TimeSpan{5 * TimeSpan::ticksPerSecond}, {TimeSpan{2 * TimeSpan::ticksPerSecond}}};
    race.wordsSpeed = std::vector<WordSpeed>{{"a/b", 60.25F, 301.25F, 0}, {"c", 30, 150, 1}};
    race.operations = std::vector<TypingOperation>{{"a", 0, TypingOperationType::write, 100, false, 0},
                                                   {"x", 1, TypingOperationType::write, 200, true, 1},
                                                   {"", 1, TypingOperationType::remove, 300, false, 1}};
    race.mistakes = std::vector<Mistake>{{"a/b", "/", 1, TimeSpan{200}}};
    race.position = 1;
    return race;
}

TEST_F(RaceRecords, AFinishedRaceRoundTripsWithItsJsonColumns) {
    const TypingRace race = finishedRace();
    insertRecord(db, race);
    EXPECT_EQ(fetchRecord<TypingRace>(db, race.id), race);
    // Comparing the raw text pins the stored form itself: the key names, their order, and whole
    // seconds written without a fraction. A round trip alone would not notice a change made to
    // both writing and reading.
    const auto stored = db.row("SELECT roundTiming FROM typingRace")->get<std::string>("roundTiming");
    EXPECT_EQ(stored, R"({"Sectors":["00:00:02"],"TotalTime":"00:00:05"})");
}

TEST_F(RaceRecords, AbsentAndEmptyListsStayApart) {
    TypingRace race = finishedRace();
    race.status = RaceStatus::timedOut;
    race.roundTiming.reset();
    race.wordsSpeed.reset();
    race.maxWpm.reset();
    race.minCpm.reset();
    race.operations.reset();
    // An empty list is stored here while operations is absent, and the two must not merge:
    // mistakes has to come back present with no elements.
    race.mistakes = std::vector<Mistake>{};
    insertRecord(db, race);
    const auto read = fetchRecord<TypingRace>(db, race.id);
    EXPECT_EQ(read, race);
    EXPECT_FALSE(read->roundTiming);
    ASSERT_TRUE(read->mistakes);
    EXPECT_TRUE(read->mistakes->empty());
    EXPECT_TRUE(db.row("SELECT maxWpm FROM typingRace")->isNull("maxWpm"));
}

TEST_F(RaceRecords, BadRowsFailToLoad) {
    insertRecord(db, finishedRace());
    // Statuses 0 to 5 all load, which makes the 6 used below the first value past the range.
    for (int status = 0; status <= 5; ++status) {
        db.run("UPDATE typingRace SET status = ?", status);
        EXPECT_EQ(fetchRecords<TypingRace>(db, "SELECT * FROM typingRace")[0].status,
                  static_cast<RaceStatus>(status));
    }
    // In turn: a status out of range, a timing without its sectors, an operation without its
    // fields, and an object where a list is expected.
    for (const char* corruption :
         {"UPDATE typingRace SET status = 6",
          "UPDATE typingRace SET roundTiming = '{\"TotalTime\":\"00:00:05\"}'",
          "UPDATE typingRace SET operations = '[{]'", "UPDATE typingRace SET mistakes = '{}'"}) {
        SCOPED_TRACE(corruption);
        db.execute("SAVEPOINT corrupt");
        db.execute(corruption);
        EXPECT_THROW(fetchRecords<TypingRace>(db, "SELECT * FROM typingRace"), DatabaseError);
        // Undoing the damage gives the next case a good row again. ROLLBACK TO leaves the
        // savepoint open, so RELEASE has to close it.
        db.execute("ROLLBACK TO corrupt");
        db.execute("RELEASE corrupt");
    }
}

TEST_F(RaceRecords, TextTimingsRoundTripPerUserAndText) {
    const TypingText text(Uuid::random(), "t", "", "a", "en", {}, {}, 60, false, false, std::nullopt, 0,
                          false, day, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                          std::nullopt, std::nullopt, false);
    insertRecord(db, text);
    const RoundTiming fast{TimeSpan{40'000'000}, {TimeSpan{10'000'000}, TimeSpan{30'000'000}}};
    const RoundTiming last{TimeSpan{50'000'000}, {}};
    const TextUserRace mine{text.id, Uuid::random(), Uuid::random(), fast, day, last, day, day};
    // The two rows differ in the user alone and both can be stored, so the user is part of the
    // key; storing the same pair again throws.
    TextUserRace theirs = mine;
    theirs.userId = Uuid::random();
    insertRecord(db, mine);
    insertRecord(db, theirs);
    EXPECT_EQ(fetchRecord<TextUserRace>(db, mine.typingTextId, mine.userId), mine);
    EXPECT_EQ(fetchRecord<TextUserRace>(db, theirs.typingTextId, theirs.userId), theirs);
    EXPECT_THROW(insertRecord(db, mine), DatabaseError);
    // This is the JSON word null held as text, not an SQL NULL, and it does not decode to a
    // timing.
    db.run("UPDATE typingTextUserRace SET lastRaceTime = 'null' WHERE userId = ?", mine.userId);
    EXPECT_THROW(fetchRecord<TextUserRace>(db, mine.typingTextId, mine.userId), DatabaseError);
    deleteRecord<TypingText>(db, text.id);
    // Deleting the text takes its timings along. The other user's row is the one looked up,
    // because the damaged one would throw if it were still there.
    EXPECT_FALSE(fetchRecord<TextUserRace>(db, theirs.typingTextId, theirs.userId));
}

} // namespace
} // namespace keystrel
