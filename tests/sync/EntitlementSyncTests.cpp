/*
 * Tests how EntitlementSync claims locally unlocked rewards with a signature and pulls those the
 * service holds. The test service is given the public half of a key made once for the suite, so it
 * can check the claims it receives. unlock fills the queue, run pushes or syncs, and the tests
 * compare the queue, the service's rewards and the local entitlements. Where the account changes,
 * database->syncAs has to follow the login or sign-out, so that database and session work for the
 * same account.
 */
#include "SyncTestSupport.h"
#include "sync/EntitlementSync.h"

namespace keystrel {
namespace {

using namespace testing;
using Outcome = SyncHealth::Outcome;

constexpr const char* entitlementsPath = "api/v2/UsersProfile/entitlements";

class EntitlementSyncTest : public SyncTest {
protected:
    // Must run before a fixture is built, since the constructor and the signer inside sync both
    // read the key. Google Test calls it once, before the suite's first test.
    static void SetUpTestSuite() { key = std::make_unique<ThrowAwayKey>(); }
    static void TearDownTestSuite() { key.reset(); }

    EntitlementSyncTest() {
        const auto markers = rewardMarkers();
        // The reward markers given to the service are the ones sync is built with, so both sides
        // agree on how a claim is marked.
        world.content.checkClaims({key->publicKeyPem(), markers.start, markers.separator, markers.end});
    }

    EntitlementSync::Report run(EntitlementSync& sync, bool pull) {
        return (pull ? sync.sync() : sync.push()).get();
    }

    void unlock(std::initializer_list<std::string> avatars) {
        std::vector<std::pair<std::string, std::string>> items;
        for (const std::string& avatar : avatars) {
            // The avatar fox becomes the pair fox and achievement:fox.
            items.emplace_back(avatar, "achievement:" + avatar);
        }
        static_cast<void>(database->unlockEntitlements(items, "avatar"));
    }

    [[nodiscard]] std::vector<SyncItemStatus> queueStatuses() {
        std::vector<SyncItemStatus> statuses;
        // Nothing is filtered by type here, because rewards are the only changes these tests
        // queue.
        for (const SyncQueueItem& item : queue()) {
            statuses.push_back(item.status);
        }
        return statuses;
    }

    [[nodiscard]] std::vector<std::string> serviceRewards() const {
        std::vector<std::string> ids;
        for (const auto& reward : world.content.rewards(world.guestEmail())) {
            // value with a default does not throw when a reward has no itemId; such a reward would
            // show up as an empty id.
            ids.push_back(reward.value("itemId", ""));
        }
        return ids;
    }

