/*
 * Checks how AuthSession shares one token renewal between threads. The tests make a renewal
 * necessary, by moving the clock on or by answering 401, and hold it at the service. Meanwhile
 * other callers join, leave, sign in or sign out, and then the renewal is released. The number of
 * requests on the login path shows how many renewals ran, and the stored credentials show whose
 * token won. The order matters throughout: wait for the held request first, then act, then
 * release.
 */
#include "ServiceTestSupport.h"
#include "api/auth/AccessToken.h"
#include "core/Cancelled.h"

#include <future>
#include <set>
#include <thread>

namespace keystrel {
namespace {

using namespace testing;
using Method = APIClient::Method;

class RenewalConcurrencyTest : public SessionFixture {
protected:
    // The session declared below is already built here, since member initializers run before the
    // constructor's body. Restoring gives each test an account and a usable token without a
    // request on the login path.
    RenewalConcurrencyTest() { static_cast<void>(session->restore(localUserId, {})); }

    // The waiters call in well within this; the held renewal cannot end before it is released.
    static void letWaitersJoin() { std::this_thread::sleep_for(std::chrono::milliseconds(200)); }

    std::unique_ptr<AuthSession> session = makeSession();
};

TEST_F(RenewalConcurrencyTest, RenewsOnceForEveryCallerThatNeedsATokenAtTheSameTime) {
    // Two hours are more than the token lasts, so the next caller has to renew it.
    clock.advance(std::chrono::hours(2));
    service.script(loginPath, Fault::hold());
    std::vector<std::future<std::string>> tokens;
    for (int i = 0; i < 8; ++i) {
        tokens.push_back(std::async(std::launch::async, [&] { return session->validAccessToken({}); }));
    }
    // The request shows that one renewal has begun, not that all eight callers have arrived; the
    // pause after it gives the rest time to join.
    ASSERT_TRUE(service.waitForRequests(loginPath, 1));
    letWaitersJoin();
    service.releaseHeld();
    // A set folds equal tokens into one, so a single entry means that all eight callers got the
    // same token.
    std::set<std::string> received;
    for (auto& token : tokens) {
        received.insert(token.get());
    }
    ASSERT_TRUE(credentials.stored().has_value());
    EXPECT_EQ(received, std::set<std::string>{credentials.stored()->accessToken});
    EXPECT_EQ(count(loginPath), 1U);
}

TEST_F(RenewalConcurrencyTest, ServesTwoUnauthorizedCallsWithOneForcedRenewal) {
    // One 401 for each call. The clock stands still, so it is the refusal and not the token's age
    // that forces the renewal.
    service.script(echoPath, Fault::answer(401));
    service.script(echoPath, Fault::answer(401));
    service.script(loginPath, Fault::hold());
    const auto call = [&] {
        return session->authorizedSend(
            Method::get, echoPath, {}, std::nullopt,
            [](const nlohmann::json& data) { return data.at("email").get<std::string>(); }, {});
    };
    auto first = std::async(std::launch::async, call);
    auto second = std::async(std::launch::async, call);
    ASSERT_TRUE(service.waitForRequests(loginPath, 1));
    // Both calls must have been refused before the release. A call that came later would start
    // with the new token and its 401 would force a second renewal.
    ASSERT_TRUE(service.waitForRequests(echoPath, 2));
    letWaitersJoin();
    service.releaseHeld();
    const auto emails = std::set{first.get(), second.get()};
    EXPECT_EQ(emails, std::set{session->account()->email});
    EXPECT_EQ(count(loginPath), 1U);
    // Two refused requests and two repeated with the new token.
    EXPECT_EQ(count(echoPath), 4U);
}

TEST_F(RenewalConcurrencyTest, LetsAWaiterLeaveWithoutStoppingTheRenewal) {
    clock.advance(std::chrono::hours(2));
    service.script(loginPath, Fault::hold());
    std::stop_source leaving;
    auto waiter =
        std::async(std::launch::async, [&] { return session->validAccessToken(leaving.get_token()); });
    ASSERT_TRUE(service.waitForRequests(loginPath, 1));
    leaving.request_stop();
    // The renewal is still held, so a waiter that is done within the second can have ended just
    // through its own stop.
    ASSERT_EQ(waiter.wait_for(std::chrono::seconds(1)), std::future_status::ready);
    EXPECT_THROW(waiter.get(), Cancelled);

    // This caller arrives after the first has left and is served by the same renewal, so the login
    // count stays at one.
    auto staying = std::async(std::launch::async, [&] { return session->validAccessToken({}); });
    letWaitersJoin();
    service.releaseHeld();
    const auto token = staying.get();
    EXPECT_EQ(token, credentials.stored()->accessToken);
    EXPECT_EQ(count(loginPath), 1U);
    // The renewed token is still good, so it is handed out without another request.
    EXPECT_EQ(session->validAccessToken({}), credentials.stored()->accessToken);
    EXPECT_EQ(count(loginPath), 1U);
}

TEST_F(RenewalConcurrencyTest, StartsANewRenewalAfterAFailedOne) {
    clock.advance(std::chrono::hours(2));
    service.script(loginPath, Fault::droppedConnection());
    EXPECT_THROW(static_cast<void>(session->validAccessToken({})), APIError);
    // The failure goes to the caller that met it and is not kept: the next call sends a second
    // request and succeeds.
    EXPECT_NO_THROW(static_cast<void>(session->validAccessToken({})));
    EXPECT_EQ(count(loginPath), 2U);
}

TEST_F(RenewalConcurrencyTest, StoresNothingFromARenewalThatASignInOvertook) {
    const Account guest = *session->account();
    clock.advance(std::chrono::hours(2));
    service.addUser("ada@example.com", "correct horse");
    service.script(loginPath, Fault::hold());
    auto waiter = std::async(std::launch::async, [&] { return session->validAccessToken({}); });
    ASSERT_TRUE(service.waitForRequests(loginPath, 1));

    // The sign-in completes while the guest's renewal is held, so the guest's answer arrives after
    // the new credentials are stored. It must not overwrite them.
    const Account user = session->login("ada@example.com", "correct horse", {});
    const auto signedIn = credentials.stored();
    service.releaseHeld();

    EXPECT_EQ(waiter.get(), signedIn->accessToken) << "the waiter reads the new account's token";
    EXPECT_EQ(session->account(), user);
    EXPECT_EQ(accounts.load(), user);
    EXPECT_EQ(credentials.stored(), signedIn);
    EXPECT_NE(user.userId, guest.userId);
}

TEST_F(RenewalConcurrencyTest, RegistersTheNewGuestWhenASignOutOvertookARenewal) {
    const Account old = *session->account();
    clock.advance(std::chrono::hours(2));
    service.script(loginPath, Fault::hold());
    auto waiter = std::async(std::launch::async, [&] { return session->validAccessToken({}); });
    ASSERT_TRUE(service.waitForRequests(loginPath, 1));
    // Runs on its own thread so that the test can go on to release the renewal, whether or not the
    // sign-out waits for it.
    auto signingOut = std::async(std::launch::async, [&] { return session->signOut({}); });
    letWaitersJoin();
    service.releaseHeld();

    const Account fresh = signingOut.get();
    EXPECT_NE(fresh.deviceId, old.deviceId);
    EXPECT_TRUE(fresh.isOnServer);
    const auto token = waiter.get();
    EXPECT_EQ(token, credentials.stored()->accessToken);
    // Comparing with the stored token is not enough, as that could still belong to the old guest.
    // The device id inside the token ties it to the new one.
    EXPECT_EQ(AccessToken::parse(credentials.stored()->accessToken)->deviceId, fresh.deviceId);
}

} // namespace
} // namespace keystrel
