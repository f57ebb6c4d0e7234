/*
 * Checks how the album, run, step, attempt, text, profile, user and sync queue records are stored,
 * looked up by key and refused when a row does not fit. The fixture gives each test a migrated
 * in-memory database and a random user, and the sample functions build filled records that tests
 * then vary. Runs have to be stored before the steps that name them, which sets the order of the
 * inserts. The last two tests need no database: they cover the pass rules of step conditions and
 * the counting of words and units in a text.
 */
#include "data/records/Album.h"
#include "data/records/AlbumAttempt.h"
#include "data/records/AlbumRun.h"
#include "data/records/AlbumRunStep.h"
#include "data/records/LanguageProfile.h"
#include "data/records/LocalUser.h"
#include "data/records/SyncQueueItem.h"
#include "data/records/TypingText.h"
#include "data/schema/Migrations.h"

#include <cmath>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

const Date day{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + std::chrono::milliseconds{123}};

class Records : public ::testing::Test {
protected:
    Records() { schemaMigrator().migrate(db); }

    // The key arguments must match the record's own key: one id for most types, user and language
    // together for a LanguageProfile. The record is taken by value, so the caller's copy stays
    // free to be changed and stored again.
    template <class T, class... K> void expectRoundTrip(T record, const K&... key) {
        insertRecord(db, record);
        EXPECT_EQ(fetchRecord<T>(db, key...), record);
    }

    Connection db = Connection::openInMemory();
    Uuid user = Uuid::random();
};

TypingText sampleText(std::optional<StepConditions> conditions = std::nullopt) {
    // The content has a double space and a trailing one on purpose, and the two sector marks, 2
    // and 4, divide it into three sectors.
    return TypingText(Uuid::random(), "Title / one", "", "a  b ", "en", {2, 4}, {"a", "b"}, 60, true, false,
                      std::nullopt, 3, false, day, true, Uuid::random(), day, std::nullopt, Uuid::random(), 4,
                      conditions, true);
}

// The run id must belong to a stored run, or inserting the step throws.
AlbumRunStep sampleStep(const Uuid& runId, const Uuid& user) {
    return AlbumRunStep{Uuid::random(),
                        runId,
                        user,
                        2,
                        Uuid::random(),
                        "Step",
                        AlbumRunStep::State::open,
                        3,
                        41.5F,
                        97.25F,
                        {3, 40, 95.5F},
                        day,
                        std::nullopt,
                        day,
                        day,
                        false};
}

AlbumRun sampleRun(const Uuid& user) {
    return AlbumRun{
        Uuid::random(), user, Uuid::random(), 1, AlbumRun::Status::active, day, std::nullopt, day, day,
        false};
}

