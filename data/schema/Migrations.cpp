/*
 * Builds the database schema as a fixed list of named steps. Each step is a function that runs its
 * SQL on the connection it is given, and schemaMigrator() pairs the steps with their identifiers
 * and hands them to a Migrator in list order. Later steps build on the tables, column orders and
 * index names that earlier ones leave, so the order matters as much as the statements. The steps
 * from "v1" to "v6" are written here; the later ones come from the included headers. The race
 * table's SQL is shared by "v1" and "v3", which keeps its columns the same in both.
 */
#include "data/schema/Migrations.h"

#include "data/schema/AccountRewards.h"
#include "data/schema/CustomTextRunsIndex.h"
#include "data/schema/IndexMigrations.h"
#include "data/schema/RaceImportIndexes.h"
#include "data/schema/RunTimeIndex.h"
#include "data/schema/SyncQueueAccount.h"

#include <array>
#include <utility>

namespace keystrel {

namespace {

// The race table as "v3" leaves it; "v1" made it with a reference to its text, which "v3" drops so that
// a run may name a text that is not stored.
std::string typingRaceTable(const std::string& name, const std::string& textReference) {
    // The statement has no closing semicolon, so the caller adds one before the next statement.
    // The reference text goes straight after NOT NULL, so it must start with a space or be empty.
    // The column list serves two steps: a column added here would appear in new databases, while
    // one that has already run "v3" would never get it, so a new column needs a step of its own.
    return "CREATE TABLE \"" + name +
           "\" ("
           "\"id\" BLOB NOT NULL PRIMARY KEY, "
           "\"typingTextId\" BLOB NOT NULL" +
           textReference +
           ", "
           "\"userId\" BLOB NOT NULL, "
           "\"languageCode\" TEXT NOT NULL, "
           "\"isOffline\" BOOLEAN NOT NULL, "
           "\"status\" INTEGER NOT NULL, "
           "\"textTitle\" TEXT NOT NULL, "
           "\"textContent\" TEXT NOT NULL, "
           "\"textCharactersCount\" INTEGER NOT NULL, "
           "\"textTotalWords\" INTEGER NOT NULL, "
           "\"createdAt\" DATETIME NOT NULL, "
           "\"startedAt\" DATETIME, "
           "\"finishedAt\" DATETIME, "
           "\"wpm\" DOUBLE, "
           "\"cpm\" DOUBLE, "
           "\"maxWpm\" DOUBLE, "
           "\"maxCpm\" DOUBLE, "
           "\"minWpm\" DOUBLE, "
           "\"minCpm\" DOUBLE, "
           "\"accuracy\" DOUBLE, "
           "\"totalTimeTicks\" INTEGER, "
           "\"roundTiming\" TEXT, "
           "\"wordsSpeed\" TEXT, "
           "\"operations\" TEXT, "
           "\"mistakes\" TEXT, "
           "\"position\" INTEGER, "
           "\"signature\" TEXT NOT NULL DEFAULT '', "
           "\"isSynced\" BOOLEAN NOT NULL DEFAULT 0, "
           "\"syncDate\" DATETIME, "
           "\"isStatsProcessed\" BOOLEAN NOT NULL DEFAULT 0)";
}

// Kept apart from the table because "v3" needs them a second time: dropping a table in SQLite
// drops its indexes too. "typingRace_stats" puts the four columns compared for equality before
// "createdAt", so the newest runs of one language and kind lie next to each other.
// addAccountRewards() filters and sorts in that order when it takes ten runs of each.
const char* const typingRaceIndexes =
    "CREATE INDEX \"typingRace_text\" ON \"typingRace\"(\"typingTextId\", \"createdAt\");"
    "CREATE INDEX \"typingRace_stats\" ON \"typingRace\"(\"userId\", \"languageCode\", \"isOffline\", "
    "\"status\", "
    "\"createdAt\");";

// Creates the first tables. "typingText" comes before the tables that refer to it, and deleting a
// text takes its runs and its best times with it where foreign keys are enforced; "v3" later ends
// that for the runs. "typingTextUserRace" holds one row for each text and user, and
// "languageProfile" one for each user and language. AUTOINCREMENT keeps SQLite from giving a
// deleted queue row's number to a later one, so a queue id names one change for good.
void v1(Connection& db) {
    // The script is one string joined from literals and the shared race SQL. The ";" after
    // typingRaceTable() closes that statement, and the index text brings its own semicolons.
    db.executeScript("CREATE TABLE \"localUser\" ("
                     "\"id\" BLOB NOT NULL PRIMARY KEY, "
                     "\"createdAt\" DATETIME NOT NULL, "
                     "\"currentDaysStreak\" INTEGER NOT NULL DEFAULT 0, "
                     "\"longestDaysStreak\" INTEGER NOT NULL DEFAULT 0, "
                     "\"lastSessionDate\" DATETIME, "
                     "\"totalSessions\" INTEGER NOT NULL DEFAULT 0, "
                     "\"totalWordsTyped\" INTEGER NOT NULL DEFAULT 0, "
                     "\"totalCharactersTyped\" INTEGER NOT NULL DEFAULT 0);"
                     "CREATE TABLE \"typingText\" ("
                     "\"id\" BLOB NOT NULL PRIMARY KEY, "
                     "\"title\" TEXT NOT NULL, "
                     "\"author\" TEXT NOT NULL, "
                     "\"text\" TEXT NOT NULL, "
                     "\"languageCode\" TEXT NOT NULL, "
                     "\"sectors\" TEXT NOT NULL, "
                     "\"importantWords\" TEXT NOT NULL, "
                     "\"allowedTimeInSeconds\" INTEGER NOT NULL, "
                     "\"totalWords\" INTEGER NOT NULL, "
                     "\"charactersCount\" INTEGER NOT NULL, "
                     "\"isUserOwned\" BOOLEAN NOT NULL DEFAULT 0, "
                     "\"isSingleWordText\" BOOLEAN NOT NULL DEFAULT 0, "
                     "\"singleWord\" TEXT, "
                     "\"totalSessions\" INTEGER NOT NULL DEFAULT 0, "
                     "\"isDeleted\" BOOLEAN NOT NULL DEFAULT 0, "
                     "\"createdAt\" DATETIME NOT NULL);"
                     "CREATE INDEX \"typingText_pick\" ON \"typingText\"(\"languageCode\", \"isUserOwned\", "
                     "\"isDeleted\", \"totalWords\");" +
                     typingRaceTable("typingRace", " REFERENCES \"typingText\"(\"id\") ON DELETE CASCADE") +
                     ";" + typingRaceIndexes +
                     "CREATE TABLE \"typingTextUserRace\" ("
                     "\"typingTextId\" BLOB NOT NULL REFERENCES \"typingText\"(\"id\") ON DELETE CASCADE, "
                     "\"userId\" BLOB NOT NULL, "
                     "\"typingRaceId\" BLOB NOT NULL, "
                     "\"fastestTime\" TEXT NOT NULL, "
                     "\"fastestTimeAt\" DATETIME NOT NULL, "
                     "\"lastRaceTime\" TEXT NOT NULL, "
                     "\"lastRaceTimeAt\" DATETIME NOT NULL, "
                     "\"createdAt\" DATETIME NOT NULL, "
                     "PRIMARY KEY (\"typingTextId\", \"userId\"));"
                     "CREATE TABLE \"languageProfile\" ("
                     "\"userId\" BLOB NOT NULL, "
                     "\"languageCode\" TEXT NOT NULL, "
                     "\"wpm\" DOUBLE NOT NULL DEFAULT 0, "
                     "\"cpm\" DOUBLE NOT NULL DEFAULT 0, "
                     "\"recentWpm\" DOUBLE NOT NULL DEFAULT 0, "
                     "\"recentCpm\" DOUBLE NOT NULL DEFAULT 0, "
                     "\"practiceTotalSpeed\" DOUBLE NOT NULL DEFAULT 0, "
                     "\"rankedTotalSpeed\" DOUBLE NOT NULL DEFAULT 0, "
                     "\"rankedWpm\" DOUBLE NOT NULL DEFAULT 0, "
                     "\"rankedCpm\" DOUBLE NOT NULL DEFAULT 0, "
                     "\"rankedRecentWpm\" DOUBLE NOT NULL DEFAULT 0, "
                     "\"rankedRecentCpm\" DOUBLE NOT NULL DEFAULT 0, "
                     "\"totalSessions\" INTEGER NOT NULL DEFAULT 0, "
                     "\"totalPracticeSessions\" INTEGER NOT NULL DEFAULT 0, "
                     "\"totalRankedSessions\" INTEGER NOT NULL DEFAULT 0, "
                     "\"totalWordsTyped\" INTEGER NOT NULL DEFAULT 0, "
                     "\"totalCharactersTyped\" INTEGER NOT NULL DEFAULT 0, "
                     "\"updatedAt\" DATETIME NOT NULL, "
                     "PRIMARY KEY (\"userId\", \"languageCode\"));"
                     "CREATE TABLE \"syncQueue\" ("
                     "\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "\"entityId\" TEXT NOT NULL, "
                     "\"entityName\" TEXT NOT NULL, "
                     "\"itemType\" INTEGER NOT NULL, "
                     "\"action\" INTEGER NOT NULL, "
                     "\"status\" INTEGER NOT NULL, "
                     "\"userId\" BLOB NOT NULL, "
                     "\"createdAt\" DATETIME NOT NULL, "
                     "\"modifiedAt\" DATETIME NOT NULL);"
                     "CREATE INDEX \"syncQueue_on_status\" ON \"syncQueue\"(\"status\");");
}

// Extends "typingText" in place, which keeps the stored texts. The three columns without a default
// are nullable, so texts from before read NULL for the submitter and for both dates.
void v2(Connection& db) {
    // SQLite accepts a new NOT NULL column only with a default that is not null, so
    // "isHighlighted" has DEFAULT 0 and each stored text starts as not highlighted. The index
    // comes last because it is for the lookups by owner and single word; its columns all exist
    // since "v1".
    db.executeScript(
        "ALTER TABLE \"typingText\" ADD COLUMN \"isHighlighted\" BOOLEAN NOT NULL DEFAULT 0;"
        "ALTER TABLE \"typingText\" ADD COLUMN \"submittedByUserId\" BLOB;"
        "ALTER TABLE \"typingText\" ADD COLUMN \"modifiedAt\" DATETIME;"
        "ALTER TABLE \"typingText\" ADD COLUMN \"deletedAt\" DATETIME;"
        "CREATE INDEX \"typingText_custom\" ON \"typingText\"(\"languageCode\", \"isUserOwned\", "
        "\"isSingleWordText\", \"isDeleted\");");
}

// Rebuilds the race table without its reference to "typingText", since SQLite has no statement
// that drops a foreign key from a table. From here on, deleting a text leaves its runs. No table
// refers to "typingRace", so dropping it takes no other rows along.
void v3(Connection& db) {
    // The order of the statements matters. The copy uses SELECT *, which matches columns by
    // position, and is right because both tables come from typingRaceTable(). The old table must
    // go before the rename, as its name has to be free, and before the indexes, as index names are
    // unique in a database and the old ones hold them until the drop. "syncCursor" is keyed by
    // user and kind, so each kind keeps one date for each user.
    db.executeScript(typingRaceTable("new_typingRace", "") +
                     ";"
                     "INSERT INTO new_typingRace SELECT * FROM typingRace;"
                     "DROP TABLE \"typingRace\";"
                     "ALTER TABLE \"new_typingRace\" RENAME TO \"typingRace\";" +
                     typingRaceIndexes +
                     "CREATE TABLE \"syncCursor\" ("
                     "\"userId\" BLOB NOT NULL, "
                     "\"kind\" TEXT NOT NULL, "
                     "\"value\" DATETIME NOT NULL, "
                     "\"updatedAt\" DATETIME NOT NULL, "
                     "PRIMARY KEY (\"userId\", \"kind\"));");
}

// Adds albums and the progress through them. Deleting a run removes its steps, and deleting a step
// removes its attempts, where foreign keys are enforced. The attempt's own "runId" carries no
// reference, so it is the step that ties it to the run. "albumRun" names its album, and steps and
// attempts name their text and race, without a reference either, so those rows may be missing or
// deleted while the progress stays.
void v4(Connection& db) {
    // The album columns of a text are nullable, so a text outside any album holds NULL there.
    // "typingText_album" lists one album's texts in sequence, and "albumRunStep_run" does the same
    // for the steps of a run.
    db.executeScript("ALTER TABLE \"typingText\" ADD COLUMN \"albumId\" BLOB;"
                     "ALTER TABLE \"typingText\" ADD COLUMN \"albumSequence\" INTEGER;"
                     "ALTER TABLE \"typingText\" ADD COLUMN \"albumConditions\" TEXT;"
                     "ALTER TABLE \"typingText\" ADD COLUMN \"isFavorite\" BOOLEAN NOT NULL DEFAULT 0;"
                     "CREATE INDEX \"typingText_album\" ON \"typingText\"(\"albumId\", \"albumSequence\");"
                     "CREATE TABLE \"album\" ("
                     "\"id\" BLOB NOT NULL PRIMARY KEY, "
                     "\"userId\" BLOB NOT NULL, "
                     "\"title\" TEXT NOT NULL, "
                     "\"description\" TEXT NOT NULL, "
                     "\"ownerName\" TEXT NOT NULL, "
                     "\"coverImageURL\" TEXT, "
                     "\"category\" TEXT NOT NULL, "
                     "\"languageCode\" TEXT NOT NULL, "
                     "\"tags\" TEXT NOT NULL, "
                     "\"pricing\" INTEGER NOT NULL, "
                     "\"kind\" INTEGER NOT NULL, "
                     "\"difficulty\" INTEGER NOT NULL, "
                     "\"textsCount\" INTEGER NOT NULL, "
                     "\"reviewsCount\" INTEGER NOT NULL, "
                     "\"averageRating\" DOUBLE NOT NULL, "
                     "\"purchasesCount\" INTEGER NOT NULL, "
                     "\"isFavorite\" BOOLEAN NOT NULL, "
                     "\"downloadedAt\" DATETIME NOT NULL, "
                     "\"modifiedAt\" DATETIME NOT NULL);"
                     "CREATE TABLE \"albumRun\" ("
                     "\"id\" BLOB NOT NULL PRIMARY KEY, "
                     "\"userId\" BLOB NOT NULL, "
                     "\"albumId\" BLOB NOT NULL, "
                     "\"albumVersion\" INTEGER NOT NULL, "
                     "\"status\" INTEGER NOT NULL, "
                     "\"startedAt\" DATETIME NOT NULL, "
                     "\"endedAt\" DATETIME, "
                     "\"createdAt\" DATETIME NOT NULL, "
                     "\"modifiedAt\" DATETIME NOT NULL, "
                     "\"isSynced\" BOOLEAN NOT NULL);"
                     "CREATE INDEX \"albumRun_album\" ON \"albumRun\"(\"userId\", \"albumId\", \"status\");"
                     "CREATE TABLE \"albumRunStep\" ("
                     "\"id\" BLOB NOT NULL PRIMARY KEY, "
                     "\"runId\" BLOB NOT NULL REFERENCES \"albumRun\"(\"id\") ON DELETE CASCADE, "
                     "\"userId\" BLOB NOT NULL, "
                     "\"sequence\" INTEGER NOT NULL, "
                     "\"typingTextId\" BLOB NOT NULL, "
                     "\"title\" TEXT NOT NULL, "
                     "\"state\" INTEGER NOT NULL, "
                     "\"attemptCount\" INTEGER NOT NULL, "
                     "\"bestWpm\" DOUBLE NOT NULL, "
                     "\"bestAccuracy\" DOUBLE NOT NULL, "
                     "\"conditions\" TEXT NOT NULL, "
                     "\"passedAt\" DATETIME, "
                     "\"lastAttemptAt\" DATETIME, "
                     "\"createdAt\" DATETIME NOT NULL, "
                     "\"modifiedAt\" DATETIME NOT NULL, "
                     "\"isSynced\" BOOLEAN NOT NULL);"
                     "CREATE INDEX \"albumRunStep_run\" ON \"albumRunStep\"(\"runId\", \"sequence\");"
                     "CREATE TABLE \"albumAttempt\" ("
                     "\"id\" BLOB NOT NULL PRIMARY KEY, "
                     "\"runId\" BLOB NOT NULL, "
                     "\"stepId\" BLOB NOT NULL REFERENCES \"albumRunStep\"(\"id\") ON DELETE CASCADE, "
                     "\"userId\" BLOB NOT NULL, "
                     "\"raceId\" BLOB NOT NULL, "
                     "\"wpm\" DOUBLE NOT NULL, "
                     "\"cpm\" DOUBLE NOT NULL, "
                     "\"maxWpm\" DOUBLE NOT NULL, "
                     "\"maxCpm\" DOUBLE NOT NULL, "
                     "\"minWpm\" DOUBLE NOT NULL, "
                     "\"minCpm\" DOUBLE NOT NULL, "
                     "\"accuracy\" DOUBLE NOT NULL, "
                     "\"raceDate\" DATETIME NOT NULL, "
                     "\"createdAt\" DATETIME NOT NULL, "
                     "\"isSynced\" BOOLEAN NOT NULL);"
                     "CREATE INDEX \"albumAttempt_run\" ON \"albumAttempt\"(\"runId\");");
}

// Creates the reward table. The unique key lets a user hold an item of one type once, so a second
// insert of the same three values fails unless the statement handles the conflict.
void v5(Connection& db) {
    // addAccountRewards() later copies this table with SELECT *, so the order of these eight
    // columns must stay as it is.
    db.executeScript("CREATE TABLE \"userEntitlement\" ("
                     "\"id\" BLOB NOT NULL PRIMARY KEY, "
                     "\"userId\" BLOB NOT NULL, "
                     "\"itemType\" TEXT NOT NULL, "
                     "\"itemId\" TEXT NOT NULL, "
                     "\"source\" TEXT NOT NULL, "
                     "\"unlockedAt\" DATETIME NOT NULL, "
                     "\"isSynced\" BOOLEAN NOT NULL, "
                     "\"syncDate\" DATETIME, "
                     "UNIQUE (\"userId\", \"itemType\", \"itemId\"));");
}

// Creates the customization table with the user as its primary key, so a user has one row at most.
// The avatar, the card style and the date may each be null.
void v6(Connection& db) {
    db.executeScript("CREATE TABLE \"userCustomization\" ("
                     "\"userId\" BLOB NOT NULL PRIMARY KEY, "
                     "\"avatarId\" TEXT, "
                     "\"cardStyleJson\" TEXT, "
                     "\"isSynced\" BOOLEAN NOT NULL, "
                     "\"modifiedAt\" DATETIME);");
}

} // namespace

// Only registers the steps and runs none of them. A `count` above the length of the list registers
// the whole list, and 0 gives a migrator without steps.
Migrator schemaMigrator(size_t count) {
    // Append new steps at the end and raise schemaMigrationCount with them: too many entries do
    // not compile, while too few leave empty pairs whose function is null. The order carries
    // dependencies. "practiceSummaryIndex" drops the index that "v7" creates,
    // "practiceIndexRunTime" looks at that same index, and "accountRewards" rebuilds the table of
    // "v5" and reads "syncAccount" from "syncQueueAccount".
    static const std::array<std::pair<const char*, void (*)(Connection&)>, schemaMigrationCount> migrations{
        {{"v1", v1},
         {"v2", v2},
         {"v3", v3},
         {"v4", v4},
         {"v5", v5},
         {"v6", v6},
         {"v7", addRaceHistoryIndexes},
         {"bestPracticeSpeedIndex", addBestPracticeSpeedIndex},
         {"practiceSummaryIndex", widenPracticeIndex},
         {"customTextRunsIndex", addCustomTextRunsIndex},
         {"raceImportIndexes", addRaceImportIndexes},
         {"syncQueueAccount", addSyncQueueAccount},
         {"runDurationTicks", keepRunDurationStep},
         {"practiceIndexRunTime", restorePracticeIndex},
         {"accountRewards", addAccountRewards}}};
    Migrator migrator;
    // Both limits are needed because `count` comes from the caller: 7 registers "v1" to "v7",
    // while 20 stops after the 15 entries instead of reading past the array.
    for (size_t i = 0; i < count && i < migrations.size(); ++i) {
        migrator.registerMigration(migrations[i].first, migrations[i].second);
    }
    return migrator;
}

} // namespace keystrel
