/*
 * Checks how rewards, the figures they are earned by, and the user's avatar and card style are
 * stored and kept in step with a remote service. Unlocking a reward also queues a claim,
 * entitlementsToPush hands the claims out, markEntitlementsPushed settles them, and
 * mergeRemoteEntitlements brings in what the service holds. syncAs chooses the account whose races
 * and rewards are seen, so its place among the calls decides who owns what follows. Customization
 * goes a similar way, with local edits held until they are marked as synced.
 */
#include "QueryFixture.h"
#include "data/records/LanguageProfile.h"
#include "data/records/LocalUser.h"

namespace keystrel {
namespace {

using namespace std::chrono_literals;

class Rewards : public QueryTest {};

TEST_F(Rewards, UnlockingStoresEachRewardOnceWithItsQueueRow) {
    EXPECT_TRUE(database->unlockEntitlements({}, "avatar").empty());
    // The fox is asked for twice in one call and stored once, with the source that came first,
    // speed:40.
    const auto stored = database->unlockEntitlements(
        {{"fox", "speed:40"}, {"owl", "races:10"}, {"fox", "streak:3"}}, UserEntitlement::avatarItemType);
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(stored[0].source, "speed:40");
    // The clock reads 10:00:00.870, but an unlock date is cut to whole seconds. The queue row
    // checked below keeps the full time.
    EXPECT_EQ(dateText(stored[0].unlockedAt), "2024-06-01 10:00:00.000");
    EXPECT_FALSE(stored[0].isSynced);
    const auto items = queue();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].entityId, stored[0].id.text());
    EXPECT_EQ(items[0].entityName, "fox");
    EXPECT_EQ(items[0].itemType, SyncItemType::entitlement);
    EXPECT_EQ(items[0].createdAt, now());
    // A different source does not make a new reward: the item is already stored, so nothing comes
    // back.
    EXPECT_TRUE(database->unlockEntitlements({{"fox", "again"}}, "avatar").empty());
    EXPECT_EQ(database->entitlements(), stored);
}

TEST_F(Rewards, PushingSettlesAcceptedAndRefusedRewards) {
    const auto stored = database->unlockEntitlements({{"fox", "a"}, {"owl", "b"}, {"cat", "c"}}, "avatar");
    // With the cat's row deleted, its claim has nothing left to send. Two entries are handed out,
    // and after that call the queue holds two rows.
    database->write([&](Connection& db, Date) { deleteRecord<UserEntitlement>(db, stored[2].id); });
    const auto entries = database->entitlementsToPush();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(queue().size(), 2U);
    advance(1s);
    // The fox is accepted and the owl refused; 12345 belongs to no queue row and does no harm. The
    // accepted claim leaves the queue, while the refused one stays as failed and is not offered
    // again.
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
    // This comes to 10:00:01.770 on the day before. The stored date must be 10:00:01, so the
    // fraction is cut off and not rounded up to 2.
    const Date earned = now() - 24h + 900ms;
    const auto merged = database->mergeRemoteEntitlements({{"avatar", "fox", "remote", earned},
                                                           {"avatar", "", "x", std::nullopt},
                                                           {"avatar", "owl", "", earned},
                                                           {"avatar", "cat", "", std::nullopt}});
    // Four are offered and two stored, the owl and the cat; the fox is already there. The cat
    // comes without a date and gets the current time, cut to the second.
    ASSERT_EQ(merged.size(), 2U);
    EXPECT_EQ(merged[0].itemId, "owl");
    EXPECT_TRUE(merged[0].isSynced);
    EXPECT_EQ(merged[0].syncDate, now());
    EXPECT_EQ(merged[0].unlockedAt, std::chrono::floor<std::chrono::seconds>(earned));
    EXPECT_EQ(merged[1].unlockedAt, std::chrono::floor<std::chrono::seconds>(now()));
    EXPECT_EQ(fetch<UserEntitlement>(local[0].id), local[0]);
    // The one claim left is the local fox. Pulled rewards arrive as synced and need no claim.
    EXPECT_EQ(database->entitlementsToPush().size(), 1U);
    EXPECT_TRUE(database->mergeRemoteEntitlements({{"avatar", "owl", "", earned}}).empty());
}

// A finished run over a stored text, ranked or not, in the place it finished.
RaceRecording finishedRun(const TypingText& text, float wpm, Date at, bool isRanked = false,
                          int64_t position = 1) {
    SessionResult result;
    result.isFullyCompleted = true;
    result.wpm = wpm;
    result.cpm = wpm * 5;
    result.accuracy = 100;
    // The 30 seconds match the start time below, and the single sector spans the whole run.
    result.totalTime = TimeSpan{30 * TimeSpan::ticksPerSecond};
    return RaceRecording{text,         result,       RoundTiming{result.totalTime, {result.totalTime}},
                         at - 30s,     at,           isRanked,
                         std::nullopt, std::nullopt, position};
}

