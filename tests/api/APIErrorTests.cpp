/*
 * Pins down how an APIError presents itself: the log text from what(), the text for the user, the
 * HTTP status, and the flags that tell whether trying again may help. Errors are built through the
 * factory functions and compared as values, with their payload. The last test hands errors to
 * Telemetry and inspects its queue, tying the quiet offline case to what gets recorded.
 */
#include "api/APIError.h"
#include "telemetry/Telemetry.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {
namespace {

TEST(APIError, WritesALogTextEvenWithoutAServiceMessage) {
    // The text is chosen in steps: the message if it is not empty, otherwise the first listed
    // error, otherwise a sentence with the status. A message hides the list completely, as "Try
    // later." does with "ignored".
    EXPECT_STREQ(APIError::server(422, "", {"Title is required.", "Text is empty."}).what(),
                 "Title is required.");
    EXPECT_STREQ(APIError::server(500, "Try later.", {"ignored"}).what(), "Try later.");
    EXPECT_STREQ(APIError::server(422, "", {}).what(), "The service refused the request (422).");
    EXPECT_STREQ(APIError::invalidResponse(0).what(), "Something went wrong on our side. Please try again.");
    EXPECT_STREQ(APIError::offline().what(), "You seem to be offline. Check your connection and try again.");
    EXPECT_STREQ(APIError::unauthorized().what(), "Please sign in again.");
    EXPECT_STREQ(APIError::notSignedIn().what(), "Please sign in again.");
}

// One row of the table below: an error and what each accessor must return for it.
struct ErrorCase {
    APIError error;
    // Empty when the service gave neither message nor errors. what() still returns its fallback
    // sentence then, so the two differ for server(422, "", {}).
    std::optional<std::string> description;
    // Empty when no HTTP answer stands behind the error, as for offline, notSignedIn and status 0.
    // unauthorized does have one, 401.
    std::optional<int> httpStatus;
    // Narrower than temporary: a 503 counts as transient only as invalidResponse, not when the
    // service explained itself in a server error.
    bool transient;
    // Holds in the table for offline, status 0, 408, 429 and the 5xx codes, whether or not the
    // service sent a message. 404 and 422 stay false, since repeating the same request would not
    // change them.
    bool temporary;
};

TEST(APIError, DescribesItsStatusAndWhetherTryingAgainMayHelp) {
    const std::vector<ErrorCase> cases{
        {APIError::server(422, "", {"Title is required.", "Text is empty."}), "Title is required.", 422,
         false, false},
        {APIError::server(422, "", {}), std::nullopt, 422, false, false},
        {APIError::server(503, "Busy.", {}), "Busy.", 503, false, true},
        {APIError::server(500, "", {}), std::nullopt, 500, false, true},
        {APIError::server(429, "Slow down.", {}), "Slow down.", 429, false, true},
        {APIError::server(408, "", {"Too slow."}), "Too slow.", 408, false, true},
        {APIError::server(404, "Gone.", {}), "Gone.", 404, false, false},
        {APIError::invalidResponse(0), "Something went wrong on our side. Please try again.", std::nullopt,
         true, true},
        {APIError::invalidResponse(503), "Something went wrong on our side. Please try again.", 503, true,
         true},
        {APIError::invalidResponse(429), "Something went wrong on our side. Please try again.", 429, false,
         true},
        {APIError::invalidResponse(404), "Something went wrong on our side. Please try again.", 404, false,
         false},
        {APIError::offline(), "You seem to be offline. Check your connection and try again.", std::nullopt,
         true, true},
        {APIError::unauthorized(), "Please sign in again.", 401, false, false},
        {APIError::notSignedIn(), "Please sign in again.", std::nullopt, false, false},
    };
    for (const auto& given : cases) {
        // Names the row in a failure message, as the expectations below would otherwise not tell
        // which error they checked.
        SCOPED_TRACE(given.error.what());
        EXPECT_EQ(given.error.errorDescription(), given.description);
        EXPECT_EQ(given.error.httpStatus(), given.httpStatus);
        EXPECT_EQ(given.error.isTransient(), given.transient);
        EXPECT_EQ(given.error.isTemporary(), given.temporary);
    }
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
    // The order of the listed errors is part of the value, which matters because the first one may
    // become the shown text.
    EXPECT_NE(APIError::server(422, "m", {"a", "b"}), APIError::server(422, "m", {"b", "a"}));
    EXPECT_NE(APIError::invalidResponse(404), APIError::invalidResponse(500));
    EXPECT_NE(APIError::unauthorized(), APIError::notSignedIn());
    EXPECT_EQ(APIError::server(503, "m", {}).kind(), APIError::Case::server);
    EXPECT_EQ(APIError::server(503, "m", {}).status(), 503);
    EXPECT_TRUE(APIError::offline(true).isTimedOut());
    EXPECT_FALSE(APIError::offline().isTimedOut());
    // The timeout mark counts in the comparison, so code that compares with offline() does not
    // match an error that timed out.
    EXPECT_NE(APIError::offline(true), APIError::offline());
}

TEST(APIError, IsRecordedInTelemetryUnlessOffline) {
    Telemetry::Options options;
    options.connection =
        TelemetryConnection{"0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8", "https://ingest.example/"};
    Telemetry telemetry(std::move(options));
    // Tracked first on purpose: if offline were recorded, the queue would hold two entries and the
    // size check below would fail.
    telemetry.trackError(APIError::offline(), "Pulling races failed");
    telemetry.trackError(APIError::server(500, "Busy.", {}), "Pulling races failed");
    auto queued = telemetry.queuedEnvelopes();
    // Must be an ASSERT, because the next line indexes the queue.
    ASSERT_EQ(queued.size(), 1u);
    auto details = queued[0].data.baseData.exceptions->front();
    EXPECT_EQ(details.typeName, "keystrel::APIError");
    // The recorded message is the caller's context, a colon and the error's own text.
    EXPECT_EQ(details.message, "Pulling races failed: Busy.");
}

} // namespace
} // namespace keystrel
