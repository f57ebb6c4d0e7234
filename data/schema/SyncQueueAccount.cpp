/*
 * Adds the account column, the one-row "syncAccount" table (its id can only be 1) and the trigger
 * that fills a null account. While "syncAccount" is empty, the subquery gives NULL and the row
 * stays unnamed.
 */
#include "data/schema/SyncQueueAccount.h"

namespace keystrel {

void addSyncQueueAccount(Connection& db) {
    db.executeScript("ALTER TABLE \"syncQueue\" ADD COLUMN \"accountId\" BLOB;"
                     "CREATE TABLE \"syncAccount\" ("
                     "\"id\" INTEGER NOT NULL PRIMARY KEY CHECK (\"id\" = 1), "
                     "\"accountId\" BLOB NOT NULL);"
                     "CREATE TRIGGER \"syncQueue_account\" AFTER INSERT ON \"syncQueue\" "
                     "WHEN NEW.\"accountId\" IS NULL BEGIN "
                     "UPDATE \"syncQueue\" SET \"accountId\" = (SELECT \"accountId\" FROM \"syncAccount\") "
                     "WHERE \"id\" = NEW.\"id\"; END;");
}

} // namespace keystrel
