#include "data/AppDatabase.h"
#include "data/records/LanguageProfile.h"
#include "data/records/LocalUser.h"
#include "data/records/SyncQueueItem.h"

namespace keystrel {

namespace {

bool hasEntitlement(Connection& db, const Uuid& userID, const std::string& itemType,
                    const std::string& itemId) {
    return db.row(
                 "SELECT COUNT(*) AS n FROM userEntitlement WHERE userId = ? AND itemType = ? AND itemId = ?",
                 userID, itemType, itemId)
               ->get<int64_t>("n") > 0;
}

} // namespace

UnlockStats AppDatabase::unlockStats() const {
    return read([&](Connection& db) {
        const LocalUser user =
            fetchRecord<LocalUser>(db, userID_).value_or(LocalUser::fresh(userID_, Date{}));
        UnlockStats stats;
        stats.totalRaces = user.totalSessions;
        stats.streak = user.longestDaysStreak;
        stats.wordsTyped = user.totalWordsTyped;
        stats.charactersTyped = user.totalCharactersTyped;
        for (const LanguageProfile& profile : fetchRecords<LanguageProfile>(
                 db, "SELECT * FROM languageProfile WHERE userId = ?", {toSql(userID_)})) {
            stats.rankedRaces += profile.totalRankedSessions;
            const float speed =
                profile.recentWpm <= profile.rankedRecentWpm ? profile.rankedRecentWpm : profile.recentWpm;
            stats.speedByLanguage[profile.languageCode] = static_cast<double>(speed);
        }
        return stats;
    });
}

std::vector<UserEntitlement> AppDatabase::entitlements() const {
    return read([&](Connection& db) {
        return fetchRecords<UserEntitlement>(
            db, "SELECT * FROM userEntitlement WHERE userId = ? ORDER BY unlockedAt, itemId",
            {toSql(userID_)});
    });
}

std::vector<UserEntitlement>
AppDatabase::unlockEntitlements(const std::vector<std::pair<std::string, std::string>>& items,
                                const std::string& itemType) const {
    return write([&](Connection& db, Date now) {
        std::vector<UserEntitlement> stored;
        for (const auto& [itemId, source] : items) {
            if (hasEntitlement(db, userID_, itemType, itemId)) {
                continue;
            }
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

std::vector<EntitlementToPush> AppDatabase::entitlementsToPush() const {
    return write([&](Connection& db, Date) {
        std::vector<EntitlementToPush> entries;
        for (const SyncQueueItem& item : pendingSyncItems(db, userID_, SyncItemType::entitlement)) {
            const auto id = Uuid::parse(item.entityId);
            auto entitlement = id ? fetchRecord<UserEntitlement>(db, *id) : std::nullopt;
            if (!entitlement) {
                settleAcceptedSyncItem(db, *item.id);
                continue;
            }
            entries.push_back({*item.id, std::move(*entitlement)});
        }
        return entries;
    });
}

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

std::vector<UserEntitlement>
AppDatabase::mergeRemoteEntitlements(const std::vector<RemoteEntitlement>& remote) const {
    return write([&](Connection& db, Date now) {
        std::vector<UserEntitlement> stored;
        for (const RemoteEntitlement& entry : remote) {
            if (entry.itemId.empty() || hasEntitlement(db, userID_, entry.itemType, entry.itemId)) {
                continue;
            }
            const UserEntitlement entitlement(Uuid::random(), userID_, entry.itemType, entry.itemId,
                                              entry.source, entry.unlockedAt.value_or(now), true, now);
            insertRecord(db, entitlement);
            stored.push_back(entitlement);
        }
        return stored;
    });
}

} // namespace keystrel
