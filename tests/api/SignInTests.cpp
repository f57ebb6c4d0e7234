/*
 * Checks how a session changes its account: signing in, registering, signing out and resetting a
 * password. Tests that need a guest call restore first, and others begin with signedInUser, which
 * makes a second session over the same stores. Failures are scripted into the service or switched
 * on in the stores before the call. Afterwards the tests compare the session's account, the stored
 * account and the stored credentials, which have to agree.
 */
#include "ServiceTestSupport.h"
#include "api/auth/AccessToken.h"

namespace keystrel {
namespace {

using namespace testing;

class SignInTest : public SessionFixture {
protected:
    // A sign-in answer carrying `token`, without a user id unless given.
    void answerSignInWith(const std::string& token, std::optional<std::string> userId = std::nullopt) {
        nlohmann::json data{
            {"token", token}, {"refreshToken", "r"}, {"refreshTokenExpires", "2030-01-01T00:00:00Z"}};
        if (userId) {
            data["userId"] = *userId;
        }
        // A scripted answer serves one request. The next login is answered by the service's own
        // rules again.
        service.script(loginPath, Fault::answer(200, nlohmann::json{{"data", data}}.dump()));
    }

    // Built after the base fixture, so clock, certificate file and stores are ready, and destroyed
    // before them.
    std::unique_ptr<AuthSession> session = makeSession();
};

TEST_F(SignInTest, SignsInAsTheUserTheTokenNames) {
    service.addUser("ada@example.com", "correct horse");
    const Account user = session->login("ada@example.com", "correct horse", {});
    // The account must carry the ids in the stored token, so the token is parsed here to get the
    // expected values.
    const auto token = AccessToken::parse(credentials.stored()->accessToken);
    ASSERT_TRUE(token.has_value());
    EXPECT_EQ(user.userId, token->userId);
    EXPECT_EQ(user.deviceId, token->deviceId);
    EXPECT_EQ(user.email, "ada@example.com");
    // The guest profile of the fixture says GB, so this country comes from the service and not
    // from the profile.
    EXPECT_EQ(user.country, "US");
    EXPECT_FALSE(user.isGuest);
    EXPECT_TRUE(user.isOnServer);
    EXPECT_EQ(accounts.load(), user);
    EXPECT_EQ(session->account(), user);
}

TEST_F(SignInTest, FillsWhatTheTokenLeavesOutFromTheGivenAddressAndTheGuest) {
    const Account guest = session->restore(localUserId, {});
    // This token holds nothing but an expiry, the start of 2030. Address and names then come from
    // the typed e-mail address with its capitals, and country, guest flag and device id are those
    // of the guest. The user id is not borrowed, because the guest is someone else.
    answerSignInWith(accessTokenText({{"exp", 1893456000}}));
    const Account user = session->login("Ada@Example.com", "pw", {});
    EXPECT_EQ(user.email, "Ada@Example.com");
    EXPECT_EQ(user.username, "Ada@Example.com");
    EXPECT_EQ(user.displayName, "Ada@Example.com");
    EXPECT_EQ(user.country, "GB");
    EXPECT_TRUE(user.isGuest);
    EXPECT_EQ(user.deviceId, guest.deviceId);
    EXPECT_NE(user.userId, guest.userId);

    // Now the answer names the user outside the token, and that id is taken. The device id of the
    // token is put into small letters.
    answerSignInWith(accessTokenText({{"DeviceId", "ABC-DEF"}}), "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    const Account again = session->login("ada@example.com", "pw", {});
    EXPECT_EQ(again.deviceId, "abc-def");
    EXPECT_EQ(again.userId, Uuid::parse("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
}

TEST_F(SignInTest, ChangesNothingWhenTheSignInFails) {
    const Account guest = session->restore(localUserId, {});
    const auto stored = credentials.stored();
    // Catches APIError alone. Another exception would leave the lambda, so the failing store below
    // is checked with EXPECT_THROW.
    const auto failureOf = [&](const char* password) -> std::optional<APIError> {
        try {
            static_cast<void>(session->login("ada@example.com", password, {}));
            return std::nullopt;
        } catch (const APIError& error) {
            return error;
        }
    };
    service.addUser("ada@example.com", "correct horse");
    EXPECT_EQ(failureOf("wrong horse"),
              APIError::server(400, "The e-mail address or the password is wrong.", {}));
    // The service reports success, yet a token that cannot be parsed makes the whole answer
    // invalid.
    answerSignInWith("no token at all");
    EXPECT_EQ(failureOf("correct horse"), APIError::invalidResponse(200));
    // Comes last, because failing saves cannot be switched off. The service accepts this login and
    // just the write fails, so the session must not adopt an account whose credentials were not
    // kept.
    credentials.failSaves();
    EXPECT_THROW(static_cast<void>(session->login("ada@example.com", "correct horse", {})),
                 CredentialStoreError);
    EXPECT_EQ(session->account(), guest);
    EXPECT_EQ(accounts.load(), guest);
    EXPECT_EQ(credentials.stored(), stored);
}

TEST_F(SignInTest, RegistersTheGuestAsAUserKeepingItsIds) {
    const Account guest = session->restore(localUserId, {});
    const NewAccount form{"ada@example.com", "ada@example.com", "s3cret", "Ada", "FR"};
    const Account user = session->registerAccount(form, {});
    EXPECT_EQ(user.userId, guest.userId);
    EXPECT_EQ(user.deviceId, guest.deviceId);
    EXPECT_EQ(user.email, "ada@example.com");
    EXPECT_EQ(user.displayName, "Ada");
    EXPECT_EQ(user.country, "FR");
    EXPECT_FALSE(user.isGuest);
    EXPECT_TRUE(user.isOnServer);
    EXPECT_EQ(accounts.load(), user);
    // The device id has to travel in the request for the service to tie the new user to the
    // existing guest.
    EXPECT_EQ(nlohmann::json::parse(service.requests(registerUserPath)[0].body).at("deviceId"),
              guest.deviceId);
    EXPECT_EQ(service.knowsGuest("ada@example.com"), false);
}

TEST_F(SignInTest, RegistersALocalGuestWithTheServiceBeforeTheUser) {
    // The first dropped connection makes restore end with a guest the service does not know. The
    // second, scripted below, hits the attempt to catch up on that inside registerAccount.
    service.script(registerGuestPath, Fault::droppedConnection());
    static_cast<void>(session->restore(localUserId, {}));
    service.script(registerGuestPath, Fault::droppedConnection());
    const NewAccount form{"ada@example.com", "ada@example.com", "s3cret", "Ada", "FR"};
    EXPECT_THROW(static_cast<void>(session->registerAccount(form, {})), APIError);
    // The guest is registered first, and its failure stops the call before the user request is
    // sent.
    EXPECT_EQ(count(registerUserPath), 0U);

    const Account user = session->registerAccount(form, {});
    EXPECT_FALSE(user.isGuest);
    // One dropped request from restore, one from the failed registration and one that succeeded.
    EXPECT_EQ(count(registerGuestPath), 3U);
}

TEST_F(SignInTest, RegistersNobodyWithoutAnAccount) {
    try {
        static_cast<void>(session->registerAccount({"a", "a@example.com", "p", "A", "GB"}, {}));
        FAIL();
    } catch (const APIError& error) {
        EXPECT_EQ(error, APIError::notSignedIn());
    }
    // The error comes from the session itself, before anything reaches the service.
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(SignInTest, SignsOutToANewRegisteredGuest) {
    auto user = signedInUser();
    // Kept as a copy, because signing out replaces the account.
    const Account before = *user->account();
    const Account guest = user->signOut({});
    EXPECT_TRUE(guest.isGuest);
    EXPECT_TRUE(guest.isOnServer);
    EXPECT_NE(guest.userId, before.userId);
    // Both ids of the guest are new. They come neither from the user who left nor from the id that
    // restore would have been given.
    EXPECT_NE(guest.userId, localUserId);
    EXPECT_NE(guest.deviceId, before.deviceId);
    EXPECT_EQ(AccessToken::parse(credentials.stored()->accessToken)->deviceId, guest.deviceId);
}

TEST_F(SignInTest, SignsOutToALocalGuestOfflineAndLendsItNoOldToken) {
    auto user = signedInUser();
    const auto old = credentials.stored();
    // The store keeps the user's credentials through the sign-out, and the dropped connection
    // leaves the new guest without any of its own. An unexpired token of the wrong account is then
    // the one lying in the store.
    credentials.keepOnRemove();
    service.script(registerGuestPath, Fault::droppedConnection());
    const Account guest = user->signOut({});
    EXPECT_FALSE(guest.isOnServer);
    EXPECT_EQ(credentials.stored(), old) << "the test store could not delete the old credentials";

    // The connection works again, so asking for a token registers the guest first. The device id
    // shows whose token it is, and merely checking the expiry would have returned the old one.
    const auto token = user->validAccessToken({});
    EXPECT_NE(token, old->accessToken);
    EXPECT_EQ(AccessToken::parse(token)->deviceId, guest.deviceId);
    EXPECT_TRUE(user->account()->isOnServer);
}

TEST_F(SignInTest, ResetsAPasswordWithoutTouchingTheSession) {
    auto user = signedInUser();
    const auto account = user->account();
    const auto stored = credentials.stored();
    user->requestPasswordReset("ada@example.com", {});
    const auto code = service.resetCode("ada@example.com");
    ASSERT_TRUE(code.has_value());
    // A wrong code does not use up the right one, which still works on the next line.
    EXPECT_THROW(user->resetPassword("ada@example.com", "000000", "new horse", {}), APIError);
    user->resetPassword("ada@example.com", *code, "new horse", {});
    for (const auto& request : service.requests()) {
        if (request.path.starts_with("api/v2/auth/password")) {
            // A user is signed in, yet the reset requests must not carry that user's token.
            EXPECT_EQ(request.header("Authorization"), std::nullopt);
        }
    }
    EXPECT_EQ(user->account(), account);
    EXPECT_EQ(credentials.stored(), stored);
    // Stands at the end, because a login replaces the credentials compared above.
    EXPECT_NO_THROW(static_cast<void>(user->login("ada@example.com", "new horse", {})));
}

TEST_F(SignInTest, PutsNoSecretIntoAnErrorText) {
    const Account guest = session->restore(localUserId, {});
    std::vector<std::string> texts;
    // A call that does not throw adds no text, so the count of three below proves that each call
    // failed.
    const auto collect = [&](auto&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            texts.emplace_back(error.what());
        }
    };
    collect([&] { static_cast<void>(session->login("nobody@example.com", "hunter2", {})); });
    // With writes refused, the refresh gets new tokens but cannot keep them, so its error arises
    // while secrets are in hand.
    credentials.failSaves();
    collect([&] { session->refresh({}); });
    credentials.makeUnreachable();
    collect([&] { static_cast<void>(session->validAccessToken({})); });
    ASSERT_EQ(texts.size(), 3U);
    for (const auto& text : texts) {
        EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
        EXPECT_EQ(text.find(guest.deviceId), std::string::npos) << text;
        // Base64 text of JSON that opens with a brace, a quote and a letter starts with eyJ, so
        // this finds an access token in the message.
        EXPECT_EQ(text.find("eyJ"), std::string::npos) << text;
    }
}

} // namespace
} // namespace keystrel