TEST_F(Records, EveryRecordRoundTripsWithPresentAndAbsentOptionals) {
    LocalUser localUser = LocalUser::fresh(user, day);
    expectRoundTrip(localUser, user);
    localUser.lastSessionDate = day;
    localUser.totalSessions = 4;
    // An update writes over the row with the same key, so the lookup by user must now give the
    // changed figures.
    updateRecord(db, localUser);
    EXPECT_EQ(fetchRecord<LocalUser>(db, user), localUser);

    const TypingText text = sampleText(StepConditions{3, 40, 95.5F});
    expectRoundTrip(text, text.id);
    TypingText plain = sampleText();
    plain.submittedByUserId.reset();
    plain.modifiedAt.reset();
    plain.albumId.reset();
    plain.albumSequence.reset();
    plain.sectors.clear();
    plain.importantWords.clear();
    expectRoundTrip(plain, plain.id);
    // Absent conditions must be an SQL NULL. The round trip alone would also pass if some other
    // marker for absence were written and understood on reading.
    EXPECT_TRUE(
        db.row("SELECT albumConditions FROM typingText WHERE id = ?", plain.id)->isNull("albumConditions"));

    LanguageProfile profile = LanguageProfile::empty(user, "en", day);
    profile.recentWpm = 51.25F;
    profile.totalSessions = 2;
    // The language is wrapped in a std::string so that the key argument is deduced as a string and
    // not as a character array.
    expectRoundTrip(profile, user, std::string("en"));

    Album album{Uuid::random(),
                user,
                "Album",
                "About",
                "Owner",
                "https://example.org/c.png",
                "Fun",
                "en",
                {"a", "b/c"},
                7,
                1,
                2,
                20,
                3,
                4.5F,
                9,
                true,
                day,
                day};
    expectRoundTrip(album, album.id);
    Album bare = album;
    bare.id = Uuid::random();
    bare.coverImageURL.reset();
    bare.tags.clear();
    expectRoundTrip(bare, bare.id);
    // An album without tags stores an empty JSON list, not NULL, unlike the cover image, which is
    // optional.
    EXPECT_EQ(db.row("SELECT tags FROM album WHERE id = ?", bare.id)->get<std::string>("tags"), "[]");

    AlbumRun run = sampleRun(user);
    expectRoundTrip(run, run.id);
    run.status = AlbumRun::Status::completed;
    run.endedAt = day;
    updateRecord(db, run);
    EXPECT_EQ(fetchRecord<AlbumRun>(db, run.id), run);

    const AlbumRunStep step = sampleStep(run.id, user);
    expectRoundTrip(step, step.id);
    // The keys are written in alphabetical order, and whole numbers appear without a decimal
    // point: 40, but 95.5.
    EXPECT_EQ(db.row("SELECT conditions FROM albumRunStep")->get<std::string>("conditions"),
              R"({"minimumAccuracy":95.5,"minimumAttempts":3,"minimumWpm":40})");

    const AlbumAttempt attempt{
        Uuid::random(), run.id, step.id, user, Uuid::random(), 40, 200, 60, 300, 20, 100,
        96.5F,          day,    day,     false};
    expectRoundTrip(attempt, attempt.id);
}

TEST_F(Records, RecordOperationsFollowTheirKeys) {
    AlbumRun run = sampleRun(user);
    EXPECT_FALSE(fetchRecord<AlbumRun>(db, run.id));
    // The exception is caught by hand because its kind and message matter: the message must name
    // both the table and the id that was not found.
    try {
        updateRecord(db, run);
        FAIL() << "an update of a missing row succeeded";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.kind(), DatabaseError::Kind::notFound);
        EXPECT_NE(std::string(error.what()).find("albumRun"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find(run.id.text()), std::string::npos);
    }
    // The same call serves both cases: the first finds no row and inserts, the second finds the
    // row and updates it to version 2.
    saveRecord(db, run);
    run.albumVersion = 2;
    saveRecord(db, run);
    EXPECT_EQ(fetchRecord<AlbumRun>(db, run.id), run);
    EXPECT_THROW(insertRecord(db, run), DatabaseError);
    // The result tells whether a row was there, so deleting the same id again gives false and does
    // not throw.
    EXPECT_TRUE(deleteRecord<AlbumRun>(db, run.id));
    EXPECT_FALSE(deleteRecord<AlbumRun>(db, run.id));
    // The run id is random and matches no stored run, so the step is refused.
    EXPECT_THROW(insertRecord(db, sampleStep(Uuid::random(), user)), DatabaseError);
}

TEST_F(Records, SyncQueueIdsGrowAndAreNeverReused) {
    const Uuid entity = Uuid::random();
    const SyncQueueItem first =
        enqueueSyncItem(db, user, day, entity, "one", SyncItemType::text, SyncItemAction::create);
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.entityId, entity.text());
    const SyncQueueItem second =
        enqueueSyncItem(db, user, day, entity, "one", SyncItemType::text, SyncItemAction::remove);
    // This third row is of another type: it is missing from the pending texts but counts towards
    // the pending total of 3.
    enqueueSyncItem(db, user, day, entity, "race", SyncItemType::race, SyncItemAction::create);
    EXPECT_EQ(pendingSyncItems(db, user, SyncItemType::text), (std::vector<SyncQueueItem>{first, second}));
    EXPECT_EQ(pendingSyncItemCount(db, user), 3);

    // Settling a refused item takes it out of the pending lists and the count, but its row stays,
    // with the given date as its modification date.
    settleRefusedSyncItem(db, *second.id, day + std::chrono::seconds{1});
    EXPECT_EQ(pendingSyncItems(db, user, SyncItemType::text), std::vector<SyncQueueItem>{first});
    EXPECT_EQ(pendingSyncItemCount(db, user), 2);
    EXPECT_EQ(fetchRecord<SyncQueueItem>(db, *second.id)->modifiedAt, day + std::chrono::seconds{1});

    db.execute("DELETE FROM syncQueue");
    // Ids 1, 2 and 3 have been given out, so the next is 4 even though the table is empty. A key
    // counted from the rows present would start again at 1 and could be mistaken for an earlier
    // item.
    EXPECT_EQ(enqueueSyncItem(db, user, day, entity, "x", SyncItemType::text, SyncItemAction::create).id, 4);
}