    // Static, so it is not part of the order in which a fixture's members are built, and sync can
    // use it in its initializer.
    static inline std::unique_ptr<ThrowAwayKey> key;
    // The signer is made with the race markers, the reward markers are passed beside it, and the
    // service checks claims with the latter.
    EntitlementSync sync{database, session, key->signer(raceMarkers()), rewardMarkers(), recorder.log()};
};

TEST_F(EntitlementSyncTest, ClaimsEachRewardWithASignatureTheServiceVerifies) {
    unlock({"fox", "owl"});
    int pulled = 0;
    sync.setOnPulled([&] { ++pulled; });
    EXPECT_EQ(run(sync, true).health, (SyncHealth{Outcome::clean, Outcome::clean}));
    EXPECT_EQ(serviceRewards(), (std::vector<std::string>{"fox", "owl"}));
    EXPECT_TRUE(queue().empty());
    // A claim that went through is also marked on the reward itself, apart from leaving the queue.
    for (const UserEntitlement& reward : database->entitlements()) {
        EXPECT_TRUE(reward.isSynced);
    }
    // What the pull finds is held here already.
    EXPECT_EQ(pulled, 0);
    EXPECT_TRUE(recorder.errors().empty());
}

TEST_F(EntitlementSyncTest, SettlesAHeldRewardAsSentAndDropsARefusedOne) {
    unlock({"fox", "owl"});
    // A 409 means that the account holds the reward already, so its claim leaves the queue like an
    // accepted one. The failed item checked below comes from the 400 alone.
    service.script(entitlementsPath, Fault::answer(409, R"({"title": "Held already."})"));
    service.script(entitlementsPath, Fault::answer(400, R"({"title": "Unknown avatar."})"));
    EXPECT_EQ(run(sync, false).health.push, Outcome::failed);
    EXPECT_EQ(queueStatuses(), std::vector{SyncItemStatus::failed});
    EXPECT_EQ(recorder.errors(),
              std::vector<std::string>{"The server refused an entitlement: Unknown avatar."});
    EXPECT_EQ(database->pendingChangeCount(), 0);
}

TEST_F(EntitlementSyncTest, ATemporaryOrUnauthorizedAnswerStopsThePushAndKeepsEveryReward) {
    int round = 0;
    for (const Fault& fault : {Fault::answer(429, R"({"title": "Slow down."})"),
                               Fault::answer(408, R"({"title": "Too slow."})"), Fault::answer(401)}) {
        // Gives each round rewards of its own, fox1 and owl1, then fox2 and owl2, since those of
        // earlier rounds are already claimed.
        const std::string name = std::to_string(++round);
        unlock({"fox" + name, "owl" + name});
        service.script(entitlementsPath, fault);
        if (fault.status == 401) {
            // The repeat after the renewal has to fail as well, or the push would go through.
            service.script(entitlementsPath, fault);
        }
        // The count runs on over the rounds, so each round measures from its own start.
        const size_t before = world.count(entitlementsPath);
        EXPECT_EQ(run(sync, false).health.push, Outcome::failed);
        EXPECT_EQ(queueStatuses(), (std::vector{SyncItemStatus::pending, SyncItemStatus::pending}));
        // An unauthorized claim is sent once more after the renewal; the rest are not tried.
        EXPECT_EQ(world.count(entitlementsPath) - before, fault.status == 401 ? 2U : 1U);
        EXPECT_EQ(recorder.reported().back(), "Pushing an entitlement failed");
        // No scripted answer is left, so this push claims both rewards. It shows that they were
        // kept in a state that can be sent, and it empties the queue for the next round.
        run(sync, false);
        EXPECT_TRUE(queue().empty());
    }
}

TEST_F(EntitlementSyncTest, WithoutASigningKeyEveryRewardStaysQueued) {
    unlock({"fox", "owl", "bee"});
    // The name ends in an underscore because unsigned is a C++ keyword. No signer means no claim
    // can be signed, which ends the push clean and without a request.
    EntitlementSync unsigned_(database, session, std::nullopt, rewardMarkers(), recorder.log());
    EXPECT_EQ(run(unsigned_, false).health.push, Outcome::clean);
    EXPECT_EQ(recorder.lines(SyncLog::Level::info),
              std::vector<std::string>{"No signing key: 3 earned avatars stay on this computer."});
    EXPECT_EQ(queue().size(), 3U);
    EXPECT_EQ(world.count(entitlementsPath), 0U);
}

TEST_F(EntitlementSyncTest, PullsTheRewardsMissingHere) {
    // The second entry has an empty itemId and the third has none, so both are left out. The first
    // lacks a type and a source, which become avatar and an empty text.
    world.content.setData(entitlementsPath, {{{"itemId", "lynx"}, {"unlockedAt", "2024-02-03T04:05:06Z"}},
                                             {{"itemType", "avatar"}, {"itemId", ""}},
                                             {{"itemType", "avatar"}, {"source", "web"}}});
    int pulled = 0;
    sync.setOnPulled([&] { ++pulled; });
    EXPECT_EQ(run(sync, true).health.pull, Outcome::clean);
    const auto rewards = database->entitlements();
    ASSERT_EQ(rewards.size(), 1U);
    EXPECT_EQ(rewards[0].itemType, "avatar");
    EXPECT_EQ(rewards[0].itemId, "lynx");
    EXPECT_EQ(rewards[0].source, "");
    EXPECT_TRUE(rewards[0].isSynced);
    // This pull stored something new, so the callback ran, unlike in the first test. The failed
    // pull below leaves the count at 1.
    EXPECT_EQ(pulled, 1);

    service.script(entitlementsPath, Fault::malformedJson());
    EXPECT_EQ(run(sync, true).health.pull, Outcome::failed);
    EXPECT_EQ(recorder.reported(), std::vector<std::string>{"Pulling the entitlements failed"});
    EXPECT_EQ(pulled, 1);
}

// A reward is claimed for the account whose runs earned it: one unlocked before a sign-out waits for its
// account, the guest that comes next claims only its own, and back as the account each holds its own.
TEST_F(EntitlementSyncTest, RewardsReachTheAccountThatEarnedThemAcrossASignOut) {
    service.addUser("ada@example.com", "correct horse");
    const Uuid ada = session.login("ada@example.com", "correct horse", {}).userId;
    // Without this call the database would go on working for the previous account, and the reward
    // unlocked next would not belong to the one that signed in.
    database->syncAs(ada);
    unlock({"fox"});
    // The push that signing out tries does not get through.
    service.script(entitlementsPath, Fault::answer(503));
    EXPECT_EQ(run(sync, false).health.push, Outcome::failed);

    const Account guest = session.signOut({});
    database->syncAs(guest.userId);
    // The first account's unsent reward is still stored, but it is not shown to the guest.
    EXPECT_TRUE(database->entitlements().empty());
    unlock({"owl"});
    EXPECT_EQ(run(sync, true).health, (SyncHealth{Outcome::clean, Outcome::clean}));
    // serviceRewards asks for world.guestEmail() alone, while this test has to look at two
    // accounts.
    const auto namesOf = [&](const std::string& email) {
        std::vector<std::string> ids;
        for (const auto& reward : world.content.rewards(email)) {
            ids.push_back(reward.value("itemId", ""));
        }
        return ids;
    };
    EXPECT_EQ(namesOf(guest.email), std::vector<std::string>{"owl"});
    EXPECT_TRUE(namesOf("ada@example.com").empty());

    static_cast<void>(session.login("ada@example.com", "correct horse", {}));
    database->syncAs(ada);
    ASSERT_EQ(database->entitlements().size(), 1U);
    // Still not synced: the guest's clean sync in between neither sent this reward nor marked it
    // as sent.
    EXPECT_FALSE(database->entitlements()[0].isSynced);
    EXPECT_EQ(run(sync, true).health, (SyncHealth{Outcome::clean, Outcome::clean}));
    EXPECT_EQ(namesOf("ada@example.com"), std::vector<std::string>{"fox"});
    EXPECT_EQ(namesOf(guest.email), std::vector<std::string>{"owl"});
    ASSERT_EQ(database->entitlements().size(), 1U);
    EXPECT_TRUE(database->entitlements()[0].isSynced);
    EXPECT_EQ(database->entitlements()[0].itemId, "fox");
}

} // namespace
} // namespace keystrel
