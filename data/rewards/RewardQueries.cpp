/*
 * Stores rewards, sends them to the service through the sync queue and merges the service's own
 * list back in. A reward unlocked here is inserted unsent together with a queue item;
 * entitlementsToPush pairs the two for sending, and markEntitlementsPushed records the outcome.
 * mergeRemoteEntitlements adds what the service holds and queues again what it turns out to lack.
 * Ownership checks look only at the account that syncs now.
 */
#include "data/AppDatabase.h"
#include "data/records/LanguageProfile.h"
#include "data/records/LocalUser.h"
#include "data/records/SyncQueueItem.h"
#include "data/rewards/AccountFigures.h"

#include <set>
#include <utility>

namespace keystrel {

namespace {

// Of the account that syncs now: each account holds its own rewards.
bool hasEntitlement(Connection& db, const Uuid& userID, const std::string& itemType,
                    const std::string& itemId) {
    // COUNT returns a row even when nothing matches, so the result can be dereferenced without a
    // check.
    return db.row(
                 "SELECT COUNT(*) AS n FROM userEntitlement WHERE userId = ? AND itemType = ? AND itemId = ? "
                 "AND accountId IS (SELECT accountId FROM syncAccount)",
                 userID, itemType, itemId)
               ->get<int64_t>("n") > 0;
}

} // namespace

UnlockStats AppDatabase::unlockStats() const {
    return read([](Connection& db) { return AccountFigures::unlockStats(db); });
}

std::vector<UserEntitlement> AppDatabase::entitlements() const {
    return read([&](Connection& db) {
        return fetchRecords<UserEntitlement>(db,
                                             "SELECT * FROM userEntitlement WHERE userId = ? AND accountId "
                                             "IS (SELECT accountId FROM syncAccount) "
                                             "ORDER BY unlockedAt, itemId",
                                             {toSql(userID_)});
    });
}

// Returns only the rewards added by this call, leaving out those the account already held.
std::vector<UserEntitlement>
AppDatabase::unlockEntitlements(const std::vector<std::pair<std::string, std::string>>& items,
                                const std::string& itemType) const {
    return write([&](Connection& db, Date now) {
        std::vector<UserEntitlement> stored;
        for (const auto& [itemId, source] : items) {
            if (hasEntitlement(db, userID_, itemType, itemId)) {
                continue;
            }
            // The same id goes into the reward and its queue item, because entitlementsToPush
            // finds the reward again through the item's entityId.
            const UserEntitlement entitlement(Uuid::random(), userID_, itemType, itemId, source, now, false,
                                              std::nullopt);
            insertRecord(db, entitlement);
            enqueueSyncItem(db, userID_, now, entitlement.id, itemId, SyncItemType::entitlement,
                            SyncItemAction::create);
            stored.push_back(entitlement);
        }
        return stored;
    });
}

// Runs as a write although it mostly reads, because it also settles queue items that no longer
// lead to a reward.
std::vector<EntitlementToPush> AppDatabase::entitlementsToPush() const {
    return write([&](Connection& db, Date) {
        std::vector<EntitlementToPush> entries;
        for (const SyncQueueItem& item : pendingSyncItems(db, userID_, SyncItemType::entitlement)) {
            const auto id = Uuid::parse(item.entityId);
            auto entitlement = id ? fetchRecord<UserEntitlement>(db, *id) : std::nullopt;
            // An id that does not parse and a reward that is gone end the same way: the item is
            // settled as accepted, since there is nothing left to send.
            if (!entitlement) {
                settleAcceptedSyncItem(db, *item.id);
                continue;
            }
            entries.push_back({*item.id, std::move(*entitlement)});
        }
        return entries;
    });
}

// Both outcomes are recorded in one write. A refused claim settles only its queue item and leaves
// the reward's isSynced flag untouched.
void AppDatabase::markEntitlementsPushed(const std::vector<EntitlementToPush>& pushed,
                                         const std::vector<int64_t>& failedQueueIDs) const {
    write([&](Connection& db, Date now) {
        for (const EntitlementToPush& entry : pushed) {
            settleAcceptedSyncItem(db, entry.queueID);
            db.run("UPDATE userEntitlement SET isSynced = 1, syncDate = ? WHERE id = ?", now,
                   entry.entitlement.id);
        }
        for (const int64_t id : failedQueueIDs) {
            settleRefusedSyncItem(db, id, now);
        }
    });
}

// Works in two passes: first it stores rewards that only the service has, then it looks for local
// ones marked sent that the service lacks. `remote` must be the account's complete list, since a
// reward missing from it is taken as never received; a partial or empty list would queue rewards
// again.
std::vector<UserEntitlement>
AppDatabase::mergeRemoteEntitlements(const std::vector<RemoteEntitlement>& remote) const {
    return write([&](Connection& db, Date now) {
        std::vector<UserEntitlement> stored;
        std::set<std::pair<std::string, std::string>> held;
        for (const RemoteEntitlement& entry : remote) {
            // Recorded before the skip below, because the second pass needs every reward the
            // service listed. Noted after it, rewards already stored here would look missing and
            // be claimed again.
            held.emplace(entry.itemType, entry.itemId);
            if (entry.itemId.empty() || hasEntitlement(db, userID_, entry.itemType, entry.itemId)) {
                continue;
            }
            // Marked as sent at once and given no queue item, since the service already has it.
            // Without an unlock date from the service, the present time stands in.
            const UserEntitlement entitlement(Uuid::random(), userID_, entry.itemType, entry.itemId,
                                              entry.source, entry.unlockedAt.value_or(now), true, now);
            insertRecord(db, entitlement);
            stored.push_back(entitlement);
        }
        // A reward marked sent that the account's service list lacks never reached it (a claim sent for
        // another account, or lost): it is claimed again, unless a claim of it waits or was refused.
        for (const UserEntitlement& own : fetchRecords<UserEntitlement>(
                 db,
                 "SELECT * FROM userEntitlement WHERE userId = ? AND isSynced = 1 AND accountId IS "
                 "(SELECT accountId FROM syncAccount)",
                 {toSql(userID_)})) {
            // The query does not look at the state of the queue row, so a waiting claim and a
            // refused one both prevent a new one.
            if (held.contains({own.itemType, own.itemId}) ||
                db.row("SELECT 1 AS found FROM syncQueue WHERE itemType = ? AND upper(entityId) = ?",
                       SyncItemType::entitlement, own.id.text())) {
                continue;
            }
            // Clears the sent mark along with queuing the claim, so the reward counts as unsent
            // until markEntitlementsPushed sets the mark again.
            db.run("UPDATE userEntitlement SET isSynced = 0, syncDate = NULL WHERE id = ?", own.id);
            enqueueSyncItem(db, userID_, now, own.id, own.itemId, SyncItemType::entitlement,
                            SyncItemAction::create);
        }
        // Rewards queued again are not part of the result, which holds only those newly stored.
        return stored;
    });
}

} // namespace keystrel
