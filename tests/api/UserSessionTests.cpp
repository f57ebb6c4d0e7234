/*
 * Signs a user in through the shared fixture and checks what becomes of the session when its
 * access token can no longer be used. Time moves by a hand-set clock, and the fake service both
 * answers and counts requests, so a test can tell a renewal from a refusal made locally. The
 * outcome is read from three places that have to agree: the error thrown, the account's
 * needsSignIn flag and the stored credentials.
 */
#include "ServiceTestSupport.h"

namespace keystrel {
namespace {

using namespace testing;

class UserSessionTest : public SessionFixture {
protected:
    // Moves past the user's access token, so that the next token request renews it with the refresh token.
    void expireAccessToken() { clock.advance(std::chrono::hours(2)); }

    // What the next token request fails with, if anything.
    std::optional<APIError> tokenFailure(AuthSession& session) {
        // The token itself does not matter here, so it is dropped. An exception that is not an
        // APIError passes through and fails the test.
        try {
            static_cast<void>(session.validAccessToken({}));
            return std::nullopt;
        } catch (const APIError& error) {
            return error;
        }
    }
};

TEST_F(UserSessionTest, RenewsTheUsersTokensWithTheRefreshTokenAndKeepsTheAccount) {
    auto session = signedInUser();
    const auto user = session->account();
    const auto before = credentials.stored();
    expireAccessToken();
    const auto token = session->validAccessToken({});
    EXPECT_EQ(count(refreshPath), 1U);
    // The renewal has to send the refresh token held before it, which is why the credentials are
    // copied before the clock moves. The service then hands out a new one, so the old copy must
    // differ from what is stored afterwards.
    EXPECT_EQ(nlohmann::json::parse(service.requests(refreshPath)[0].body).at("token"), before->refreshToken);
    EXPECT_EQ(credentials.stored()->accessToken, token);
    EXPECT_NE(credentials.stored()->refreshToken, before->refreshToken);
    EXPECT_EQ(session->account(), user);
}

TEST_F(UserSessionTest, EndsTheSessionOnlyWhenTheServiceRefusesTheRefreshToken) {
    struct Case {
        const char* label;
        Fault answer;
        bool ends;
        std::optional<APIError> failure;
    };
    // The answers 400, 401 and 404 end the session, with or without a message. 408, 429, the 5xx
    // answers and a lost connection leave it intact, and the caller gets the actual failure: the
    // 500 comes back as a server error carrying "Database down.", while the 503 has no body to
    // quote and becomes invalidResponse(503).
    const std::vector<Case> cases{
        {"400 with a message", Fault::answer(400, R"({"errorMessage": "Invalid token."})"), true,
         APIError::notSignedIn()},
        {"401", Fault::answer(401), true, APIError::notSignedIn()},
        {"404 without a message", Fault::answer(404), true, APIError::notSignedIn()},
        {"500 with a message", Fault::answer(500, R"({"errorMessage": "Database down."})"), false,
         APIError::server(500, "Database down.", {})},
        {"503 without a message", Fault::answer(503), false, APIError::invalidResponse(503)},
        {"429 with a message", Fault::answer(429, R"({"errorMessage": "Slow down."})"), false,
         APIError::server(429, "Slow down.", {})},
        {"408", Fault::answer(408, R"({"title": "Timeout"})"), false, APIError::server(408, "Timeout", {})},
        {"no connection", Fault::droppedConnection(), false, APIError::offline()},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.label);
        // Both stores are emptied so that a session ended by the case before leaves no account or
        // credentials to the next.
        credentials.put(std::nullopt);
        accounts.remove();
        auto session = signedInUser();
        const auto stored = credentials.stored();
        expireAccessToken();
        service.script(refreshPath, given.answer);

        EXPECT_EQ(tokenFailure(*session), given.failure);
        EXPECT_EQ(session->account()->needsSignIn, given.ends);
        EXPECT_EQ(accounts.load()->needsSignIn, given.ends);
        EXPECT_EQ(credentials.stored(), given.ends ? std::nullopt : stored);
    }
}

TEST_F(UserSessionTest, EndsASessionWhoseRefreshTokenRunsOutWithoutAskingTheService) {
    auto session = signedInUser();
    auto stored = *credentials.stored();
    // An expiry equal to the present moment already counts as run out, so this checks the boundary
    // itself.
    stored.refreshTokenExpires = clock.now();
    stored.accessToken = "expired";
    credentials.put(stored);
    // Counted after the sign-in, whose own requests would otherwise spoil the comparison at the
    // end.
    const auto before = service.requests().size();

    EXPECT_EQ(tokenFailure(*session), APIError::notSignedIn());
    EXPECT_TRUE(session->account()->needsSignIn);
    EXPECT_EQ(credentials.stored(), std::nullopt);
    EXPECT_EQ(tokenFailure(*session), APIError::notSignedIn());
    EXPECT_THROW(session->authorizedSend(APIClient::Method::get, echoPath, std::nullopt, {}), APIError);
    EXPECT_EQ(service.requests().size(), before) << "an ended session asks the service nothing";
}

TEST_F(UserSessionTest, EndsTheSessionOfAUserWhoseTokenNamesAnotherDevice) {
    auto session = signedInUser();
    const auto user = *session->account();
    auto stored = *credentials.stored();
    // The token is good for another hour, so the foreign device and not its age is what ends the
    // session.
    stored.accessToken = testToken("another-device", clock.now() + std::chrono::hours(1), false);
    credentials.put(stored);
    auto restarted = makeSession();
    const Account restored = restarted->restore(localUserId, {});
    EXPECT_EQ(restored.userId, user.userId);
    EXPECT_TRUE(restored.needsSignIn);
    EXPECT_EQ(count(refreshPath), 0U);
}

} // namespace
} // namespace keystrel
