/*
 * Tests the path of a call that needs a signed-in account: take a valid token, send, and on a 401
 * renew once and send again. An echo endpoint returns what it received, so tests can compare the
 * token, body and headers of each attempt. Scripted answers on the echo and login paths decide
 * which step fails. Counts on those paths then show how many sends and renewals took place.
 */
#include "ServiceTestSupport.h"
#include "core/Cancelled.h"

#include <future>

namespace keystrel {
namespace {

using namespace testing;
using Method = APIClient::Method;

// Decodes by returning the data untouched, which lets a test see the echo as the service wrote it.
nlohmann::json echoed(const nlohmann::json& data) {
    return data;
}

class AuthorizedCallTest : public SessionFixture {
protected:
    // `session` is initialised before this body runs, although it is declared further down. The
    // restore registers the guest, so each test starts with one request recorded and no sign-in.
    AuthorizedCallTest() { static_cast<void>(session->restore(localUserId, {})); }

    // The token each echo request carried, in order.
    [[nodiscard]] std::vector<std::string> echoTokens() const {
        std::vector<std::string> tokens;
        for (const auto& request : service.requests(echoPath)) {
            // A missing header becomes an empty string instead of being skipped, so positions
            // still match the requests.
            tokens.push_back(request.header("Authorization").value_or(""));
        }
        return tokens;
    }

    // Catches APIError alone; Cancelled, encoding errors and the like pass through and fail the
    // test unless it expects them.
    template <typename Call> std::optional<APIError> failureOf(Call&& call) {
        try {
            call();
            return std::nullopt;
        } catch (const APIError& error) {
            return error;
        }
    }

    std::unique_ptr<AuthSession> session = makeSession();
};

TEST_F(AuthorizedCallTest, CarriesTheTokenAndReadsTheAnswersData) {
    const auto data =
        session->authorizedSend(Method::get, echoPath, {{"page", "2"}}, std::nullopt, echoed, {});
    EXPECT_EQ(data.at("method"), "GET");
    EXPECT_EQ(data.at("email"), session->account()->email);
    EXPECT_EQ(echoTokens(), std::vector<std::string>{"Bearer " + credentials.stored()->accessToken});
    // Without a body no content type is sent either.
    EXPECT_EQ(data.at("contentType"), "");
    EXPECT_EQ(data.at("body"), "");
}

TEST_F(AuthorizedCallTest, RenewsOnceAndResendsTheSameBodyAfterAnUnauthorizedAnswer) {
    // Only the first send meets the 401; the resend reaches the real echo endpoint, whose answer
    // is read below.
    service.script(echoPath, Fault::answer(401));
    const auto before = credentials.stored()->accessToken;
    const nlohmann::json body{{"races", {1, 2, 3}}};
    const auto data = session->authorizedSend(Method::post, echoPath, {}, body, echoed, {});
    EXPECT_EQ(data.at("body"), body.dump());
    EXPECT_EQ(data.at("contentType"), "application/json");
    EXPECT_EQ(count(loginPath), 1U);
    const auto received = service.requests(echoPath);
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0].body, received[1].body);
    // The first attempt carries the old token and the second the one the renewal stored. Resending
    // with the old token would only earn another 401.
    EXPECT_EQ(echoTokens(),
              (std::vector<std::string>{"Bearer " + before, "Bearer " + credentials.stored()->accessToken}));
}

TEST_F(AuthorizedCallTest, GivesUpAfterTheSecondUnauthorizedAnswer) {
    // One fault for each send. The second 401 ends the call instead of starting another renewal,
    // so it cannot loop.
    service.script(echoPath, Fault::answer(401));
    service.script(echoPath, Fault::answer(401));
    EXPECT_EQ(failureOf([&] { session->authorizedSend(Method::remove, echoPath, std::nullopt, {}); }),
              APIError::unauthorized());
    EXPECT_EQ(count(echoPath), 2U);
    EXPECT_EQ(count(loginPath), 1U);
}

TEST_F(AuthorizedCallTest, PassesTheRenewalsFailureOnWithoutASecondRequest) {
    service.script(echoPath, Fault::answer(401));
    // The renewal itself fails, so the caller sees its offline error rather than the 401 that led
    // to it.
    service.script(loginPath, Fault::droppedConnection());
    EXPECT_EQ(failureOf([&] { session->authorizedSend(Method::get, echoPath, std::nullopt, {}); }),
              APIError::offline());
    EXPECT_EQ(count(echoPath), 1U);
}

