/*
 * Runs the session calls listed in endpoints(), and a text deletion, against faults scripted in
 * the fake service, and compares the failure that reaches the caller. The number of requests
 * recorded for a path shows whether a call was sent once or resent. One session and one service
 * serve all rounds of a test, so counts are compared with those taken just before, and each fault
 * has to be used up by the call it was scripted for.
 */
#include "SyncServiceSupport.h"

#include <functional>

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// The path must be the one that the call requests: faults are scripted and requests counted under
// it, so a wrong path would leave the fault waiting and the count unchanged.
struct Endpoint {
    const char* path;
    std::function<void(AuthSession&)> call;
    // Whether the call reads the answer's body, which a call without a value ignores.
    bool readsAnswer;
};

const Uuid keptText = *Uuid::parse("ABCDEF01-2345-4678-89AB-CDEF01234567");

std::vector<Endpoint> endpoints() {
    // Copied into the upload's lambda below, because that runs after this function has returned.
    TextUpload text;
    text.id = keptText;
    // The arguments must be ones the service accepts, since the slow round and the resend after
    // 401 expect success. Results are dropped: only the failure is compared.
    return {
        {"api/v2/usersprofile/typing/race",
         [](AuthSession& session) { static_cast<void>(session.pushRaces({finishedRace("a b", 40)}, {})); },
         true},
        {"api/v2/usersprofile/typing/sync",
         [](AuthSession& session) {
             static_cast<void>(session.pullRaces(SyncDate::sentinel(), std::nullopt, 100, {}));
         },
         true},
        {"api/v2/typingtexts/sync",
         [](AuthSession& session) {
             static_cast<void>(session.pullTexts(SyncDate::sentinel(), std::nullopt, 100, {}));
         },
         true},
        {"api/v1/typingtexts", [text](AuthSession& session) { session.uploadText(text, {}); }, false},
        {"api/v1/rankedsessions/start",
         [](AuthSession& session) { static_cast<void>(session.startRankedSession("en", 40, {})); }, true},
        {"api/v1/usersprofile", [](AuthSession& session) { static_cast<void>(session.syncProfile({})); },
         true},
        {"api/v1/usersprofile/displayname",
         [](AuthSession& session) { static_cast<void>(session.updateDisplayName("Ada", {})); }, true},
        {"api/v1/usersprofile/country",
         [](AuthSession& session) { static_cast<void>(session.updateCountry("de", {})); }, true},
        {"api/v1/usersprofile/leaderboard/profile/visibility",
         [](AuthSession& session) { static_cast<void>(session.toggleProfileVisibility({})); }, false},
        {"api/v1/usersprofile/statistical-digest",
         [](AuthSession& session) { static_cast<void>(session.toggleStatisticalDigest({})); }, false},
        {"api/v1/usersprofile/picture",
         [](AuthSession& session) {
             static_cast<void>(session.uploadProfilePicture("png bytes", "p.png", "image/png", {}));
         },
         true},
    };
}

class SyncEndpointFailuresTest : public SyncServiceFixture {};

// Every endpoint meets the service's failures through the one authorized call: a single renewal and resend
// after 401, and every other failure passed on unchanged, after one request.
TEST_F(SyncEndpointFailuresTest, EveryEndpointMeetsTheServicesFailuresAlike) {
    // Nullopt stands for success. The second failure applies to endpoints with readsAnswer set,
    // and differs from the first only for the malformed answer, which a call that ignores the body
    // does not notice.
    struct Case {
        const char* name;
        Fault fault;
        std::optional<APIError> failure;
        std::optional<APIError> failureOfAReadAnswer;
    };
    // An error status whose body has an errorMessage becomes a server error with that message; the
    // bare 429 becomes invalidResponse with its status. 32 << 20 is 33,554,432, and the oversized
    // answer is one more than that. It fails even the calls that ignore the body, so its size
    // matters whether or not it is read.
    const std::vector<Case> cases{
        {"slow", Fault::slow(300ms), std::nullopt, std::nullopt},
        {"server error", Fault::answer(503, R"({"errorMessage": "Down for maintenance."})"),
         APIError::server(503, "Down for maintenance.", {}),
         APIError::server(503, "Down for maintenance.", {})},
        {"too many requests", Fault::answer(429), APIError::invalidResponse(429),
         APIError::invalidResponse(429)},
        {"malformed", Fault::malformedJson(), std::nullopt, APIError::invalidResponse(200)},
        {"oversized", Fault::oversized((std::size_t{32} << 20U) + 1, true), APIError::invalidResponse(200),
         APIError::invalidResponse(200)},
    };
    for (const auto& endpoint : endpoints()) {
        for (const auto& c : cases) {
            // Taken afresh in each round, because recorded requests add up over the whole test.
            const auto before = service.requests(endpoint.path).size();
            service.script(endpoint.path, c.fault);
            EXPECT_EQ(failureOf([&] { endpoint.call(*session); }),
                      endpoint.readsAnswer ? c.failureOfAReadAnswer : c.failure)
                << endpoint.path << ", " << c.name;
            EXPECT_EQ(service.requests(endpoint.path).size(), before + 1) << endpoint.path << ", " << c.name;
        }
        // After a 401 the path sees two requests, the refused one and the resent one, with one
        // login between them. The fault must hit only the first, or the resend would be refused
        // too.
        const auto renewals = count(loginPath);
        const auto before = service.requests(endpoint.path).size();
        service.script(endpoint.path, Fault::answer(401));
        EXPECT_EQ(failureOf([&] { endpoint.call(*session); }), std::nullopt) << endpoint.path << " after 401";
        EXPECT_EQ(service.requests(endpoint.path).size(), before + 2) << endpoint.path;
        EXPECT_EQ(count(loginPath), renewals + 1) << endpoint.path;
    }
}

TEST_F(SyncEndpointFailuresTest, ADeletionMeetsThemToo) {
    TextUpload text;
    text.id = keptText;
    // Without this upload the service would answer the deletion with 404, and the success expected
    // after the 401 could not come about.
    session->uploadText(text, {});
    // Uploads and deletions share this path, so the fault is scripted after the upload, which
    // would otherwise use it up.
    service.script("api/v1/typingtexts", Fault::answer(500));
    EXPECT_EQ(failureOf([&] { session->deleteText(keptText, testNow(), {}); }),
              APIError::invalidResponse(500));
    service.script("api/v1/typingtexts", Fault::answer(401));
    EXPECT_EQ(failureOf([&] { session->deleteText(keptText, testNow(), {}); }), std::nullopt);
}

} // namespace
} // namespace keystrel