class AccountRewards : public QueryTest {
protected:
    // Members are ready before this body runs, so the text exists by now and is stored ahead of
    // the races that refer to it.
    AccountRewards() { database->storeTextIfMissing(text); }

    void typeRuns(int count, float wpm = 40) {
        for (int i = 0; i < count; ++i) {
            database->saveRace(finishedRun(text, wpm, now()));
            // Moving on a minute gives each run its own time, so that newest and oldest are well
            // defined.
            advance(1min);
        }
    }

    const TypingText text = makeText();
    const Uuid account = Uuid::random();
    const Uuid guest = Uuid::random();
};

// Nine runs as an account, one as the guest after a sign-out: neither reaches ten, so neither earns what
// ten runs earn, and each account sees only its own rewards and figures, however many the computer holds.
TEST_F(AccountRewards, EachAccountCountsItsOwnRunsAndHoldsItsOwnRewards) {
    database->syncAs(account);
    typeRuns(9, 40);
    database->syncAs(guest);
    typeRuns(1, 60);
    EXPECT_EQ(database->unlockStats().totalRaces, 1);
    EXPECT_EQ(database->unlockStats().speedByLanguage.at("en"), 60.0);
    // The local user's sessions are counted across accounts, 9 and 1, unlike the unlock figures,
    // which belong to the account in use.
    EXPECT_EQ(database->localUser().totalSessions, 10);
    const auto guests = database->unlockEntitlements({{"fox", "total_races:1"}}, "avatar");
    ASSERT_EQ(guests.size(), 1U);

    database->syncAs(account);
    const UnlockStats stats = database->unlockStats();
    EXPECT_EQ(stats.totalRaces, 9);
    // The text "some words here" has 3 words and 15 characters, so nine runs make 27 words and 135
    // characters.
    EXPECT_EQ(stats.wordsTyped, 9 * text.totalWords);
    EXPECT_EQ(stats.charactersTyped, 9 * text.charactersCount);
    EXPECT_EQ(stats.streak, 1);
    EXPECT_EQ(stats.speedByLanguage.at("en"), 40.0);
    EXPECT_TRUE(database->entitlements().empty());
    EXPECT_TRUE(database->entitlementsToPush().empty());
    // The same reward is the account's to earn too, with a claim of its own.
    const auto own = database->unlockEntitlements({{"fox", "total_races:1"}}, "avatar");
    ASSERT_EQ(own.size(), 1U);
    const auto claims = database->entitlementsToPush();
    ASSERT_EQ(claims.size(), 1U);
    EXPECT_EQ(claims[0].entitlement.id, own[0].id);
    // Settling the account's claim must leave the guest's reward for the same item untouched and
    // unsynced, as the comparison after the switch shows.
    database->markEntitlementsPushed(claims, {});
    EXPECT_TRUE(database->entitlements().at(0).isSynced);
    database->syncAs(guest);
    EXPECT_EQ(database->entitlements(), guests);
    EXPECT_FALSE(database->entitlements().at(0).isSynced);
}

// "Win 10 ranked races" counts ranked races won: the ones finished in first place.
TEST_F(AccountRewards, OnlyRankedRacesWonCountAsWins) {
    // Of these three, the first counts as a win: the second is ranked but came second, and the
    // third came first but is not ranked. All three count as races, and the ranked history lists
    // two.
    database->saveRace(finishedRun(text, 50, now(), true, 1));
    database->saveRace(finishedRun(text, 50, now(), true, 2));
    database->saveRace(finishedRun(text, 50, now(), false, 1));
    EXPECT_EQ(database->unlockStats().rankedRaces, 1);
    EXPECT_EQ(database->unlockStats().totalRaces, 3);
    EXPECT_EQ(database->raceHistory("en", true, 5).size(), 2U);
    const auto lost = database->read([](Connection& db) {
        return db.row("SELECT COUNT(*) AS n FROM typingRace WHERE position = 2")->get<int64_t>("n");
    });
    EXPECT_EQ(lost, 1);
}

// The speed the rules read is the mean of the ten newest runs of each kind, the greater kind per language.
TEST_F(AccountRewards, TheSpeedIsTheRecentMeanOfEachLanguage) {
    // The two runs at 100 are the oldest and fall outside the ten newest, so the mean is 30. Over
    // all twelve it would be about 41.7.
    for (int i = 0; i < 12; ++i) {
        database->saveRace(finishedRun(text, i < 2 ? 100.0F : 30.0F, now()));
        advance(1min);
    }
    // One ranked run gives a ranked mean of 33, which beats the unranked 30. It finished second,
    // so a race need not be won to count towards the speed.
    database->saveRace(finishedRun(text, 33, now(), true, 2));
    EXPECT_EQ(database->unlockStats().speedByLanguage, (std::map<std::string, double>{{"en", 33.0}}));
    EXPECT_EQ(database->unlockStats().topSpeed(), 33.0);
}

