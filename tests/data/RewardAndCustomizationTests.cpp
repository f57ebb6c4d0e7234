#include "QueryFixture.h"
#include "data/records/LanguageProfile.h"
#include "data/records/LocalUser.h"

namespace keystrel {
namespace {

using namespace std::chrono_literals;

class Rewards : public QueryTest {};

TEST_F(Rewards, UnlockingStoresEachRewardOnceWithItsQueueRow) {
    EXPECT_TRUE(database->unlockEntitlements({}, "avatar").empty());
    const auto stored = database->unlockEntitlements(
        {{"fox", "speed:40"}, {"owl", "races:10"}, {"fox", "streak:3"}}, UserEntitlement::avatarItemType);
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(stored[0].source, "speed:40");
    EXPECT_EQ(dateText(stored[0].unlockedAt), "2024-06-01 10:00:00.000");
    EXPECT_FALSE(stored[0].isSynced);
    const auto items = queue();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].entityId, stored[0].id.text());
    EXPECT_EQ(items[0].entityName, "fox");
    EXPECT_EQ(items[0].itemType, SyncItemType::entitlement);
    EXPECT_EQ(items[0].createdAt, now());
    EXPECT_TRUE(database->unlockEntitlements({{"fox", "again"}}, "avatar").empty());
    EXPECT_EQ(database->entitlements(), stored);
}

TEST_F(Rewards, PushingSettlesAcceptedAndRefusedRewards) {
    const auto stored = database->unlockEntitlements({{"fox", "a"}, {"owl", "b"}, {"cat", "c"}}, "avatar");
    database->write([&](Connection& db, Date) { deleteRecord<UserEntitlement>(db, stored[2].id); });
    const auto entries = database->entitlementsToPush();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(queue().size(), 2U);
    advance(1s);
    database->markEntitlementsPushed({entries[0]}, {entries[1].queueID, 12345});
    const auto fox = fetch<UserEntitlement>(stored[0].id);
    EXPECT_TRUE(fox->isSynced);
    EXPECT_EQ(fox->syncDate, now());
    EXPECT_FALSE(fetch<UserEntitlement>(stored[1].id)->isSynced);
    ASSERT_EQ(queue().size(), 1U);
    EXPECT_EQ(queue()[0].status, SyncItemStatus::failed);
    EXPECT_TRUE(database->entitlementsToPush().empty());
    database->markEntitlementsPushed({}, {});
}

TEST_F(Rewards, PulledRewardsNeverReplaceStoredOnes) {
    const auto local = database->unlockEntitlements({{"fox", "local"}}, "avatar");
    const Date earned = now() - 24h + 900ms;
    const auto merged = database->mergeRemoteEntitlements({{"avatar", "fox", "remote", earned},
                                                           {"avatar", "", "x", std::nullopt},
                                                           {"avatar", "owl", "", earned},
                                                           {"avatar", "cat", "", std::nullopt}});
    ASSERT_EQ(merged.size(), 2U);
    EXPECT_EQ(merged[0].itemId, "owl");
    EXPECT_TRUE(merged[0].isSynced);
    EXPECT_EQ(merged[0].syncDate, now());
    EXPECT_EQ(merged[0].unlockedAt, std::chrono::floor<std::chrono::seconds>(earned));
    EXPECT_EQ(merged[1].unlockedAt, std::chrono::floor<std::chrono::seconds>(now()));
    EXPECT_EQ(fetch<UserEntitlement>(local[0].id), local[0]);
    EXPECT_EQ(database->entitlementsToPush().size(), 1U);
    EXPECT_TRUE(database->mergeRemoteEntitlements({{"avatar", "owl", "", earned}}).empty());
}

TEST_F(Rewards, UnlockStatsReadTheUserAndTheLanguageProfiles) {
    EXPECT_EQ(database->unlockStats(), UnlockStats{});
    EXPECT_EQ(database->unlockStats().topSpeed(), 0);
    database->write([&](Connection& db, Date now) {
        auto user = *fetchRecord<LocalUser>(db, database->userID());
        user.totalSessions = 12;
        user.longestDaysStreak = 4;
        user.currentDaysStreak = 1;
        user.totalWordsTyped = 300;
        updateRecord(db, user);
        auto english = LanguageProfile::empty(database->userID(), "en", now);
        english.recentWpm = 42.5F;
        english.rankedRecentWpm = 40;
        english.totalRankedSessions = 2;
        auto german = LanguageProfile::empty(database->userID(), "de", now);
        german.recentWpm = 38;
        german.rankedRecentWpm = 40;
        german.totalRankedSessions = 3;
        insertRecord(db, english);
        insertRecord(db, german);
        insertRecord(db, LanguageProfile::empty(Uuid::random(), "fr", now));
    });
    const UnlockStats stats = database->unlockStats();
    EXPECT_EQ(stats.totalRaces, 12);
    EXPECT_EQ(stats.streak, 4);
    EXPECT_EQ(stats.wordsTyped, 300);
    EXPECT_EQ(stats.rankedRaces, 5);
    EXPECT_EQ(stats.speedByLanguage, (std::map<std::string, double>{{"de", 40.0}, {"en", 42.5}}));
    EXPECT_EQ(stats.topSpeed(), 42.5);
}

class Customization : public QueryTest {};

TEST_F(Customization, SavesAndPushesWithoutLosingANewerEdit) {
    EXPECT_EQ(database->customization(), UserCustomization::defaults(database->userID()));
    EXPECT_EQ(database->read([](Connection& db) {
        return db.row("SELECT COUNT(*) AS n FROM userCustomization")->get<int64_t>("n");
    }),
              0);
    const UserCustomization a = database->saveCustomization("fox", R"({"color":"red"})");
    advance(1s);
    const UserCustomization b = database->saveCustomization("owl", std::nullopt);
    EXPECT_EQ(database->customization(), b);
    EXPECT_FALSE(b.isSynced);
    EXPECT_EQ(database->markCustomizationSynced(a, "fox", R"({"color":"red"})"), b);

    const UserCustomization synced = database->markCustomizationSynced(b, "owl", R"({"color":"blue"})");
    EXPECT_TRUE(synced.isSynced);
    EXPECT_EQ(synced.cardStyleJson, R"({"color":"blue"})");
    EXPECT_EQ(synced.modifiedAt, b.modifiedAt);
    EXPECT_EQ(database->customization(), synced);
}

TEST_F(Customization, RemoteValuesOnlyReplaceSyncedOnes) {
    EXPECT_TRUE(database->mergeRemoteCustomization("fox", std::nullopt));
    EXPECT_EQ(database->customization().modifiedAt, now());
    EXPECT_FALSE(database->mergeRemoteCustomization("fox", std::nullopt));
    // An avatar id written with a combining accent holds the same value as its precomposed form.
    EXPECT_TRUE(database->mergeRemoteCustomization("caf\u00e9", std::nullopt));
    EXPECT_FALSE(database->mergeRemoteCustomization("cafe\u0301", std::nullopt));
    database->saveCustomization("owl", std::nullopt);
    EXPECT_FALSE(database->mergeRemoteCustomization("cat", "{}"));
    EXPECT_EQ(database->customization().avatarId, "owl");
}

TEST_F(Customization, MarkingSyncedWithoutARowInsertsOne) {
    const auto synced = database->markCustomizationSynced(UserCustomization::defaults(database->userID()),
                                                          std::nullopt, "{}");
    EXPECT_TRUE(synced.isSynced);
    EXPECT_FALSE(synced.modifiedAt);
    EXPECT_EQ(database->customization(), synced);
}

} // namespace
} // namespace keystrel
