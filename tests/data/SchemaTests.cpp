/*
 * Checks that running the schema migrations leaves exactly the expected tables, indexes and
 * references, and that rows written under an older schema come through with their values. The
 * expected schema is spelled out in three maps, which expectCurrentSchema compares with what
 * SQLite reports about a live database. Tests for older databases pass a count to schemaMigrator
 * to apply only the first migrations, write rows in that older shape, then migrate further and
 * look at the result. The last tests cover the Migrator itself: refusing a database it does not
 * fully know, and rolling back a migration that breaks a reference. Each test works on its own
 * in-memory database, so no state passes between them.
 */
#include "data/db/Migrator.h"
#include "data/records/LanguageProfile.h"
#include "data/records/LocalUser.h"
#include "data/records/SyncQueueItem.h"
#include "data/rewards/AccountFigures.h"
#include "data/schema/Migrations.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace keystrel {
namespace {

// One line per column: name, declared type, then "NN", "DEFAULT x" and "PK n" where they apply.
std::vector<std::string> describeColumns(Connection& db, const std::string& table) {
    std::vector<std::string> lines;
    for (const Row& row : db.fetchAll("SELECT * FROM pragma_table_xinfo(?)", {table})) {
        std::string line = row.get<std::string>("name") + " " + row.get<std::string>("type");
        if (row.get<int64_t>("notnull") != 0) {
            line += " NN";
        }
        // SQLite reports the default as the text of its expression and NULL when none is declared.
        // An empty-string default therefore appears with its quotes, as in "signature TEXT NN
        // DEFAULT ''".
        if (const auto value = row.optional<std::string>("dflt_value")) {
            line += " DEFAULT " + *value;
        }
        // The pk value is 0 outside the primary key and otherwise the column's place in it,
        // counted from 1. A two-column key such as that of typingTextUserRace thus gives "PK 1"
        // and "PK 2".
        if (const auto key = row.get<int64_t>("pk"); key != 0) {
            line += " PK " + std::to_string(key);
        }
        lines.push_back(line);
    }
    return lines;
}

// Gives the indexed columns in key order, which matters because an index on the same columns in
// another order serves different queries. An unknown index gives an empty list.
std::vector<std::string> describeIndex(Connection& db, const std::string& index) {
    std::vector<std::string> columns;
    for (const Row& row : db.fetchAll("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {index})) {
        columns.push_back(row.get<std::string>("name"));
    }
    return columns;
}

// The lists are compared as vectors, so the column order is part of the expectation; some tests
// below insert without naming columns and depend on it too. A new migration that adds or changes a
// column needs the matching edit here. "id INTEGER PK 1" in syncQueue has no NN because SQLite
// reports NOT NULL only where it is declared, even for a primary key.
const std::map<std::string, std::vector<std::string>> expectedTables{
    {"localUser",
     {"id BLOB NN PK 1", "createdAt DATETIME NN", "currentDaysStreak INTEGER NN DEFAULT 0",
      "longestDaysStreak INTEGER NN DEFAULT 0", "lastSessionDate DATETIME",
      "totalSessions INTEGER NN DEFAULT 0", "totalWordsTyped INTEGER NN DEFAULT 0",
      "totalCharactersTyped INTEGER NN DEFAULT 0"}},
    {"typingText",
     {"id BLOB NN PK 1",
      "title TEXT NN",
      "author TEXT NN",
      "text TEXT NN",
      "languageCode TEXT NN",
      "sectors TEXT NN",
      "importantWords TEXT NN",
      "allowedTimeInSeconds INTEGER NN",
      "totalWords INTEGER NN",
      "charactersCount INTEGER NN",
      "isUserOwned BOOLEAN NN DEFAULT 0",
      "isSingleWordText BOOLEAN NN DEFAULT 0",
      "singleWord TEXT",
      "totalSessions INTEGER NN DEFAULT 0",
      "isDeleted BOOLEAN NN DEFAULT 0",
      "createdAt DATETIME NN",
      "isHighlighted BOOLEAN NN DEFAULT 0",
      "submittedByUserId BLOB",
      "modifiedAt DATETIME",
      "deletedAt DATETIME",
      "albumId BLOB",
      "albumSequence INTEGER",
      "albumConditions TEXT",
      "isFavorite BOOLEAN NN DEFAULT 0"}},
    {"typingRace",
     {"id BLOB NN PK 1",
      "typingTextId BLOB NN",
      "userId BLOB NN",
      "languageCode TEXT NN",
      "isOffline BOOLEAN NN",
      "status INTEGER NN",
      "textTitle TEXT NN",
      "textContent TEXT NN",
      "textCharactersCount INTEGER NN",
      "textTotalWords INTEGER NN",
      "createdAt DATETIME NN",
      "startedAt DATETIME",
      "finishedAt DATETIME",
      "wpm DOUBLE",
      "cpm DOUBLE",
      "maxWpm DOUBLE",
      "maxCpm DOUBLE",
      "minWpm DOUBLE",
      "minCpm DOUBLE",
      "accuracy DOUBLE",
      "totalTimeTicks INTEGER",
      "roundTiming TEXT",
      "wordsSpeed TEXT",
      "operations TEXT",
      "mistakes TEXT",
      "position INTEGER",
      "signature TEXT NN DEFAULT ''",
      "isSynced BOOLEAN NN DEFAULT 0",
      "syncDate DATETIME",
      "isStatsProcessed BOOLEAN NN DEFAULT 0"}},
    {"typingTextUserRace",
     {"typingTextId BLOB NN PK 1", "userId BLOB NN PK 2", "typingRaceId BLOB NN", "fastestTime TEXT NN",
      "fastestTimeAt DATETIME NN", "lastRaceTime TEXT NN", "lastRaceTimeAt DATETIME NN",
      "createdAt DATETIME NN"}},
    {"languageProfile",
     {"userId BLOB NN PK 1", "languageCode TEXT NN PK 2", "wpm DOUBLE NN DEFAULT 0",
      "cpm DOUBLE NN DEFAULT 0", "recentWpm DOUBLE NN DEFAULT 0", "recentCpm DOUBLE NN DEFAULT 0",
      "practiceTotalSpeed DOUBLE NN DEFAULT 0", "rankedTotalSpeed DOUBLE NN DEFAULT 0",
      "rankedWpm DOUBLE NN DEFAULT 0", "rankedCpm DOUBLE NN DEFAULT 0", "rankedRecentWpm DOUBLE NN DEFAULT 0",
      "rankedRecentCpm DOUBLE NN DEFAULT 0", "totalSessions INTEGER NN DEFAULT 0",
      "totalPracticeSessions INTEGER NN DEFAULT 0", "totalRankedSessions INTEGER NN DEFAULT 0",
      "totalWordsTyped INTEGER NN DEFAULT 0", "totalCharactersTyped INTEGER NN DEFAULT 0",
      "updatedAt DATETIME NN"}},
    {"syncQueue",
     {"id INTEGER PK 1", "entityId TEXT NN", "entityName TEXT NN", "itemType INTEGER NN", "action INTEGER NN",
      "status INTEGER NN", "userId BLOB NN", "createdAt DATETIME NN", "modifiedAt DATETIME NN",
      "accountId BLOB"}},
    {"syncAccount", {"id INTEGER NN PK 1", "accountId BLOB NN"}},
    {"syncCursor",
     {"userId BLOB NN PK 1", "kind TEXT NN PK 2", "value DATETIME NN", "updatedAt DATETIME NN"}},
    {"album",
     {"id BLOB NN PK 1", "userId BLOB NN", "title TEXT NN", "description TEXT NN", "ownerName TEXT NN",
      "coverImageURL TEXT", "category TEXT NN", "languageCode TEXT NN", "tags TEXT NN", "pricing INTEGER NN",
      "kind INTEGER NN", "difficulty INTEGER NN", "textsCount INTEGER NN", "reviewsCount INTEGER NN",
      "averageRating DOUBLE NN", "purchasesCount INTEGER NN", "isFavorite BOOLEAN NN",
      "downloadedAt DATETIME NN", "modifiedAt DATETIME NN"}},
    {"albumRun",
     {"id BLOB NN PK 1", "userId BLOB NN", "albumId BLOB NN", "albumVersion INTEGER NN", "status INTEGER NN",
      "startedAt DATETIME NN", "endedAt DATETIME", "createdAt DATETIME NN", "modifiedAt DATETIME NN",
      "isSynced BOOLEAN NN"}},
    {"albumRunStep",
     {"id BLOB NN PK 1", "runId BLOB NN", "userId BLOB NN", "sequence INTEGER NN", "typingTextId BLOB NN",
      "title TEXT NN", "state INTEGER NN", "attemptCount INTEGER NN", "bestWpm DOUBLE NN",
      "bestAccuracy DOUBLE NN", "conditions TEXT NN", "passedAt DATETIME", "lastAttemptAt DATETIME",
      "createdAt DATETIME NN", "modifiedAt DATETIME NN", "isSynced BOOLEAN NN"}},
    {"albumAttempt",
     {"id BLOB NN PK 1", "runId BLOB NN", "stepId BLOB NN", "userId BLOB NN", "raceId BLOB NN",
      "wpm DOUBLE NN", "cpm DOUBLE NN", "maxWpm DOUBLE NN", "maxCpm DOUBLE NN", "minWpm DOUBLE NN",
      "minCpm DOUBLE NN", "accuracy DOUBLE NN", "raceDate DATETIME NN", "createdAt DATETIME NN",
      "isSynced BOOLEAN NN"}},
    {"userEntitlement",
     {"id BLOB NN PK 1", "userId BLOB NN", "itemType TEXT NN", "itemId TEXT NN", "source TEXT NN",
      "unlockedAt DATETIME NN", "isSynced BOOLEAN NN", "syncDate DATETIME", "accountId BLOB"}},
    {"accountFigures",
     {"accountId BLOB", "totalSessions INTEGER NN DEFAULT 0", "rankedWins INTEGER NN DEFAULT 0",
      "totalWordsTyped INTEGER NN DEFAULT 0", "totalCharactersTyped INTEGER NN DEFAULT 0",
      "currentDaysStreak INTEGER NN DEFAULT 0", "longestDaysStreak INTEGER NN DEFAULT 0",
      "lastSessionDate DATETIME"}},
    {"accountRecentRun",
     {"accountId BLOB", "languageCode TEXT NN", "isOffline BOOLEAN NN", "createdAt DATETIME NN",
      "wpm DOUBLE"}},
    {"userCustomization",
     {"userId BLOB NN PK 1", "avatarId TEXT", "cardStyleJson TEXT", "isSynced BOOLEAN NN",
      "modifiedAt DATETIME"}},
};

// Maps an index name to its table and its columns in key order. Only indexes made by a CREATE
// INDEX statement belong here; the ones SQLite builds for PRIMARY KEY and UNIQUE constraints are
// filtered out by the query that reads them.
const std::map<std::string, std::pair<std::string, std::vector<std::string>>> expectedIndexes{
    {"typingText_pick", {"typingText", {"languageCode", "isUserOwned", "isDeleted", "totalWords"}}},
    {"typingRace_text", {"typingRace", {"typingTextId", "createdAt"}}},
    {"typingRace_stats", {"typingRace", {"userId", "languageCode", "isOffline", "status", "createdAt"}}},
    {"syncQueue_on_status", {"syncQueue", {"status"}}},
    {"typingText_custom", {"typingText", {"languageCode", "isUserOwned", "isSingleWordText", "isDeleted"}}},
    {"typingText_album", {"typingText", {"albumId", "albumSequence"}}},
    {"albumRun_album", {"albumRun", {"userId", "albumId", "status"}}},
    {"albumRunStep_run", {"albumRunStep", {"runId", "sequence"}}},
    {"albumAttempt_run", {"albumAttempt", {"runId"}}},
    {"typingRace_history", {"typingRace", {"userId", "languageCode", "status", "finishedAt", "isOffline"}}},
    {"typingRace_practice",
     {"typingRace",
      {"userId", "languageCode", "isOffline", "status", "finishedAt", "wpm", "totalTimeTicks",
       "roundTiming"}}},
    {"typingRace_days", {"typingRace", {"userId", "status", "finishedAt"}}},
    {"typingRace_bestSpeed", {"typingRace", {"userId", "languageCode", "isOffline", "status", "wpm"}}},
    {"typingRace_textRuns", {"typingRace", {"typingTextId", "status", "finishedAt", "wpm"}}},
    {"typingRace_textTimes",
     {"typingRace", {"typingTextId", "userId", "status", "id", "finishedAt", "roundTiming"}}},
    {"accountRecentRun_kind", {"accountRecentRun", {"accountId", "languageCode", "isOffline", "createdAt"}}},
};

// Every reference: (table, column) -> referenced table, each ON DELETE CASCADE, not deferred.
const std::map<std::pair<std::string, std::string>, std::string> expectedReferences{
    {{"typingTextUserRace", "typingTextId"}, "typingText"},
    {{"albumRunStep", "runId"}, "albumRun"},
    {{"albumAttempt", "stepId"}, "albumRunStep"},
};

// Mostly uses EXPECT so that one run reports as many differences as possible. The ASSERT lines
// leave only this function, not the test that called it, so a caller carries on after such a
// failure.
void expectCurrentSchema(Connection& db) {
    std::set<std::string> tables;
    for (const Row& row : db.fetchAll("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        tables.insert(row.get<std::string>("name"));
    }
    // These two tables exist beside the ones in the map: the Migrator's own record of what it
    // applied, and sqlite_sequence, which SQLite creates by itself once a table uses
    // AUTOINCREMENT.
    std::set<std::string> expectedNames{Migrator::bookkeepingTable, "sqlite_sequence"};
    for (const auto& [name, columns] : expectedTables) {
        expectedNames.insert(name);
        // A missing table does not throw here: it describes as an empty list, fails the comparison
        // and is named in the message.
        EXPECT_EQ(describeColumns(db, name), columns) << name;
    }
    EXPECT_EQ(tables, expectedNames);

    std::set<std::string> indexes;
    // SQLite stores no SQL text for the indexes it creates for constraints, so the NOT NULL filter
    // keeps only those from explicit CREATE INDEX statements.
    for (const Row& row :
         db.fetchAll("SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'index' AND sql IS "
                     "NOT NULL")) {
        const auto name = row.get<std::string>("name");
        indexes.insert(name);
        // Has to stop on an unknown index, because the at() calls below would otherwise throw
        // out_of_range and hide the name.
        ASSERT_TRUE(expectedIndexes.contains(name)) << name;
        EXPECT_EQ(row.get<std::string>("tbl_name"), expectedIndexes.at(name).first);
        EXPECT_EQ(describeIndex(db, name), expectedIndexes.at(name).second) << name;
        EXPECT_EQ(row.get<std::string>("sql").find("UNIQUE"), std::string::npos) << name;
    }
    // Each name found is already known to be in the map and index names are unique within a
    // database, so equal counts mean that no expected index is missing.
    EXPECT_EQ(indexes.size(), expectedIndexes.size());

    // Keyed by table and column like expectedReferences, so the final comparison catches both a
    // missing reference and one that should have been dropped, such as a reference from typingRace
    // to typingText.
    std::map<std::pair<std::string, std::string>, std::string> references;
    for (const auto& [table, columns] : expectedTables) {
        for (const Row& row : db.fetchAll("SELECT * FROM pragma_foreign_key_list(?)", {table})) {
            references[{table, row.get<std::string>("from")}] = row.get<std::string>("table");
            EXPECT_EQ(row.get<std::string>("on_delete"), "CASCADE");
            EXPECT_EQ(row.get<std::string>("on_update"), "NO ACTION");
            // SQLite reports NULL for the target column when the REFERENCES clause names only the
            // table, which then means the parent's primary key. Both spellings are accepted.
            EXPECT_TRUE(row.isNull("to") || row.get<std::string>("to") == "id");
        }
    }
    EXPECT_EQ(references, expectedReferences);

    // Origin 'u' marks an index that backs a UNIQUE constraint, as opposed to 'pk' for the primary
    // key and 'c' for CREATE INDEX. The key on id is therefore not counted, and exactly one row
    // must remain before its first element is read.
    const auto unique =
        db.fetchAll("SELECT name FROM pragma_index_list('userEntitlement') WHERE \"unique\" = 1 "
                    "AND origin = 'u'");
    ASSERT_EQ(unique.size(), 1U);
    EXPECT_EQ(describeIndex(db, unique[0].get<std::string>("name")),
              (std::vector<std::string>{"userId", "accountId", "itemType", "itemId"}));
}

// Sorted, so that comparisons do not depend on the order in which the identifiers were applied or
// are read back.
std::vector<std::string> applied(Connection& db) {
    auto identifiers = Migrator::appliedIdentifiers(db);
    std::sort(identifiers.begin(), identifiers.end());
    return identifiers;
}

Row tableRow(Connection& db, const std::string& sql) {
    return *db.fetchOne(sql);
}

TEST(Schema, EmptyDatabaseMigratesToTheCurrentSchema) {
    Connection db = Connection::openInMemory();
    schemaMigrator().migrate(db);
    expectCurrentSchema(db);
    EXPECT_EQ(applied(db),
              (std::vector<std::string>{"accountRewards", "bestPracticeSpeedIndex", "customTextRunsIndex",
                                        "practiceIndexRunTime", "practiceSummaryIndex", "raceImportIndexes",
                                        "runDurationTicks", "syncQueueAccount", "v1", "v2", "v3", "v4", "v5",
                                        "v6", "v7"}));
    // Foreign key enforcement is a setting of the connection, not of the database file, so it has
    // to be on again when the migration ends for the cascades to work.
    EXPECT_EQ(tableRow(db, "PRAGMA foreign_keys").get<int64_t>("foreign_keys"), 1);
}

// Starts from each proper prefix of the migration list, so a later migration that works only when
// run in one go with the earlier ones is caught. The full count is left out because the test above
// covers it. The tables are empty here, so this checks structure only; stored rows have their own
// tests below.
TEST(Schema, EveryIntermediateVersionMigratesToTheCurrentSchema) {
    for (size_t count = 1; count < schemaMigrationCount; ++count) {
        // Adds the prefix length to each failure message, which is the only way to tell which
        // starting point failed.
        SCOPED_TRACE(count);
        Connection db = Connection::openInMemory();
        schemaMigrator(count).migrate(db);
        EXPECT_EQ(applied(db).size(), count);
        schemaMigrator().migrate(db);
        expectCurrentSchema(db);
    }
}

TEST(Schema, MigratingAgainAppliesNothing) {
    Connection db = Connection::openInMemory();
    schemaMigrator().migrate(db);
    // This row is the witness: if the second run built the table afresh, the count below would
    // drop to 0.
    db.execute("INSERT INTO syncCursor VALUES (x'00', 'texts', '2024-01-01 00:00:00.000', '2024-01-01 "
               "00:00:00.000')");
    schemaMigrator().migrate(db);
    EXPECT_EQ(tableRow(db, "SELECT COUNT(*) AS n FROM syncCursor").get<int64_t>("n"), 1);
}

// After the first two migrations a race must name a stored text; in the current schema it need
// not. The same insert, with text x'99' that does not exist, is therefore expected to fail before
// the full migration and to succeed after it.
TEST(Schema, RacesSurviveTheRebuildAndMayThenNameMissingTexts) {
    Connection db = Connection::openInMemory();
    schemaMigrator(2).migrate(db);
    db.execute(
        "INSERT INTO typingText (id, title, author, text, languageCode, sectors, importantWords, "
        "allowedTimeInSeconds, totalWords, charactersCount, createdAt) VALUES (x'01', 't', '', 'a b', 'en', "
        "'[]', '[]', 60, 2, 3, '2024-01-01 00:00:00.000')");
    db.execute(
        "INSERT INTO typingRace (id, typingTextId, userId, languageCode, isOffline, status, textTitle, "
        "textContent, textCharactersCount, textTotalWords, createdAt, wpm, roundTiming, position, "
        "isSynced) VALUES (x'02', x'01', x'03', 'en', 1, 3, 't', 'a b', 3, 2, '2024-01-01 00:00:00.000', "
        "41.5, '{\"Sectors\":[],\"TotalTime\":\"00:00:05\"}', 1, 1)");
    // Taken before the failing insert, so it holds just the one valid race that the migrated table
    // is compared with.
    const auto before = db.fetchAll("SELECT * FROM typingRace");
    EXPECT_THROW(
        db.execute("INSERT INTO typingRace (id, typingTextId, userId, languageCode, isOffline, status, "
                   "textTitle, textContent, textCharactersCount, textTotalWords, createdAt) VALUES (x'04', "
                   "x'99', x'03', 'en', 1, 3, 't', 'a', 1, 1, '2024-01-01 00:00:00.000')"),
        DatabaseError);

    schemaMigrator().migrate(db);
    const auto after = db.fetchAll("SELECT * FROM typingRace");
    ASSERT_EQ(after.size(), 1U);
    // Values are fetched by column name, so a column that changes its position in the rebuilt
    // table does not count as a difference. Columns never set by the insert, such as startedAt and
    // signature, check that NULLs and defaults are carried over as well.
    for (const char* column :
         {"id", "typingTextId", "userId", "languageCode", "isOffline", "status", "textTitle", "textContent",
          "textCharactersCount", "textTotalWords", "createdAt", "startedAt", "wpm", "roundTiming", "position",
          "signature", "isSynced", "isStatsProcessed"}) {
        EXPECT_EQ(after[0].value(column), before[0].value(column)) << column;
    }
    // Has no expectation around it because the insert itself is the check: an exception would fail
    // the test.
    db.execute(
        "INSERT INTO typingRace (id, typingTextId, userId, languageCode, isOffline, status, textTitle, "
        "textContent, textCharactersCount, textTotalWords, createdAt) VALUES (x'04', x'99', x'03', 'en', 1, "
        "3, 't', 'a', 1, 1, '2024-01-01 00:00:00.000')");
}

// Every row of every table as text, blobs and types included, in storage order.
std::map<std::string, std::vector<std::string>> contents(Connection& db) {
    std::map<std::string, std::vector<std::string>> tables;
    for (const Row& table : db.fetchAll("SELECT name FROM sqlite_master WHERE type = 'table'", {})) {
        const auto name = table.get<std::string>("name");
        std::string quoted;
        // Builds one SQL expression per table, for example quote("id") || ',' || quote("title").
        // Without quote() a single NULL would turn the whole concatenated line into NULL, and the
        // number 1 could not be told from the text '1'.
        for (const Row& column : db.fetchAll("SELECT name FROM pragma_table_info(?)", {name})) {
            quoted += (quoted.empty() ? "" : " || ',' || ") +
                      ("quote(\"" + column.get<std::string>("name") + "\")");
        }
        // Indexing the map creates the entry even if the table has no rows, so an empty table
        // appears as an empty list and differs from a table that does not exist.
        std::vector<std::string>& rows = tables[name];
        for (const Row& row : db.fetchAll("SELECT " + quoted + " AS line FROM \"" + name + "\"", {})) {
            rows.push_back(row.get<std::string>("line"));
        }
    }
    return tables;
}

// Where the migration that ties the sync queue to accounts stands in the list.
constexpr size_t beforeSyncQueueAccount = 11;

// Runs one single migration between two snapshots, so any difference in the rows comes from that
// step. The two races cover a finished one and one whose finishedAt, wpm and roundTiming are NULL.
TEST(Schema, TheQueueAccountMigrationKeepsEveryStoredRow) {
    Connection db = Connection::openInMemory();
    schemaMigrator(beforeSyncQueueAccount).migrate(db);
    db.executeScript(
        "INSERT INTO typingText (id, title, author, text, languageCode, sectors, importantWords, "
        "allowedTimeInSeconds, totalWords, charactersCount, createdAt, totalSessions) VALUES (x'01', 't', "
        "'', 'a b', 'en', '[]', '[]', 60, 2, 3, '2024-01-01 00:00:00.000', 2);"
        "INSERT INTO typingRace (id, typingTextId, userId, languageCode, isOffline, status, textTitle, "
        "textContent, textCharactersCount, textTotalWords, createdAt, finishedAt, wpm, roundTiming, "
        "position, isSynced) VALUES (x'02', x'01', x'03', 'en', 1, 3, 't', 'a b', 3, 2, "
        "'2024-01-01 00:00:00.000', '2024-01-01 00:00:05.000', 41.5, "
        "'{\"Sectors\":[],\"TotalTime\":\"00:00:05\"}', 1, 1), (x'04', x'01', x'03', 'en', 0, 3, 't', 'a b', "
        "3, 2, '2024-01-02 00:00:00.000', NULL, NULL, NULL, 2, 0);"
        "INSERT INTO syncCursor VALUES (x'03', 'races', '2024-01-02 00:00:00.000', "
        "'2024-01-02 00:00:00.000');");
    auto before = contents(db);
    // Makes sure the script stored both races; otherwise the comparison below could pass on empty
    // tables.
    ASSERT_EQ(before.at("typingRace").size(), 2U);

    schemaMigrator(beforeSyncQueueAccount + 1).migrate(db);
    EXPECT_EQ(applied(db).size(), beforeSyncQueueAccount + 1);
    auto after = contents(db);
    // The bookkeeping table must gain a row for the migration just applied, so it is left out on
    // both sides.
    before.erase(Migrator::bookkeepingTable);
    after.erase(Migrator::bookkeepingTable);
    // The table new in this migration has to exist and start empty, since no account has synced
    // yet. It is then removed because the earlier snapshot has no entry for it.
    EXPECT_EQ(after.at("syncAccount"), std::vector<std::string>{});
    after.erase("syncAccount");
    // An empty table compares equal whatever its columns are, so this says nothing about the rows
    // of syncQueue, which is empty here. The next test covers them.
    EXPECT_EQ(after, before);
}

// The queue of a database from before changes were tied to accounts: every waiting change is kept and goes to
// the first account that syncs; from then on a change belongs to the account that synced last when it was
// written, and only that account's changes are seen.
TEST(Schema, TheQueueOfAnOlderDatabaseGoesToTheFirstAccountThatSyncs) {
    Connection db = Connection::openInMemory();
    schemaMigrator(beforeSyncQueueAccount).migrate(db);
    const Uuid user = Uuid::random();
    for (int i = 0; i < 3; ++i) {
        // Called while the queue still has its older shape, so enqueueSyncItem has to work there
        // as well as after the migration.
        enqueueSyncItem(db, user, Date{std::chrono::seconds(i)}, Uuid::random(), "race", SyncItemType::race,
                        SyncItemAction::create);
    }
    const auto before = contents(db).at("syncQueue");

    schemaMigrator().migrate(db);
    std::vector<std::string> after;
    // Names the nine older columns instead of calling contents(), which would append the new
    // accountId to each line and make the comparison with the earlier snapshot fail.
    for (const Row& row :
         db.fetchAll("SELECT quote(id) || ',' || quote(entityId) || ',' || quote(entityName) || "
                     "',' || quote(itemType) || ',' || quote(action) || ',' || quote(status) || "
                     "',' || quote(userId) || ',' || quote(createdAt) || ',' || "
                     "quote(modifiedAt) AS line FROM syncQueue")) {
        after.push_back(row.get<std::string>("line"));
    }
    EXPECT_EQ(after, before);
    // No account has synced yet, and the three changes still count as pending for the user.
    EXPECT_EQ(pendingSyncItemCount(db, user), 3);

    const Uuid first = Uuid::random();
    const Uuid second = Uuid::random();
    // The first account to sync takes over the three unowned changes, so its own count becomes 3.
    syncAsAccount(db, first);
    EXPECT_EQ(pendingSyncItemCountOf(db, first), 3);
    syncAsAccount(db, second);
    // The user is the same, but the races now belong to the first account and stay hidden while
    // the second is current.
    EXPECT_EQ(pendingSyncItems(db, user, SyncItemType::race).size(), 0U);
    enqueueSyncItem(db, user, Date{std::chrono::seconds(5)}, Uuid::random(), "text", SyncItemType::text,
                    SyncItemAction::create);
    // Only the text just queued is counted, because it was written while the second account was
    // the latest to sync.
    EXPECT_EQ(pendingSyncItemCount(db, user), 1);
    EXPECT_EQ(pendingSyncItemCountOf(db, second), 1);
    // Switching back shows the three races again and leaves the second account's text out, so
    // changing accounts hides changes but does not delete or reassign them.
    syncAsAccount(db, first);
    EXPECT_EQ(pendingSyncItems(db, user, SyncItemType::race).size(), 3U);
    EXPECT_EQ(pendingSyncItemCountOf(db, first), 3);
}

// The figures and rewards of a database from before they were kept for each account become those of the
// account that synced last: the local user's totals, its ranked races as wins, the ten newest runs of each
// kind for the speed, and its reward rows.
TEST(Schema, TheRewardsOfAnOlderDatabaseGoToTheAccountThatSyncedLast) {
    Connection db = Connection::openInMemory();
    // Stops just before the last migration in the list, the one under test. If another migration
    // is appended after it, this count has to change so that the test still starts before the step
    // that moves the rewards.
    schemaMigrator(schemaMigrationCount - 1).migrate(db);
    const Uuid account = Uuid::random();
    db.execute("INSERT INTO syncAccount (id, accountId) VALUES (1, ?)", {toSql(account)});
    LocalUser user = LocalUser::fresh(Uuid::random(), Date{});
    user.totalSessions = 14;
    user.longestDaysStreak = 3;
    user.totalWordsTyped = 140;
    user.totalCharactersTyped = 700;
    insertRecord(db, user);
    LanguageProfile english = LanguageProfile::empty(user.id, "en", Date{});
    // Feeds the ranked wins: this total of 2 is what rankedRaces must report below, as the races
    // inserted next are all offline.
    english.totalRankedSessions = 2;
    insertRecord(db, english);
    // Creates 14 runs one minute apart. The four oldest have 90 wpm and the ten newest, numbers 4
    // to 13, have 30. Averaging the ten newest gives 30, while including all 14 would give 660 /
    // 14, about 47, so the expected speed shows that the older runs are left out.
    for (int i = 0; i < 14; ++i) {
        db.execute(
            "INSERT INTO typingRace (id, typingTextId, userId, languageCode, isOffline, status, textTitle, "
            "textContent, textCharactersCount, textTotalWords, createdAt, wpm) VALUES (?, ?, ?, 'en', 1, 3, "
            "'t', 'a b', 3, 2, ?, ?)",
            {toSql(Uuid::random()), toSql(Uuid::random()), toSql(user.id),
             toSql(Date{std::chrono::minutes(i)}), toSql(i < 4 ? 90.0 : 30.0)});
    }
    // Supplies eight values without column names, which fits the table only before accountId is
    // added as its ninth column.
    db.execute("INSERT INTO userEntitlement VALUES (x'01', ?, 'avatar', 'fox', 'total_races:10', "
               "'2024-01-01 00:00:00.000', 1, NULL)",
               {toSql(user.id)});

    schemaMigrator().migrate(db);
    // Takes no account argument, so the figures it returns are those of the account recorded as
    // the last to sync.
    const UnlockStats stats = AccountFigures::unlockStats(db);
    EXPECT_EQ(stats.totalRaces, 14);
    EXPECT_EQ(stats.rankedRaces, 2);
    EXPECT_EQ(stats.streak, 3);
    EXPECT_EQ(stats.wordsTyped, 140);
    EXPECT_EQ(stats.charactersTyped, 700);
    EXPECT_EQ(stats.speedByLanguage, (std::map<std::string, double>{{"en", 30.0}}));
    EXPECT_EQ(
        db.row("SELECT COUNT(*) AS n FROM userEntitlement WHERE accountId = ?", account)->get<int64_t>("n"),
        1);
    // An account that has never synced here starts from empty figures and inherits nothing from
    // the previous one.
    syncAsAccount(db, Uuid::random());
    EXPECT_EQ(AccountFigures::unlockStats(db), UnlockStats{});
}

// Writes a text with only the columns of the first migration. Flags added later as NOT NULL must
// read back as 0, and the added nullable columns as NULL.
TEST(Schema, OlderTextRowsReadBackWithTheNewColumnsDefaults) {
    Connection db = Connection::openInMemory();
    schemaMigrator(1).migrate(db);
    db.execute(
        "INSERT INTO typingText (id, title, author, text, languageCode, sectors, importantWords, "
        "allowedTimeInSeconds, totalWords, charactersCount, createdAt) VALUES (x'01', 't', '', 'a', 'en', "
        "'[]', '[]', 60, 1, 1, '2024-01-01 00:00:00.000')");
    schemaMigrator().migrate(db);
    const Row row = tableRow(db, "SELECT * FROM typingText");
    EXPECT_EQ(row.get<int64_t>("isHighlighted"), 0);
    EXPECT_EQ(row.get<int64_t>("isFavorite"), 0);
    EXPECT_TRUE(row.isNull("modifiedAt"));
    EXPECT_TRUE(row.isNull("albumId"));
}

// Only albumRun is deleted directly. The step goes through its runId and the attempt through its
// stepId; albumAttempt.runId carries no reference of its own, so the attempt can disappear only by
// way of the step. The 'd' values stand in for dates, which SQLite accepts because a DATETIME
// column does not enforce a format.
TEST(Schema, DeletingRowsCascadesAlongTheReferences) {
    Connection db = Connection::openInMemory();
    schemaMigrator().migrate(db);
    db.executeScript(
        "INSERT INTO albumRun VALUES (x'01', x'00', x'00', 1, 0, 'd', NULL, 'd', 'd', 0);"
        "INSERT INTO albumRunStep VALUES (x'02', x'01', x'00', 1, x'05', 't', 1, 0, 0, 0, '{}', NULL, "
        "NULL, 'd', 'd', 0);"
        "INSERT INTO albumAttempt VALUES (x'03', x'01', x'02', x'00', x'06', 0, 0, 0, 0, 0, 0, 0, 'd', "
        "'d', 0);"
        "DELETE FROM albumRun;");
    EXPECT_EQ(tableRow(db, "SELECT COUNT(*) AS n FROM albumRunStep").get<int64_t>("n"), 0);
    EXPECT_EQ(tableRow(db, "SELECT COUNT(*) AS n FROM albumAttempt").get<int64_t>("n"), 0);
}

TEST(Migrator, RefusesADatabaseWithMigrationsNewerThanTheCode) {
    Connection db = Connection::openInMemory();
    schemaMigrator().migrate(db);
    // Records an identifier that no registered migration has, as a database written by a later
    // release would contain.
    db.execute(std::string("INSERT INTO ") + Migrator::bookkeepingTable + " VALUES ('v99')");
    try {
        schemaMigrator().migrate(db);
        // FAIL returns from the test and throws nothing, so the handler below cannot swallow it.
        FAIL() << "a newer database was accepted";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.kind(), DatabaseError::Kind::newerDatabase);
        EXPECT_NE(std::string(error.what()).find("\"v99\""), std::string::npos);
    }
    // The same rule with real migrations: three are applied, but this migrator knows only the
    // first two. The count afterwards shows that the refusal leaves the record of applied
    // migrations as it was.
    Connection older = Connection::openInMemory();
    schemaMigrator(3).migrate(older);
    EXPECT_THROW(schemaMigrator(2).migrate(older), DatabaseError);
    EXPECT_EQ(applied(older).size(), 3U);
}

// Three migrations show where a failure takes effect: "a" is committed before it, "b" breaks a
// reference, and "c" must not start.
TEST(Migrator, AMigrationThatBreaksAReferenceIsRolledBackAndStopsTheRun) {
    Connection db = Connection::openInMemory();
    Migrator migrator;
    migrator.registerMigration(
        "a", [](Connection& c) { c.execute("CREATE TABLE parent (id INTEGER PRIMARY KEY)"); });
    // The parent table is empty, so the child row pointing at 7 refers to nothing.
    migrator.registerMigration("b", [](Connection& c) {
        c.executeScript("CREATE TABLE child (parentId INTEGER REFERENCES parent(id));"
                        "INSERT INTO child VALUES (7);");
    });
    migrator.registerMigration("c", [](Connection& c) { c.execute("CREATE TABLE later (id INTEGER)"); });
    try {
        migrator.migrate(db);
        FAIL() << "the broken reference was committed";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.kind(), DatabaseError::Kind::foreignKey);
    }
    // Migrations are committed one at a time, so the finished "a" stays recorded and a later run
    // would resume at "b".
    EXPECT_EQ(applied(db), std::vector<std::string>{"a"});
    // Table creation is transactional in SQLite, so rolling back "b" removes the child table along
    // with its row. The absence of "later" shows that the run stopped there.
    EXPECT_FALSE(db.fetchOne("SELECT name FROM sqlite_master WHERE name IN ('child', 'later')"));
    // The connection has to stay usable after a failure, with enforcement on and no transaction
    // left open. SQLite ignores a change to this setting inside a transaction, so the rollback has
    // to finish before enforcement can be switched back on.
    EXPECT_EQ(tableRow(db, "PRAGMA foreign_keys").get<int64_t>("foreign_keys"), 1);
    EXPECT_FALSE(db.isInTransaction());
}

} // namespace
} // namespace keystrel
