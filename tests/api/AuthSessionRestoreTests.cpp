/*
 * Follows a guest account from its first launch through restarts, token renewal and storage
 * failures. `restore` yields an account from the account store, the credentials or a new
 * registration, and `validAccessToken` then hands out the stored token or obtains another. Tests
 * imitate a restart by making a second session over the same `accounts` and `credentials`, which
 * outlive each session. Request counts on the fake service tell a renewal by sign-in from a new
 * registration.
 */
#include "ServiceTestSupport.h"
#include "api/client/AsciiText.h"

#include <cctype>
#include <cstdlib>
#include <regex>

namespace keystrel {
namespace {

using namespace testing;

// The cast to unsigned char is needed because `std::toupper` has undefined behaviour for negative
// values other than EOF.
std::string upperCased(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

class AuthSessionRestoreTest : public SessionFixture {
protected:
    // Restores a first launch, so that the service knows the guest.
    Account registeredGuest(AuthSession& session) { return session.restore(localUserId, {}); }

    // Replaces the stored access token with one for the account's device expiring at `expires`.
    void storeToken(const Account& account, std::optional<Date> expires) {
        // Starts from the stored credentials so that the refresh token and its expiry stay as they
        // were; the substitute serves tests that have nothing stored yet.
        auto stored =
            credentials.stored().value_or(Credentials{"", "refresh", clock.now() + std::chrono::days(30)});
        stored.accessToken = testToken(account.deviceId, expires);
        credentials.put(stored);
    }
};

TEST_F(AuthSessionRestoreTest, RegistersANewGuestAtTheFirstLaunch) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    auto session = makeSession();
    const Account guest = session->restore(localUserId, {});
    ::unsetenv("TZ");
    ::tzset();

    EXPECT_EQ(guest.userId, localUserId);
    EXPECT_TRUE(guest.isGuest);
    EXPECT_TRUE(guest.isOnServer);
    EXPECT_FALSE(guest.needsSignIn);
    // The device id must be a lower-case UUID whose third group starts with 4, the mark of a
    // random one. It differs on each run, so the expectations below derive from it rather than
    // from a constant.
    EXPECT_TRUE(std::regex_match(guest.deviceId,
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << guest.deviceId;
    // The name ends with the first eight characters of the device id: an id starting 1a2b3c4d-
    // gives a name ending in -1a2b3c4d.
    EXPECT_EQ(guest.username, "guest-240305140709-" + guest.deviceId.substr(0, 8));
    EXPECT_EQ(guest.email, guest.username + "@guests.example");
    EXPECT_EQ(guest.displayName, "Ada's PC");
    EXPECT_EQ(guest.country, "GB");
    EXPECT_EQ(accounts.load(), guest);
    EXPECT_EQ(session->account(), guest);
    ASSERT_TRUE(credentials.stored().has_value());

    const auto registrations = service.requests(registerGuestPath);
    ASSERT_EQ(registrations.size(), 1U);
    const auto body = nlohmann::json::parse(registrations[0].body);
    EXPECT_EQ(body.at("userId"), "2c3d4e5f-6a7b-4c8d-9e0f-112233445566");
    // The service is given the full e-mail address as `username`, not the shorter name kept in the
    // account.
    EXPECT_EQ(body.at("username"), guest.email);
    EXPECT_EQ(body.at("deviceId"), guest.deviceId);
    EXPECT_EQ(service.knowsGuest(guest.email), true);
}

TEST_F(AuthSessionRestoreTest, RegistersNobodyAfterARestart) {
    const Account first = registeredGuest(*makeSession());
    auto restarted = makeSession();
    // A new session already knows the saved account before `restore` is called.
    EXPECT_EQ(restarted->account(), first);
    EXPECT_EQ(restarted->restore(localUserId, {}), first);
    // The single request is the first launch's registration, so the restart sent nothing at all.
    EXPECT_EQ(service.requests().size(), 1U);
}

TEST_F(AuthSessionRestoreTest, TakesTheAccountBackFromItsCredentialsWhenTheStoredAccountIsGone) {
    const Account first = registeredGuest(*makeSession());
    // The settings that held the account were set aside; the credentials were kept elsewhere.
    accounts.remove();
    auto restarted = makeSession();
    // Confirms that the account is really gone before the restore, so that the credentials are
    // what brings it back.
    ASSERT_EQ(restarted->account(), std::nullopt);
    const Account restored = restarted->restore(localUserId, {});
    EXPECT_EQ(restored.userId, first.userId);
    EXPECT_EQ(restored.email, first.email);
    EXPECT_EQ(restored.deviceId, first.deviceId);
    EXPECT_TRUE(restored.isGuest);
    EXPECT_TRUE(restored.isOnServer);
    EXPECT_EQ(accounts.load(), restored);
    // Counts registrations only: a second one would have made a new guest and lost the first.
    EXPECT_EQ(service.requests(registerGuestPath).size(), 1U);
}

TEST_F(AuthSessionRestoreTest, KeepsALocalGuestWhileTheServiceCannotBeReachedAndRegistersItLater) {
    // The connection drops during the registration. `restore` must still return a usable local
    // account rather than throw, so that a first launch works offline.
    service.script(registerGuestPath, Fault::droppedConnection());
    auto session = makeSession();
    const Account local = session->restore(localUserId, {});
    EXPECT_TRUE(local.isGuest);
    EXPECT_FALSE(local.isOnServer);
    EXPECT_EQ(accounts.load(), local);
    EXPECT_EQ(credentials.stored(), std::nullopt);

    // Asking for a token is what triggers the overdue registration. The device id made offline is
    // kept, so the guest on the server is the one already saved locally.
    EXPECT_FALSE(session->validAccessToken({}).empty());
    EXPECT_TRUE(session->account()->isOnServer);
    EXPECT_EQ(session->account()->deviceId, local.deviceId);
}

TEST_F(AuthSessionRestoreTest, OpensNoConnectionWithoutAService) {
    // A session without a service still creates and saves a local guest.
    auto session = makeSession(std::nullopt);
    EXPECT_FALSE(session->isServiceConfigured());
    const Account local = session->restore(localUserId, {});
    EXPECT_FALSE(local.isOnServer);
    EXPECT_EQ(accounts.load(), local);
    try {
        session->authorizedSend(APIClient::Method::get, echoPath, std::nullopt, {});
        FAIL() << "a call went through without a service";
    } catch (const APIError& error) {
        // The call fails the same way as one without a network, and as a quiet error.
        EXPECT_EQ(error, APIError::offline());
        EXPECT_TRUE(error.isQuiet());
    }
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(AuthSessionRestoreTest, UsesATokenUntilLessThanTheMarginIsLeft) {
    auto session = makeSession();
    const Account guest = registeredGuest(*session);
    // The margin is 300 seconds and its edge belongs to the usable side: with exactly 300 left the
    // token is handed out unchanged, with 299 left it is renewed.
    storeToken(guest, clock.now() + std::chrono::seconds(300));
    const auto fresh = credentials.stored()->accessToken;
    EXPECT_EQ(session->validAccessToken({}), fresh);
    EXPECT_EQ(count(loginPath), 0U);

    storeToken(guest, clock.now() + std::chrono::seconds(299));
    const auto expiring = credentials.stored()->accessToken;
    EXPECT_NE(session->validAccessToken({}), expiring);
    EXPECT_EQ(count(loginPath), 1U);

    // A token whose expiry cannot be known is treated as expired, whether it lacks the claim or
    // cannot be read at all. Each of the two costs one sign-in, which brings the total from 1 to
    // 3.
    for (const auto& unusable : {testToken(guest.deviceId, std::nullopt), std::string("not.a.token")}) {
        auto stored = *credentials.stored();
        stored.accessToken = unusable;
        credentials.put(stored);
        EXPECT_NE(session->validAccessToken({}), unusable);
    }
    EXPECT_EQ(count(loginPath), 3U);
    EXPECT_EQ(count(refreshPath), 0U) << "a guest is renewed by signing in, never by its refresh token";
    const auto login = nlohmann::json::parse(service.requests(loginPath).back().body);
    // The device id doubles as the guest's password, so it has to survive restarts and renewals
    // unchanged for the guest to sign in again.
    EXPECT_EQ(login, (nlohmann::json{{"email", guest.email}, {"password", guest.deviceId}}));
}

TEST_F(AuthSessionRestoreTest, NeverUsesATokenOfAnotherDevice) {
    auto session = makeSession();
    const Account guest = registeredGuest(*session);
    auto stored = *credentials.stored();
    // Valid for another hour, so the foreign device id is the only reason left to renew it.
    stored.accessToken = testToken("another-device", clock.now() + std::chrono::hours(1));
    credentials.put(stored);
    EXPECT_EQ(session->restore(localUserId, {}), guest);
    EXPECT_EQ(count(loginPath), 1U);
    EXPECT_NE(credentials.stored()->accessToken, stored.accessToken);

    // Neither a token that names no device nor one that names this device in upper case is another device's.
    for (const auto& deviceId : {std::optional<std::string>(), std::optional(upperCased(guest.deviceId))}) {
        stored.accessToken = testToken(deviceId, clock.now() + std::chrono::hours(1));
        credentials.put(stored);
        EXPECT_EQ(session->validAccessToken({}), stored.accessToken);
    }
    // Still the one sign-in caused by the foreign token; both later tokens were used as they
    // stood.
    EXPECT_EQ(count(loginPath), 1U);
}

TEST_F(AuthSessionRestoreTest, RegistersAGuestAgainOnlyWhenTheServiceSaysItDoesNotKnowIt) {
    struct Case {
        const char* label;
        Fault signIn;
        std::optional<APIError> failure;
    };
    // Only a 404 that carries the service's own message proves that the guest is unknown. A bare
    // 404 could come from something else and is reported as an invalid answer. An empty `failure`
    // means that the refresh must succeed, here by registering the guest again.
    const std::vector<Case> cases{
        {"404 with a message", Fault::answer(404, R"({"errorMessage": "Unknown."})"), std::nullopt},
        {"404 without a message", Fault::answer(404), APIError::invalidResponse(404)},
        {"400 with a message", Fault::answer(400, R"({"errorMessage": "Locked."})"),
         APIError::server(400, "Locked.", {})},
        {"401", Fault::answer(401), APIError::unauthorized()},
        {"500 with a message", Fault::answer(500, R"({"errorMessage": "Busy."})"),
         APIError::server(500, "Busy.", {})},
    };
    auto session = makeSession();
    const Account guest = registeredGuest(*session);
    for (const auto& given : cases) {
        SCOPED_TRACE(given.label);
        // Taken anew for each case, because the first launch and the first case have already added
        // registrations.
        const auto registrations = count(registerGuestPath);
        service.script(loginPath, given.signIn);
        std::optional<APIError> failure;
        try {
            session->refresh({});
        } catch (const APIError& error) {
            failure = error;
        }
        EXPECT_EQ(failure, given.failure);
        EXPECT_EQ(count(registerGuestPath), registrations + (given.failure ? 0 : 1));
        // A failed renewal must not sign a guest out, since the guest has no other way back to its
        // data.
        EXPECT_EQ(session->account(), guest) << "a guest keeps its account whatever its renewal meets";
    }
    // The latest registration is the one from the first case. It repeats the known ids, so the
    // service gets the same guest back rather than a second one.
    const auto again = nlohmann::json::parse(service.requests(registerGuestPath).back().body);
    EXPECT_EQ(again.at("userId"), asciiLowerCased(guest.userId.text()));
    EXPECT_EQ(again.at("deviceId"), guest.deviceId);
}

TEST_F(AuthSessionRestoreTest, TakesAProfilePictureFromAGuestAnswerOnlyWhenItHasOne) {
    auto session = makeSession();
    static_cast<void>(registeredGuest(*session));
    // Scripts the next sign-in, which is how a guest's refresh reaches the service, and returns
    // the picture the account holds afterwards.
    const auto answerWith = [&](const nlohmann::json& picture) {
        nlohmann::json data{
            {"token", testToken(session->account()->deviceId, clock.now() + std::chrono::hours(1))},
            {"refreshToken", "r"},
            {"refreshTokenExpires", "2030-01-01T00:00:00Z"}};
        // Leaves the key out entirely for a null argument, so the second call tests an absent
        // picture.
        if (!picture.is_null()) {
            data["profilePicture"] = picture;
        }
        service.script(loginPath, Fault::answer(200, nlohmann::json{{"data", data}}.dump()));
        session->refresh({});
        return session->account()->profilePicture;
    };
    EXPECT_EQ(answerWith("https://cdn.example/p.png"), "https://cdn.example/p.png");
    // An answer without a picture says nothing about it, so the earlier one stays in the session
    // and in the saved account.
    EXPECT_EQ(answerWith(nullptr), "https://cdn.example/p.png");
    EXPECT_EQ(accounts.load()->profilePicture, "https://cdn.example/p.png");
}

TEST_F(AuthSessionRestoreTest, LeavesEverythingAsItWasWhileTheKeyringIsUnreachable) {
    const Account guest = registeredGuest(*makeSession());
    const auto stored = credentials.stored();
    // Comes after the registration, so the stored credentials exist but cannot be read. Reading
    // that as "none stored" would lead to a needless sign-in or registration.
    credentials.makeUnreachable();
    auto session = makeSession();
    // The saved account is enough for `restore`; the error surfaces only when a token is needed.
    EXPECT_EQ(session->restore(localUserId, {}), guest);
    EXPECT_THROW(static_cast<void>(session->validAccessToken({})), CredentialStoreError);
    // The one request is the registration made before the keyring became unreachable.
    EXPECT_EQ(service.requests().size(), 1U) << "no sign-in or registration on an unreadable keyring";
    EXPECT_EQ(credentials.removals(), 0);
    EXPECT_EQ(credentials.stored(), stored);
    EXPECT_EQ(accounts.load(), guest);
}

TEST_F(AuthSessionRestoreTest, KeepsTheRegisteredGuestWhenItsCredentialsCannotBeSaved) {
    // Fails the saves from the start, so the registration succeeds on the service while its tokens
    // cannot be kept.
    credentials.failSaves();
    auto session = makeSession();
    const Account guest = session->restore(localUserId, {});
    EXPECT_TRUE(guest.isOnServer);
    // The account is saved even so, and its `isOnServer` mark is what later prevents a second
    // registration.
    EXPECT_EQ(accounts.load(), guest);
    // With no token kept, the session signs in, fails to save the new credentials as well and
    // reports that to the caller.
    EXPECT_THROW(static_cast<void>(session->validAccessToken({})), CredentialStoreError);
    EXPECT_EQ(count(loginPath), 1U) << "the known guest signs in again rather than registering twice";
    EXPECT_EQ(count(registerGuestPath), 1U);
}

} // namespace
} // namespace keystrel
