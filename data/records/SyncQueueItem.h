#pragma once

#include "data/db/RecordMapping.h"

#include <map>

namespace keystrel {

enum class SyncItemType : int64_t {
    user = 0,
    language = 1,
    session = 2,
    userLanguageProfile = 3,
    race = 4,
    text = 5,
    goal = 6,
    dailyRace = 7,
    albumAttempt = 8,
    entitlement = 9,
};

enum class SyncItemStatus : int64_t { pending = 0, inProgress = 1, completed = 2, failed = 3 };

enum class SyncItemAction : int64_t { create = 0, update = 1, remove = 2 };

std::optional<SyncItemType> syncItemTypeFromRaw(int64_t raw);
std::optional<SyncItemStatus> syncItemStatusFromRaw(int64_t raw);
std::optional<SyncItemAction> syncItemActionFromRaw(int64_t raw);

// One local change waiting to be sent to the service. It is always written in the transaction of the
// change it names, so the two are stored together or not at all.
struct SyncQueueItem {
    static constexpr const char* tableName = "syncQueue";
    static constexpr std::array primaryKey{"id"};

    std::optional<int64_t> id;
    std::string entityId; // the changed row's UUID in upper-case hyphenated text
    std::string entityName;
    SyncItemType itemType = SyncItemType::user;
    SyncItemAction action = SyncItemAction::create;
    SyncItemStatus status = SyncItemStatus::pending;
    Uuid userId;
    Date createdAt;
    Date modifiedAt;

    [[nodiscard]] std::vector<ColumnValue> columnValues() const;
    [[nodiscard]] static SyncQueueItem fromRow(const Row& row);
    void didInsert(int64_t rowId) { id = rowId; }

    friend bool operator==(const SyncQueueItem&, const SyncQueueItem&) = default;
};

// The condition that keeps a query of the queue to the changes of the account that syncs now: each row
// takes the account of "syncAccount" as it is written, and rows written before any account take the first
// one that syncs (`syncAsAccount`).
inline constexpr const char* ownAccountCondition = "accountId IS (SELECT accountId FROM syncAccount)";

// Makes `accountID` the account that syncs from now on, inside the caller's write transaction: changes
// written from now on are its own, the changes of other accounts stay theirs.
void syncAsAccount(Connection& db, const Uuid& accountID);

// The number of changes of one account still waiting, whichever account syncs now.
[[nodiscard]] int64_t pendingSyncItemCountOf(Connection& db, const Uuid& accountID);

// Writes a pending item for a change, inside the caller's write transaction, and returns it with its id.
SyncQueueItem enqueueSyncItem(Connection& db, const Uuid& userId, Date now, const Uuid& entityId,
                              std::string entityName, SyncItemType type, SyncItemAction action);

// The pending items of one user and kind of the account that syncs now, in the order of their changes.
[[nodiscard]] std::vector<SyncQueueItem> pendingSyncItems(Connection& db, const Uuid& userId,
                                                          SyncItemType type);

// Settles pushed items: an accepted one is deleted, a refused one stays as failed and is not sent again.
void settleAcceptedSyncItem(Connection& db, int64_t id);
void settleRefusedSyncItem(Connection& db, int64_t id, Date now);

// The number of the user's changes of the account that syncs now still waiting.
[[nodiscard]] int64_t pendingSyncItemCount(Connection& db, const Uuid& userId);

// The user's queue at a glance: the changes waiting, by kind, and the races that the service refused.
struct SyncQueueCounts {
    std::map<SyncItemType, int64_t> pending;
    int64_t refusedRaces = 0;

    friend bool operator==(const SyncQueueCounts&, const SyncQueueCounts&) = default;
};
[[nodiscard]] SyncQueueCounts syncQueueCounts(Connection& db, const Uuid& userId);

} // namespace keystrel