TEST_F(AuthorizedCallTest, PassesEveryOtherFailureOnWithoutRenewing) {
    // None of these is a 401, so each costs one send and no sign-in. A 204 is on the list because
    // this overload must decode data, and an empty answer has none.
    const std::vector<std::pair<Fault, APIError>> cases{
        {Fault::answer(500, R"({"errorMessage": "Busy."})"), APIError::server(500, "Busy.", {})},
        {Fault::answer(403), APIError::invalidResponse(403)},
        {Fault::answer(200, R"({"data": null})"), APIError::invalidResponse(200)},
        {Fault::answer(204), APIError::invalidResponse(200)},
        {Fault::malformedJson(), APIError::invalidResponse(200)},
        {Fault::droppedConnection(), APIError::offline()},
    };
    for (const auto& [fault, expected] : cases) {
        service.script(echoPath, fault);
        EXPECT_EQ(failureOf([&] {
                      static_cast<void>(
                          session->authorizedSend(Method::get, echoPath, {}, std::nullopt, echoed, {}));
                  }),
                  expected)
            << expected.what();
    }
    EXPECT_EQ(count(echoPath), cases.size());
    EXPECT_EQ(count(loginPath), 0U);
    // The overload without a decoder expects no data and accepts the same 204.
    service.script(echoPath, Fault::answer(204));
    EXPECT_NO_THROW(session->authorizedSend(Method::patch, echoPath, std::nullopt, {}));
}

TEST_F(AuthorizedCallTest, RenewsAnExpiringTokenFirstAndAgainAfterAnUnauthorizedAnswer) {
    // Brings the token inside the renewal margin. One sign-in comes before the first send, and the
    // 401 causes a second, so an early renewal does not use up the one allowed after a refusal.
    clock.advance(std::chrono::minutes(56));
    service.script(echoPath, Fault::answer(401));
    static_cast<void>(session->authorizedSend(Method::get, echoPath, {}, std::nullopt, echoed, {}));
    EXPECT_EQ(count(loginPath), 2U);
    EXPECT_EQ(count(echoPath), 2U);
}

TEST_F(AuthorizedCallTest, SendsNothingWithoutAnAccount) {
    // Both stores must be emptied, as an account can be taken back from its credentials. A new
    // session is needed too, because the fixture's own still holds the guest.
    accounts.remove();
    credentials.put(std::nullopt);
    auto empty = makeSession();
    EXPECT_EQ(failureOf([&] { empty->authorizedSend(Method::get, echoPath, std::nullopt, {}); }),
              APIError::notSignedIn());
    EXPECT_EQ(count(echoPath), 0U);
}

TEST_F(AuthorizedCallTest, RefusesABodyItCannotEncodeWithoutSendingOrRenewing) {
    // JSON has no NaN, and the library would write it as null. Refusing the body keeps a silently
    // changed value from reaching the service.
    EXPECT_THROW(session->authorizedSend(Method::post, echoPath, nlohmann::json{{"speed", std::nan("")}}, {}),
                 std::invalid_argument);
    // The one request is the registration from the constructor.
    EXPECT_EQ(service.requests().size(), 1U);
}

TEST_F(AuthorizedCallTest, EndsACancelledCallWithoutRenewing) {
    // Keeps the answer back, so the call is still waiting when it is cancelled.
    service.script(echoPath, Fault::hold());
    std::stop_source stop;
    auto call = std::async(std::launch::async, [&] {
        session->authorizedSend(Method::get, echoPath, std::nullopt, stop.get_token());
    });
    // Without this wait the stop could come before the send and test a call that never started.
    ASSERT_TRUE(service.waitForRequests(echoPath, 1));
    stop.request_stop();
    EXPECT_THROW(call.get(), Cancelled);
    service.releaseHeld();
    EXPECT_EQ(count(loginPath), 0U);
}

TEST_F(AuthorizedCallTest, UploadsAFileThroughTheSamePipeline) {
    // The 401 forces the file to be sent twice, so the echo read below comes from the second,
    // complete upload.
    service.script(echoPath + std::string("/picture"), Fault::answer(401));
    const auto data = session->authorizedUpload(Method::post, "api/v1/echo/picture",
                                                {"file", "me.png", "image/png", "PNG"}, echoed, {});
    // Checks the start of the boundary only, leaving the rest free to vary.
    EXPECT_TRUE(
        data.at("contentType").get<std::string>().starts_with("multipart/form-data; boundary=Keystrel-"));
    EXPECT_EQ(data.at("files"), (nlohmann::json{{{"fieldName", "file"},
                                                 {"fileName", "me.png"},
                                                 {"contentType", "image/png"},
                                                 {"content", "PNG"}}}));
    EXPECT_EQ(count(loginPath), 1U);
}

} // namespace
} // namespace keystrel
