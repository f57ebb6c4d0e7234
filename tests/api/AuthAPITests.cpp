/*
 * Drives the authentication client against an in-process fake service and checks both directions:
 * the JSON each call sends and what comes back as a value or an APIError. A test makes calls
 * through `api`, then reads the recorded requests back from `service`, which the fixture shares
 * with the client. Scripted faults stand in front of the service's own behaviour and are queued
 * before the call that should meet them. The decoder for authentication answers is also tested
 * alone, without any service.
 */
#include "ServiceTestSupport.h"
#include "api/auth/AuthAPI.h"

namespace keystrel {
namespace {

using namespace testing;

class AuthAPITest : public FakeServiceFixture {
protected:
    AuthAPI api{makeClient()};

    // Reads the latest request, so repeated calls to one path hide the earlier ones. Without any
    // request the result is a null value, on which `at` throws, so a missing call fails the test
    // instead of reading from an empty list.
    [[nodiscard]] nlohmann::json lastBody(std::string_view path) const {
        const auto received = service.requests(path);
        return received.empty() ? nlohmann::json() : nlohmann::json::parse(received.back().body);
    }
};

TEST_F(AuthAPITest, RegistersAGuestWithItsIdInLowerCaseFromLinux) {
    // Parsed from upper case on purpose: the body below must carry the same id in lower case,
    // while the comparison of `answer.userId` is between parsed values and ignores case.
    const auto id = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    const auto answer = api.registerGuest(id, "guest@guests.example", "Ada's PC", "GB", "device-1", {});
    EXPECT_EQ(lastBody("api/v2/auth/register/guest"),
              (nlohmann::json{{"userId", "6f9619ff-8b86-d011-b42d-00c04fc964ff"},
                              {"username", "guest@guests.example"},
                              {"displayName", "Ada's PC"},
                              {"country", "GB"},
                              {"deviceId", "device-1"},
                              {"sourcePlatform", "Linux"}}));
    EXPECT_EQ(answer.userId, id);
    EXPECT_EQ(answer.refreshTokenExpires, clock.now() + std::chrono::days(30));
    EXPECT_EQ(answer.profilePicture, std::nullopt);
}

TEST_F(AuthAPITest, SendsEveryCallAsJsonWithoutABearerToken) {
    service.addUser("ada@example.com", "pw");
    static_cast<void>(api.login("ada@example.com", "pw", {}));
    const auto user =
        api.registerUser({"ada2@example.com", "ada2@example.com", "s3cret", "Ada", "GB"}, "device-2", {});
    // Uses the refresh token the registration just returned, because the service must recognise
    // it.
    static_cast<void>(api.refresh(user.refreshToken, {}));
    api.requestPasswordReset("ada@example.com", {});
    api.resetPassword("ada@example.com", service.resetCode("ada@example.com").value_or(""), "new", {});

    // The caller gives the password once; the client repeats it as `confirmPassword`.
    EXPECT_EQ(lastBody("api/v2/auth/register/user").at("confirmPassword"), "s3cret");
    EXPECT_EQ(lastBody("api/v2/auth/register/user").at("deviceId"), "device-2");
    EXPECT_EQ(lastBody("api/v2/auth/refresh-token"), (nlohmann::json{{"token", user.refreshToken}}));
    const auto received = service.requests();
    // Login, registration, refresh, reset request and reset make five; `addUser` prepares the
    // service directly and is not recorded as a request.
    ASSERT_EQ(received.size(), 5U);
    for (const auto& request : received) {
        EXPECT_EQ(request.method, "POST") << request.path;
        EXPECT_EQ(request.header("Authorization"), std::nullopt) << request.path;
        EXPECT_EQ(request.header("Content-Type"), "application/json") << request.path;
    }
}

TEST_F(AuthAPITest, PassesTheServicesRefusalOn) {
    // A scripted fault answers one request. The first login meets this 401; the second reaches the
    // service's own logic, which answers 404 because nobody has that address.
    service.script("api/v2/auth/login", Fault::answer(401, R"({"errorMessage": "No."})"));
    EXPECT_THROW(static_cast<void>(api.login("ada@example.com", "pw", {})), APIError);
    try {
        static_cast<void>(api.login("nobody@example.com", "pw", {}));
        FAIL();
    } catch (const APIError& error) {
        EXPECT_EQ(error, APIError::server(404, "No account uses this e-mail address.", {}));
    }
    // A call that returns nothing accepts an answer without a body.
    service.script("api/v2/auth/password/reset/code", Fault::answer(204));
    EXPECT_NO_THROW(api.requestPasswordReset("ada@example.com", {}));
}

TEST(AuthResponse, ReadsTheAnswerOrRefusesIt) {
    const nlohmann::json complete{{"userId", "6F9619FF-8B86-D011-B42D-00C04FC964FF"},
                                  {"token", "a.b.c"},
                                  {"refreshToken", "r"},
                                  {"refreshTokenExpires", "2024-04-04T14:07:09.1234567"},
                                  {"profilePicture", "https://cdn.example/p.png"}};
    const auto answer = decodeAuthResponse(complete);
    EXPECT_EQ(answer.userId, Uuid::parse("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
    EXPECT_EQ(answer.profilePicture, "https://cdn.example/p.png");
    // The answer has seven decimals and no zone. It is read as UTC and kept to milliseconds, so
    // 09.1234567 equals 09.123Z.
    EXPECT_EQ(answer.refreshTokenExpires, *DotNetDate::parse("2024-04-04T14:07:09.123Z"));

    auto minimal = complete;
    minimal.erase("userId");
    // A null picture counts the same as an absent one.
    minimal["profilePicture"] = nullptr;
    EXPECT_EQ(decodeAuthResponse(minimal).userId, std::nullopt);
    EXPECT_EQ(decodeAuthResponse(minimal).profilePicture, std::nullopt);

    const auto without = [&](const char* key) {
        auto json = complete;
        json.erase(key);
        return json;
    };
    const auto with = [&](const char* key, const nlohmann::json& value) {
        auto json = complete;
        json[key] = value;
        return json;
    };
    // Each entry breaks one thing in a complete answer, except the last, which is no object at
    // all. An optional field may be missing but not malformed, so a bad `userId` is refused
    // although an erased one is accepted. The token with a line break matters because tokens are
    // later placed in a header.
    for (const auto& broken :
         {without("refreshToken"), without("token"), without("refreshTokenExpires"),
          with("refreshTokenExpires", "tomorrow"), with("refreshTokenExpires", 1712239629),
          with("userId", "nobody"), with("userId", 7), with("token", "a.b\r\nc"), nlohmann::json::array()}) {
        EXPECT_ANY_THROW(static_cast<void>(decodeAuthResponse(broken))) << broken.dump();
    }
}

TEST_F(AuthAPITest, CountsAnUnreadableAnswerAsInvalidWhateverItsSuccessStatus) {
    const auto answerWith = [&](std::string body) {
        // Sends 201 while the expected errors below say 200: an unreadable answer is reported as
        // 200 whichever success status arrived.
        service.script("api/v2/auth/refresh-token", Fault::answer(201, std::move(body)));
        try {
            static_cast<void>(api.refresh("r", {}));
            return std::optional<APIError>();
        } catch (const APIError& error) {
            return std::optional(error);
        }
    };
    EXPECT_EQ(answerWith(R"({"data": null})"), APIError::invalidResponse(200));
    // Lacks `refreshToken`; the last body adds just that field and is accepted.
    EXPECT_EQ(answerWith(R"({"data": {"token": "t", "refreshTokenExpires": "2030-01-01T00:00:00Z"}})"),
              APIError::invalidResponse(200));
    EXPECT_EQ(
        answerWith(
            R"({"data": {"token": "t", "refreshToken": "r", "refreshTokenExpires": "2030-01-01T00:00:00Z"}})"),
        std::nullopt);
}

} // namespace
} // namespace keystrel
