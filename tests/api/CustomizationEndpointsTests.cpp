/*
 * Saves and reads a user's customization and claims signed rewards through a session, against a
 * fake service that checks the claims' signatures. One throw-away key serves the whole suite:
 * signer() signs with it, and the fixture's constructor gives its public half and the reward
 * markers to the service. A claim is therefore accepted only if both sides build the same payload
 * from the item and the unlock time. Scripted answers replace the service's own where a test needs
 * a malformed or a busy one.
 */
#include "ContentServiceSupport.h"
#include "ThrowAwayKey.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono;

constexpr const char* customizationPath = "api/v2/UsersProfile/customization";
constexpr const char* entitlementsPath = "api/v2/UsersProfile/entitlements";

// Made-up markers and a throw-away key; the real ones live in the secrets file.
const RewardPayloadMarkers rewardMarkers =
    *RewardPayloadMarkers::of("<reward-claim-v9>[", "|", "]end-of-test");
const RacePayloadMarkers raceMarkers = *RacePayloadMarkers::of("<race-payload-v1>|", "|wpm", "_end-of-race");

const Date unlocked{sys_days{2024y / January / 2} + hours{21} + minutes{30} + seconds{5}};

// Runs the test in a time zone fourteen hours east of UTC, where the unlock time falls on 3 January.
class FarTimeZone {
public:
    // The old value is copied into a string, because setenv may invalidate the pointer that getenv
    // returned.
    FarTimeZone()
        : previous_(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt) {
        // POSIX counts the offset westwards, so -14 means UTC+14. The unlock time of 21:30:05 on 2
        // January is 11:30:05 on 3 January there, and local time used by mistake would change both
        // date and hour.
        setenv("TZ", "KEYSTREL-14", 1);
        tzset();
    }
    // A variable that was not set before is removed again, not left empty, and tzset makes the C
    // library take up the restored zone for the tests that follow.
    ~FarTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would put the old zone back a second time, possibly while another instance still
    // needs the far one.
    FarTimeZone(const FarTimeZone&) = delete;
    FarTimeZone& operator=(const FarTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

class CustomizationEndpointsTest : public ContentFixture {
protected:
    // Runs before the first fixture is built, as the constructor already reads the key. The key is
    // shared by the suite's tests and released after the last one.
    static void SetUpTestSuite() { key = std::make_unique<ThrowAwayKey>(); }
    static void TearDownTestSuite() { key.reset(); }

    // The signer is built with the race markers; reward claims pass their own markers to
    // EntitlementClaim::make.
    static RaceSigner signer() { return key->signer(raceMarkers); }

    CustomizationEndpointsTest() {
        content.checkClaims(
            {key->publicKeyPem(), rewardMarkers.start, rewardMarkers.separator, rewardMarkers.end});
    }

    static inline std::unique_ptr<ThrowAwayKey> key;
};

TEST_F(CustomizationEndpointsTest, SavesOnlyThePresentFieldsAndAdoptsTheAnswer) {
    EXPECT_EQ(session->saveCustomization({"fox", std::nullopt}, {}),
              (ServerCustomization{"fox", std::nullopt}));
    // An empty save replaces what the first one stored: the fetch further down finds no avatar,
    // not the earlier fox.
    EXPECT_EQ(session->saveCustomization({}, {}), ServerCustomization{});
    const auto received = service.requests(customizationPath);
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0].method, "PUT");
    // A field without a value is left out of the body and not sent as null.
    EXPECT_EQ(received[0].body, R"({"avatarId":"fox"})");
    EXPECT_EQ(received[1].body, "{}");
    EXPECT_EQ(session->fetchCustomization({}), ServerCustomization{});

