/*
 * Keeps the queue of local changes to send and tracks which account each belongs to. A change
 * enters as pending through `enqueueSyncItem`, is picked up by `pendingSyncItems`, and is then
 * deleted if accepted or marked failed if refused. Most queries add `ownAccountCondition`, so
 * switching accounts with `syncAsAccount` changes what they see without moving rows that already
 * have an owner.
 */
#include "data/records/SyncQueueItem.h"

#include "data/db/Enumeration.h"
#include "data/rewards/AccountFigures.h"

namespace keystrel {

// Each of these three converters names the last enumerator of its type, which has to be updated
// when a value is added after it.
std::optional<SyncItemType> syncItemTypeFromRaw(int64_t raw) {
    return enumFromRaw<SyncItemType, SyncItemType::entitlement>(raw);
}

std::optional<SyncItemStatus> syncItemStatusFromRaw(int64_t raw) {
    return enumFromRaw<SyncItemStatus, SyncItemStatus::failed>(raw);
}

std::optional<SyncItemAction> syncItemActionFromRaw(int64_t raw) {
    return enumFromRaw<SyncItemAction, SyncItemAction::remove>(raw);
}

// The table's `accountId` column is not part of the record, so neither this list nor `fromRow`
// carries it.
std::vector<ColumnValue> SyncQueueItem::columnValues() const {
    return {{"id", toSql(id)},
            {"entityId", toSql(entityId)},
            {"entityName", toSql(entityName)},
            {"itemType", toSql(itemType)},
            {"action", toSql(action)},
            {"status", toSql(status)},
            {"userId", toSql(userId)},
            {"createdAt", toSql(createdAt)},
            {"modifiedAt", toSql(modifiedAt)}};
}

SyncQueueItem SyncQueueItem::fromRow(const Row& row) {
    SyncQueueItem item;
    item.id = row.optional<int64_t>("id");
    item.entityId = row.get<std::string>("entityId");
    item.entityName = row.get<std::string>("entityName");
    item.itemType = row.enumeration("itemType", syncItemTypeFromRaw);
    item.action = row.enumeration("action", syncItemActionFromRaw);
    item.status = row.enumeration("status", syncItemStatusFromRaw);
    item.userId = row.get<Uuid>("userId");
    item.createdAt = row.get<Date>("createdAt");
    item.modifiedAt = row.get<Date>("modifiedAt");
    return item;
}

SyncQueueItem enqueueSyncItem(Connection& db, const Uuid& userId, Date now, const Uuid& entityId,
                              std::string entityName, SyncItemType type, SyncItemAction action) {
    SyncQueueItem item;
    item.entityId = entityId.text();
    item.entityName = std::move(entityName);
    item.itemType = type;
    item.action = action;
    item.status = SyncItemStatus::pending;
    item.userId = userId;
    item.createdAt = now;
    item.modifiedAt = now;
    insertRecord(db, item);
    return item;
}

void syncAsAccount(Connection& db, const Uuid& accountID) {
    // Only rows without an account are claimed, so a later switch to a second account leaves the
    // first one's rows alone.
    db.run("UPDATE syncQueue SET accountId = ? WHERE accountId IS NULL", accountID);
    AccountFigures::claimUnowned(db, accountID);
    // The fixed id 1 makes a new account replace the previous one, leaving a single row for
    // `ownAccountCondition` to read.
    db.run("INSERT OR REPLACE INTO syncAccount (id, accountId) VALUES (1, ?)", accountID);
}

// Counts across all users of the given account, unlike `pendingSyncItemCount`, which takes one
// user and the current account. COUNT without GROUP BY yields one row even for an empty queue, so
// the result can be dereferenced.
int64_t pendingSyncItemCountOf(Connection& db, const Uuid& accountID) {
    return db
        .row("SELECT COUNT(*) AS count FROM syncQueue WHERE accountId = ? AND status = ?", accountID,
             SyncItemStatus::pending)
        ->get<int64_t>("count");
}

// The appended account condition has no placeholder, so the three values still match the question
// marks in order.
std::vector<SyncQueueItem> pendingSyncItems(Connection& db, const Uuid& userId, SyncItemType type) {
    return fetchRecords<SyncQueueItem>(
        db,
        std::string("SELECT * FROM syncQueue WHERE userId = ? AND itemType = ? AND status = ? AND ") +
            ownAccountCondition + " ORDER BY id",
        {toSql(userId), toSql(type), toSql(SyncItemStatus::pending)});
}

void settleAcceptedSyncItem(Connection& db, int64_t id) {
    deleteRecord<SyncQueueItem>(db, id);
}

// Leaving the pending status is what takes the item out of `pendingSyncItems`; an id that is not
// in the queue changes nothing.
void settleRefusedSyncItem(Connection& db, int64_t id, Date now) {
    db.run("UPDATE syncQueue SET status = ?, modifiedAt = ? WHERE id = ?", SyncItemStatus::failed, now, id);
}

int64_t pendingSyncItemCount(Connection& db, const Uuid& userId) {
    return db
        .row(std::string("SELECT COUNT(*) AS count FROM syncQueue WHERE userId = ? AND status = ? AND ") +
                 ownAccountCondition,
             userId, SyncItemStatus::pending)
        ->get<int64_t>("count");
}

// The query returns one row for each pair of kind and status. Three pending texts, two failed
// races and one failed goal give `pending[text]` = 3 and `refusedRaces` = 2; the failed goal is
// not counted. A kind with nothing waiting has no entry in the map.
SyncQueueCounts syncQueueCounts(Connection& db, const Uuid& userId) {
    SyncQueueCounts counts;
    for (const Row& row :
         db.rows(std::string("SELECT itemType, status, COUNT(*) AS count FROM syncQueue WHERE userId = ? "
                             "AND status IN (?, ?) AND ") +
                     ownAccountCondition + " GROUP BY itemType, status",
                 userId, SyncItemStatus::pending, SyncItemStatus::failed)) {
        const auto type = syncItemTypeFromRaw(row.get<int64_t>("itemType"));
        const auto status = syncItemStatusFromRaw(row.get<int64_t>("status"));
        const auto count = row.get<int64_t>("count");
        // A row whose stored kind has no enumerator is left out of the counts instead of failing
        // the whole summary.
        if (!type || !status) {
            continue;
        }
        if (*status == SyncItemStatus::pending) {
            counts.pending[*type] += count;
        } else if (*type == SyncItemType::race) {
            counts.refusedRaces += count;
        }
    }
    return counts;
}

} // namespace keystrel