// The figures and rewards of the time before any account synced go to the first one that does.
TEST_F(AccountRewards, WhatCameBeforeAnyAccountGoesToTheFirstThatSyncs) {
    // No syncAs has been called yet, so these runs and the reward below belong to no synced
    // account.
    typeRuns(2);
    const auto early = database->unlockEntitlements({{"owl", "total_races:1"}}, "avatar");
    database->syncAs(account);
    EXPECT_EQ(database->unlockStats().totalRaces, 2);
    EXPECT_EQ(database->entitlements(), early);
    database->syncAs(guest);
    EXPECT_EQ(database->unlockStats().totalRaces, 0);
}

// A reward marked sent that the account's service list lacks is claimed again, once; one the service
// refused is not.
TEST_F(AccountRewards, ARewardTheServiceLacksIsClaimedAgain) {
    database->syncAs(account);
    const auto rows = database->unlockEntitlements({{"fox", "a"}, {"owl", "b"}, {"cat", "c"}}, "avatar");
    const auto claims = database->entitlementsToPush();
    database->markEntitlementsPushed({claims[0], claims[1]}, {claims[2].queueID});
    // The service lists the owl alone. The fox had been marked as sent, so it becomes unsynced and
    // is claimed again; the cat was refused and stays out.
    database->mergeRemoteEntitlements({{"avatar", "owl", "b", std::nullopt}});
    const auto again = database->entitlementsToPush();
    ASSERT_EQ(again.size(), 1U);
    EXPECT_EQ(again[0].entitlement.itemId, "fox");
    EXPECT_FALSE(again[0].entitlement.isSynced);
    // The fox is missing from the list once more, but its claim is already waiting and no second
    // one is added.
    database->mergeRemoteEntitlements({{"avatar", "owl", "b", std::nullopt}});
    EXPECT_EQ(database->entitlementsToPush().size(), 1U);
}

class Customization : public QueryTest {};

TEST_F(Customization, SavesAndPushesWithoutLosingANewerEdit) {
    // Reading gives the defaults without writing them, so the table still has no rows.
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
    // The edit that was pushed is no longer the stored one, so the answer to it is dropped and the
    // newer edit comes back, still waiting to be pushed.
    EXPECT_EQ(database->markCustomizationSynced(a, "fox", R"({"color":"red"})"), b);

    // This time the stored edit is the one that was pushed, so the values passed in replace it,
    // while the modification date stays that of the edit.
    const UserCustomization synced = database->markCustomizationSynced(b, "owl", R"({"color":"blue"})");
    EXPECT_TRUE(synced.isSynced);
    EXPECT_EQ(synced.cardStyleJson, R"({"color":"blue"})");
    EXPECT_EQ(synced.modifiedAt, b.modifiedAt);
    EXPECT_EQ(database->customization(), synced);
}

TEST_F(Customization, RemoteValuesOnlyReplaceSyncedOnes) {
    // The result tells whether anything changed: true when the value is new, false when the same
    // value arrives again.
    EXPECT_TRUE(database->mergeRemoteCustomization("fox", std::nullopt));
    EXPECT_EQ(database->customization().modifiedAt, now());
    EXPECT_FALSE(database->mergeRemoteCustomization("fox", std::nullopt));
    // An avatar id written with a combining accent holds the same value as its precomposed form.
    EXPECT_TRUE(database->mergeRemoteCustomization("caf\u00e9", std::nullopt));
    EXPECT_FALSE(database->mergeRemoteCustomization("cafe\u0301", std::nullopt));
    // A local edit is unsynced and outranks the service, so the cat is turned away and the owl
    // stays.
    database->saveCustomization("owl", std::nullopt);
    EXPECT_FALSE(database->mergeRemoteCustomization("cat", "{}"));
    EXPECT_EQ(database->customization().avatarId, "owl");
}

TEST_F(Customization, MarkingSyncedWithoutARowInsertsOne) {
    const auto synced = database->markCustomizationSynced(UserCustomization::defaults(database->userID()),
                                                          std::nullopt, "{}");
    EXPECT_TRUE(synced.isSynced);
    // The row is created from defaults that were never edited, so it has no modification date,
    // whereas a merged remote value is stamped with the current time.
    EXPECT_FALSE(synced.modifiedAt);
    EXPECT_EQ(database->customization(), synced);
}

} // namespace
} // namespace keystrel
