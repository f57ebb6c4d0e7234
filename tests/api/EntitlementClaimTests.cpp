/*
 * Pins down the bytes of a reward claim: the payload that gets signed, the JSON that is sent, the
 * markers read from the secrets file, and what a failed claim means afterwards. Payload and JSON
 * write the same unlock time differently, the one with a space and the other with T and Z, both in
 * whole UTC seconds. A signature holds only if the payload matches byte for byte, so these tests
 * compare complete texts.
 */
#include "api/customization/EntitlementClaim.h"
#include "api/formats/ServiceJson.h"
#include "telemetry/TelemetryTestSupport.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono;

// Made-up markers of the agreed lengths.
const RewardPayloadMarkers markers = *RewardPayloadMarkers::of("<reward-claim-v9>[", "|", "]end-of-test");

const Date unlocked{sys_days{2024y / January / 2} + hours{21} + minutes{30} + seconds{5}};

TEST(EntitlementClaim, PayloadJoinsTheMarkersTheItemAndTheUtcTime) {
    EXPECT_EQ(EntitlementClaim::payload(markers, "avatar", "fox", unlocked),
              "<reward-claim-v9>[avatar|fox|2024-01-02 21:30:05]end-of-test");
    // Empty fields keep their separators, and 999 milliseconds are dropped, not rounded up to
    // second 06.
    EXPECT_EQ(EntitlementClaim::payload(markers, "", "", unlocked + milliseconds{999}),
              "<reward-claim-v9>[||2024-01-02 21:30:05]end-of-test");
    // Item type and id go in as given: blanks and capitals stay, and a separator inside an id is
    // not escaped.
    EXPECT_EQ(EntitlementClaim::payload(markers, " Avatar ", "f|x", unlocked),
              "<reward-claim-v9>[ Avatar |f|x|2024-01-02 21:30:05]end-of-test");
}

TEST(EntitlementClaim, WritesEveryKeyWithTheTimeInWholeUtcSeconds) {
    const EntitlementClaim claim{"avatar", "fox", "achievement", unlocked + milliseconds{250}, "c2ln"};
    EXPECT_EQ(jsonText(claim), R"({"itemType":"avatar","itemId":"fox","source":"achievement",)"
                               R"("unlockedAt":"2024-01-02T21:30:05Z","signature":"c2ln"})");
    // Empty texts are still written as empty strings; no key is left out.
    EXPECT_EQ(
        jsonText(EntitlementClaim{"", "", "", unlocked, ""}),
        R"({"itemType":"","itemId":"","source":"","unlockedAt":"2024-01-02T21:30:05Z","signature":""})");
}

TEST(RewardPayloadMarkers, AreReadFromTheSecretsFileOnlyWhenAllAreThereAndWellFormed) {
    testing::TemporaryFolder folder;
    // Each call overwrites the same file. The stream is a temporary that closes at the end of its
    // statement, so the contents are complete before Secrets::read opens the file.
    const auto secrets = [&](const nlohmann::json& contents) {
        const auto file = folder.path() / "Secrets.json";
        std::ofstream(file) << contents.dump();
        return Secrets::read(file);
    };
    const nlohmann::json complete{{"RewardPayloadStart", markers.start},
                                  {"RewardPayloadSeparator", markers.separator},
                                  {"RewardPayloadEnd", markers.end}};
    const auto read = RewardPayloadMarkers::load(secrets(complete));
    ASSERT_TRUE(read);
    // The markers are compared through the payload they produce, which is where a mix-up of start,
    // separator and end would show.
    EXPECT_EQ(EntitlementClaim::payload(*read, "a", "b", unlocked),
              EntitlementClaim::payload(markers, "a", "b", unlocked));
    EXPECT_FALSE(RewardPayloadMarkers::load(Secrets{}));
    for (const char* key : {"RewardPayloadStart", "RewardPayloadSeparator", "RewardPayloadEnd"}) {
        // Works on a fresh copy each time, so that exactly one key is missing and a failure names
        // it.
        auto missing = complete;
        missing.erase(key);
        EXPECT_FALSE(RewardPayloadMarkers::load(secrets(missing))) << key;
    }
    auto longSeparator = complete;
    // The separator has to be a single character; two are refused even though the other markers
    // are right.
    longSeparator["RewardPayloadSeparator"] = "||";
    EXPECT_FALSE(RewardPayloadMarkers::load(secrets(longSeparator)));
    // This start has 18 characters, as many as the accepted one, but its last takes two bytes in
    // UTF-8, which makes 19 bytes, and it is refused.
    EXPECT_FALSE(RewardPayloadMarkers::of("<reward-claim-v9>\xc3\xa9", "|", "]end-of-test"));
}

TEST(ClaimOutcome, ReadsAFailedClaim) {
    // The HTTP status decides, whether it comes in a server error or in an unreadable answer: 409
    // is held, and 400, 403 and 404 are refused. 408 and 429 are in the 400 range too but stay
    // pending, like the 500s. So do failures without a verdict, such as being offline, and a 200
    // that could not be read.
    const std::pair<APIError, ClaimOutcome> cases[] = {
        {APIError::server(409, "Held already.", {}), ClaimOutcome::held},
        {APIError::invalidResponse(409), ClaimOutcome::held},
        {APIError::server(400, "Bad signature.", {}), ClaimOutcome::refused},
        {APIError::invalidResponse(404), ClaimOutcome::refused},
        {APIError::server(403, "No.", {}), ClaimOutcome::refused},
        // A busy or rate-limited service says nothing about the claim: it stays pending.
        {APIError::server(429, "Slow down.", {}), ClaimOutcome::pending},
        {APIError::invalidResponse(408), ClaimOutcome::pending},
        {APIError::server(503, "Busy.", {}), ClaimOutcome::pending},
        {APIError::invalidResponse(500), ClaimOutcome::pending},
        {APIError::unauthorized(), ClaimOutcome::pending},
        {APIError::offline(), ClaimOutcome::pending},
        {APIError::notSignedIn(), ClaimOutcome::pending},
        {APIError::invalidResponse(200), ClaimOutcome::pending},
    };
    for (const auto& [failure, outcome] : cases) {
        EXPECT_EQ(claimOutcome(failure), outcome) << failure.what();
    }
}

} // namespace
} // namespace keystrel