    service.script(customizationPath,
                   Fault::answer(200, R"({"data": {"cardStyleJson": {"font": "serif"}}})"));
    // The card style has to arrive as text, so a JSON object in its place makes the answer
    // unreadable. The 200 in the error is the HTTP status of that answer.
    EXPECT_EQ(failureOf([&] { (void)session->fetchCustomization({}); }), APIError::invalidResponse(200));
    // A save adopts the service's answer, so an answer without data fails it even though the
    // status is 200.
    service.script(customizationPath, Fault::answer(200, R"({"data": null})"));
    EXPECT_EQ(failureOf([&] {
                  (void)session->saveCustomization({"fox", "{}"}, {});
              }),
              APIError::invalidResponse(200));
}

// The claim signed in a far time zone names the unlock time in UTC, and the service's own check of it holds.
TEST_F(CustomizationEndpointsTest, ClaimsASignedRewardThatTheServiceVerifies) {
    std::optional<EntitlementClaim> claim;
    {
        const FarTimeZone zone;
        claim = EntitlementClaim::make(signer(), rewardMarkers, "avatar", "fox", "achievement", unlocked);
        // If this fails, the test returns from inside the block and the destructor of zone still
        // restores the time zone.
        ASSERT_TRUE(claim);
        session->claimEntitlement(*claim, {});
    }
    const auto sent = onlyRequest(entitlementsPath);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_TRUE(nlohmann::json::parse(sent.body).is_object());
    EXPECT_EQ(nlohmann::json::parse(sent.body)["unlockedAt"], "2024-01-02T21:30:05Z");
    EXPECT_EQ(session->fetchEntitlements({}),
              (std::vector<ServerEntitlement>{{"avatar", "fox", "achievement", unlocked}}));

    // The same claim is sent a second time. The service already holds the reward, and that failure
    // is read as held, not as refused.
    const auto held = failureOf([&] { session->claimEntitlement(*claim, {}); });
    ASSERT_TRUE(held);
    EXPECT_EQ(claimOutcome(*held), ClaimOutcome::held);

    // Two claims that differ only in their source carry the same signature.
    auto otherSource = *EntitlementClaim::make(signer(), rewardMarkers, "avatar", "fox", "streak", unlocked);
    EXPECT_EQ(otherSource.signature, claim->signature);
}

TEST_F(CustomizationEndpointsTest, IsRefusedForABadSignatureAndKeptPendingWhileTheServiceIsBusy) {
    auto forged = *EntitlementClaim::make(signer(), rewardMarkers, "avatar", "fox", "achievement", unlocked);
    // Changed after signing: the signature still covers fox while the claim now names dragon.
    forged.itemId = "dragon";
    const auto refused = failureOf([&] { session->claimEntitlement(forged, {}); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, APIError::server(400, "The claim's signature does not verify.", {}));
    EXPECT_EQ(claimOutcome(*refused), ClaimOutcome::refused);

    // The same forged claim now meets a 429 and stays pending: the outcome follows from the
    // service's answer alone, not from what the claim holds.
    service.script(entitlementsPath, Fault::answer(429, R"({"errorMessage": "Slow down."})"));
    const auto limited = failureOf([&] { session->claimEntitlement(forged, {}); });
    ASSERT_TRUE(limited);
    EXPECT_EQ(claimOutcome(*limited), ClaimOutcome::pending);
    EXPECT_TRUE(session->fetchEntitlements({}).empty());
}

TEST_F(CustomizationEndpointsTest, FailsTheWholeRewardListForOneUnreadableReward) {
    // The first reward lacks most of its fields and the second has a time that is no date. Missing
    // fields are tolerated, as the list below shows, but an unreadable one fails the whole list.
    content.setData(entitlementsPath,
                    nlohmann::json::parse(R"([{"itemId": "fox"}, {"unlockedAt": "soon"}])"));
    EXPECT_EQ(failureOf([&] { (void)session->fetchEntitlements({}); }), APIError::invalidResponse(200));
    content.setData(entitlementsPath,
                    nlohmann::json::parse(R"([{"itemType": "avatar"}, {"itemType": "avatar"}])"));
    // Two identical rewards both stay in the list; nothing is merged.
    EXPECT_EQ(session->fetchEntitlements({}).size(), 2U);
}

} // namespace
} // namespace keystrel
