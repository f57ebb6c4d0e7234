/*
 * Moves rewards and the figures behind them from one local user to one set for each service
 * account. One script rebuilds the reward table with an account column, then creates the two
 * figure tables and fills "accountFigures" from the local user; a loop afterwards fills
 * "accountRecentRun" from the race table. It reads "syncAccount", so it must run after
 * addSyncQueueAccount(); while that table is empty, the copied rows get a null account.
 */
#include "data/schema/AccountRewards.h"

#include <string>
#include <utility>
#include <vector>

namespace keystrel {

void addAccountRewards(Connection& db) {
    // SQLite cannot change a table's UNIQUE constraint in place, so the table is built anew,
    // filled and renamed. SELECT * matches by position: the eight old columns must come first, in
    // their old order, with the account ninth. The ranked total sums the profiles, so 4 and 6
    // ranked races give 10 wins, and COALESCE gives 0 without a profile.
    db.executeScript(
        "CREATE TABLE \"new_userEntitlement\" ("
        "\"id\" BLOB NOT NULL PRIMARY KEY, "
        "\"userId\" BLOB NOT NULL, "
        "\"itemType\" TEXT NOT NULL, "
        "\"itemId\" TEXT NOT NULL, "
        "\"source\" TEXT NOT NULL, "
        "\"unlockedAt\" DATETIME NOT NULL, "
        "\"isSynced\" BOOLEAN NOT NULL, "
        "\"syncDate\" DATETIME, "
        "\"accountId\" BLOB, "
        "UNIQUE (\"userId\", \"accountId\", \"itemType\", \"itemId\"));"
        "INSERT INTO \"new_userEntitlement\" SELECT *, (SELECT \"accountId\" FROM \"syncAccount\") "
        "FROM \"userEntitlement\";"
        "DROP TABLE \"userEntitlement\";"
        "ALTER TABLE \"new_userEntitlement\" RENAME TO \"userEntitlement\";"
        // A reward row takes the account that syncs as it is written, as a queue row does.
        "CREATE TRIGGER \"userEntitlement_account\" AFTER INSERT ON \"userEntitlement\" "
        "WHEN NEW.\"accountId\" IS NULL BEGIN "
        "UPDATE \"userEntitlement\" SET \"accountId\" = (SELECT \"accountId\" FROM \"syncAccount\") "
        "WHERE \"id\" = NEW.\"id\"; END;"
        "CREATE TABLE \"accountFigures\" ("
        "\"accountId\" BLOB UNIQUE, "
        "\"totalSessions\" INTEGER NOT NULL DEFAULT 0, "
        "\"rankedWins\" INTEGER NOT NULL DEFAULT 0, "
        "\"totalWordsTyped\" INTEGER NOT NULL DEFAULT 0, "
        "\"totalCharactersTyped\" INTEGER NOT NULL DEFAULT 0, "
        "\"currentDaysStreak\" INTEGER NOT NULL DEFAULT 0, "
        "\"longestDaysStreak\" INTEGER NOT NULL DEFAULT 0, "
        "\"lastSessionDate\" DATETIME);"
        "CREATE TABLE \"accountRecentRun\" ("
        "\"accountId\" BLOB, "
        "\"languageCode\" TEXT NOT NULL, "
        "\"isOffline\" BOOLEAN NOT NULL, "
        "\"createdAt\" DATETIME NOT NULL, "
        "\"wpm\" DOUBLE);"
        "CREATE INDEX \"accountRecentRun_kind\" ON \"accountRecentRun\"(\"accountId\", \"languageCode\", "
        "\"isOffline\", \"createdAt\");"
        "INSERT INTO \"accountFigures\" SELECT (SELECT \"accountId\" FROM \"syncAccount\"), "
        "\"totalSessions\", (SELECT COALESCE(SUM(\"totalRankedSessions\"), 0) FROM \"languageProfile\" "
        "WHERE \"userId\" = \"localUser\".\"id\"), \"totalWordsTyped\", \"totalCharactersTyped\", "
        "\"currentDaysStreak\", \"longestDaysStreak\", \"lastSessionDate\" FROM \"localUser\" LIMIT 1;");
    // Each language and kind through the index of recent runs, ten rows each.
    std::vector<std::pair<Blob, std::string>> profiles;
    for (const Row& row : db.fetchAll("SELECT userId, languageCode FROM languageProfile")) {
        profiles.emplace_back(std::get<Blob>(row.value("userId")), row.get<std::string>("languageCode"));
    }
    for (const auto& [user, languageCode] : profiles) {
        for (const bool isOffline : {true, false}) {
            // Equality on user, language, kind and status, then the order by creation time,
            // matches "typingRace_stats", so the newest ten can be read without a sort. Three
            // profiles give six inserts and at most 60 rows.
            db.execute(
                "INSERT INTO accountRecentRun (accountId, languageCode, isOffline, createdAt, wpm) "
                "SELECT (SELECT accountId FROM syncAccount), languageCode, isOffline, createdAt, wpm "
                "FROM typingRace WHERE userId = ? AND languageCode = ? AND isOffline = ? AND status = 3 "
                "ORDER BY createdAt DESC LIMIT 10",
                {SqlValue(user), toSql(languageCode), toSql(isOffline)});
        }
    }
}

} // namespace keystrel
