#include "api/APIError.h"
#include "telemetry/Telemetry.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(APIError, DescribesItselfForTheUser) {
    EXPECT_STREQ(APIError::server(422, "", {"Title is required.", "Text is empty."}).what(),
                 "Title is required.");
    EXPECT_STREQ(APIError::server(500, "Try later.", {"ignored"}).what(), "Try later.");
    EXPECT_STREQ(APIError::server(422, "", {}).what(), "The service refused the request (422).");
    EXPECT_STREQ(APIError::invalidResponse(0).what(), "Something went wrong on our side. Please try again.");
    EXPECT_STREQ(APIError::offline().what(), "You seem to be offline. Check your connection and try again.");
    EXPECT_STREQ(APIError::unauthorized().what(), "Please sign in again.");
    EXPECT_STREQ(APIError::notSignedIn().what(), "Please sign in again.");
}

TEST(APIError, OnlyOfflineIsQuiet) {
    EXPECT_TRUE(APIError::offline().isQuiet());
    for (const auto& error : {APIError::server(500, "m", {}), APIError::invalidResponse(503),
                              APIError::unauthorized(), APIError::notSignedIn()}) {
        EXPECT_FALSE(error.isQuiet()) << error.what();
    }
}

TEST(APIError, EqualsTheSameCaseWithTheSamePayload) {
    EXPECT_EQ(APIError::server(422, "m", {"a", "b"}), APIError::server(422, "m", {"a", "b"}));
    EXPECT_NE(APIError::server(422, "m", {"a", "b"}), APIError::server(422, "m", {"b", "a"}));
    EXPECT_NE(APIError::invalidResponse(404), APIError::invalidResponse(500));
    EXPECT_NE(APIError::unauthorized(), APIError::notSignedIn());
    EXPECT_EQ(APIError::server(503, "m", {}).kind(), APIError::Case::server);
    EXPECT_EQ(APIError::server(503, "m", {}).status(), 503);
    EXPECT_TRUE(APIError::offline(true).isTimedOut());
    EXPECT_FALSE(APIError::offline().isTimedOut());
    EXPECT_NE(APIError::offline(true), APIError::offline());
}

TEST(APIError, IsRecordedInTelemetryUnlessOffline) {
    Telemetry::Options options;
    options.connection =
        TelemetryConnection{"0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8", "https://ingest.example/"};
    Telemetry telemetry(std::move(options));
    telemetry.trackError(APIError::offline(), "Pulling races failed");
    telemetry.trackError(APIError::server(500, "Busy.", {}), "Pulling races failed");
    auto queued = telemetry.queuedEnvelopes();
    ASSERT_EQ(queued.size(), 1u);
    auto details = queued[0].data.baseData.exceptions->front();
    EXPECT_EQ(details.typeName, "keystrel::APIError");
    EXPECT_EQ(details.message, "Pulling races failed: Busy.");
}

} // namespace
} // namespace keystrel