TEST_F(Records, RowsThatDoNotFitTheirRecordFailToLoad) {
    // One row goes into each table, the run before its step, so that the updates below need no
    // WHERE clause.
    const AlbumRun run = sampleRun(user);
    insertRecord(db, run);
    insertRecord(db, sampleStep(run.id, user));
    insertRecord(db, sampleText(StepConditions{1, 2, 3}));
    enqueueSyncItem(db, user, day, run.id, "x", SyncItemType::entitlement, SyncItemAction::create);
    struct Case {
        const char* corruption;
        std::function<void()> read;
    };
    // The numbers lie just outside their enumerations. The JSON cases lack a field, hold a string
    // where a number belongs, break off early, or hold a number where a word belongs. One date has
    // no time of day, and the last query selects two columns, leaving the record's others out of
    // the row.
    const std::vector<Case> cases{
        {"UPDATE albumRunStep SET state = 3",
         [&] { fetchRecords<AlbumRunStep>(db, "SELECT * FROM albumRunStep"); }},
        {"UPDATE albumRun SET status = -1", [&] { fetchRecords<AlbumRun>(db, "SELECT * FROM albumRun"); }},
        {"UPDATE syncQueue SET itemType = 10",
         [&] { fetchRecords<SyncQueueItem>(db, "SELECT * FROM syncQueue"); }},
        {"UPDATE syncQueue SET status = 4",
         [&] { fetchRecords<SyncQueueItem>(db, "SELECT * FROM syncQueue"); }},
        {"UPDATE syncQueue SET action = 3",
         [&] { fetchRecords<SyncQueueItem>(db, "SELECT * FROM syncQueue"); }},
        {"UPDATE albumRunStep SET conditions = '{\"minimumAccuracy\":1,\"minimumAttempts\":1}'",
         [&] { fetchRecords<AlbumRunStep>(db, "SELECT * FROM albumRunStep"); }},
        {"UPDATE albumRunStep SET conditions = "
         "'{\"minimumAccuracy\":1,\"minimumAttempts\":\"1\",\"minimumWpm\":1}'",
         [&] { fetchRecords<AlbumRunStep>(db, "SELECT * FROM albumRunStep"); }},
        {"UPDATE typingText SET sectors = '[1,'",
         [&] { fetchRecords<TypingText>(db, "SELECT * FROM typingText"); }},
        {"UPDATE typingText SET importantWords = '[1]'",
         [&] { fetchRecords<TypingText>(db, "SELECT * FROM typingText"); }},
        {"UPDATE typingText SET createdAt = '2024-05-01'",
         [&] { fetchRecords<TypingText>(db, "SELECT * FROM typingText"); }},
        {"", [&] { fetchRecords<TypingText>(db, "SELECT id, title FROM typingText"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corruption);
        db.execute("SAVEPOINT corrupt");
        // A case without a statement leaves the row as it is and depends on its query alone.
        if (*c.corruption != '\0') {
            db.execute(c.corruption);
        }
        try {
            c.read();
            // ADD_FAILURE notes the failure and carries on, whereas FAIL would return from the
            // test and skip the remaining cases.
            ADD_FAILURE() << "the row was read";
        } catch (const DatabaseError& error) {
            // The kind is checked because a DatabaseError can also mean something else, such as a
            // row that was not found.
            EXPECT_EQ(error.kind(), DatabaseError::Kind::decoding);
        }
        // Without the rollback, item type 10 would still be in the queue row when the next case
        // sets the status, and that case would pass for the wrong reason.
        db.execute("ROLLBACK TO corrupt");
        db.execute("RELEASE corrupt");
    }
}

TEST_F(Records, NonFiniteConditionsAreNotWritten) {
    // The run is stored first so that the insert below cannot fail for want of it.
    const AlbumRun run = sampleRun(user);
    insertRecord(db, run);
    AlbumRunStep step = sampleStep(run.id, user);
    // JSON has no way to write NaN, so the insert must throw and leave no row behind.
    step.conditions.minimumAccuracy = NAN;
    EXPECT_THROW(insertRecord(db, step), DatabaseError);
    EXPECT_FALSE(fetchRecord<AlbumRunStep>(db, step.id));
}

TEST(StepConditions, PassRules) {
    struct Case {
        StepConditions conditions;
        int64_t attempts;
        float wpm;
        float accuracy;
        bool met;
    };
    // The minimums are inclusive and must all hold: 3 attempts at 40 wpm and 95 accuracy pass {3,
    // 40, 95}, while 2 attempts fail even at 80 wpm, as does 39.9 wpm at full accuracy. NaN fails
    // even against a minimum of 0.
    const std::vector<Case> cases{
        {{0, 0, 0}, 1, 0, 0, true},          {{3, 40, 95}, 3, 40, 95, true},
        {{3, 40, 95}, 2, 80, 100, false},    {{3, 40, 95}, 3, 39.9F, 100, false},
        {{3, 40, 95}, 3, 40, 94.99F, false}, {{0, 0, 95}, 0, 0, 95, true},
        {{0, 0, 0}, 1, 0, NAN, false},       {{0, 0, 0}, 1, NAN, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.conditions.isMet(c.attempts, c.wpm, c.accuracy), c.met)
            << c.conditions.minimumAttempts << " " << c.conditions.minimumWpm << " "
            << c.conditions.minimumAccuracy << " / " << c.attempts << " " << c.wpm << " " << c.accuracy;
    }
    // A condition counts when at least one minimum is above zero, so negative values and NaN are
    // treated like none at all.
    EXPECT_FALSE((StepConditions{0, 0, 0}.hasAny()));
    EXPECT_FALSE((StepConditions{-1, -5, -2}.hasAny()));
    EXPECT_FALSE((StepConditions{0, 0, NAN}.hasAny()));
    EXPECT_TRUE((StepConditions{0, 0, 95}.hasAny()));
    EXPECT_EQ(encodeStoredJson(StepConditions{3, 40, 95}),
              R"({"minimumAccuracy":95,"minimumAttempts":3,"minimumWpm":40})");
    EXPECT_EQ(encodeStoredJson(StepConditions{}),
              R"({"minimumAccuracy":0,"minimumAttempts":0,"minimumWpm":0})");
}

TEST(TypingTextCounts, WordsAreSplitAtSingleSpacesBetweenCharacters) {
    struct Case {
        const char* text;
        int64_t words;
        int64_t units;
    };
    // Empty pieces between spaces are not words, so "a  b " has two words in five units, and a tab
    // does not separate. The emoji text counts 2 units for "go", 1 for the space, 2 for the emoji,
    // 1 for x, 1 for the space and 3 for "now", which makes 10.
    const std::vector<Case> cases{
        {"", 0, 0},
        {"   ", 0, 3},
        {"a  b ", 2, 5},
        {"a\tb", 1, 3},
        {"a \u0301b", 1, 4}, // the combining mark joins the space into one character that is no space
        {"go \U0001F600x now", 3, 10}, // the emoji counts two units and stays in its word
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypingText::countWords(c.text), c.words) << c.text;
        EXPECT_EQ(TypingText::countUnits(c.text), c.units) << c.text;
    }
    const TypingText text = sampleText();
    // The record works these counts out from its content; they were not passed to its constructor.
    EXPECT_EQ(text.totalWords, 2);
    EXPECT_EQ(text.charactersCount, 5);
    EXPECT_EQ(text.sectorCount(), 3);
}

} // namespace
} // namespace keystrel
