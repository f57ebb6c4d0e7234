/*
 * Checks a switch whose value is kept by the account service. The toggle looks up an account flag
 * by name, shows the requested value while a change is on its way and the account's own value
 * otherwise. It is locked while a change is pending or when the account cannot be changed, and
 * change() does nothing then. Tests script the answers by path, hold one back where the state in
 * between matters, and run the event loop until it lands.
 */
#include "account/session/AccountTestSupport.h"
#include "app/settings/rows/ServerToggle.h"

namespace keystrel {
namespace {

using namespace testing;

// Changes of showsDetails go to this path and those of sendsUpdates to the next; requests are
// counted by path.
constexpr auto visibilityPath = "api/v1/usersprofile/leaderboard/profile/visibility";
constexpr auto digestPath = "api/v1/usersprofile/statistical-digest";

class ServerToggleTest : public AccountFixture {
protected:
    std::unique_ptr<ServerToggle> toggle(const char* flag) {
        // Held by pointer so that a test can destroy the row in the middle of a request.
        auto made = std::make_unique<ServerToggle>();
        made->setAccount(&model());
        made->setFlag(QString::fromLatin1(flag));
        made->setOfflineProblem(QStringLiteral("Internet required to change visibility settings"));
        return made;
    }
};

TEST_F(ServerToggleTest, IsLockedWithoutAnAccountOnTheServiceAndShowsTheAccountsFlags) {
    auto details = toggle("showsDetails");
    EXPECT_TRUE(details->isLocked()) << "no account";
    EXPECT_TRUE(details->shownValue());

    // Neither account can be changed: one is a guest not on the service, the other's session has
    // ended. Each has a different flag off, so a toggle that showed only the default would be
    // caught.
    Account localGuest = testUser();
    localGuest.isGuest = true;
    localGuest.isOnServer = false;
    localGuest.showsDetails = false;
    Account ended = testUser();
    ended.needsSignIn = true;
    ended.sendsUpdates = false;
    for (const Account& account : {localGuest, ended}) {
        model().setAccount(account);
        // Made anew for each account, while details stays attached through both changes, so both
        // orders are covered.
        auto updates = toggle("sendsUpdates");
        EXPECT_TRUE(details->isLocked());
        EXPECT_TRUE(updates->isLocked());
        // A flag that the account leaves unset is shown as on.
        EXPECT_EQ(details->shownValue(), account.showsDetails.value_or(true));
        EXPECT_EQ(updates->shownValue(), account.sendsUpdates.value_or(true));
        // Asks for the opposite of the shown value, so only the lock can be what stops the
        // request.
        details->change(!details->shownValue());
        EXPECT_FALSE(details->isPending());
    }
    EXPECT_EQ(count(visibilityPath), 0U);
}

TEST_F(ServerToggleTest, ShowsTheRequestedValueWhileItsOnItsWayAndSendsOneFlipOnce) {
    startAndWait();
    auto details = toggle("showsDetails");
    ASSERT_FALSE(details->isLocked());
    // Keeps the answer back until releaseHeld(), so the checks in between see a pending change.
    service.script(visibilityPath, Fault::hold());
    details->change(false);
    EXPECT_TRUE(details->isPending());
    EXPECT_FALSE(details->shownValue());
    EXPECT_TRUE(details->isLocked());
    // Both calls meet the lock and are dropped, not queued: one request is counted and the value
    // ends as false.
    details->change(true);
    details->change(false);
    ASSERT_TRUE(runEventsUntil([&] { return count(visibilityPath) == 1; }));
    service.releaseHeld();
    ASSERT_TRUE(runEventsUntil([&] { return !details->isPending(); }));
    EXPECT_EQ(count(visibilityPath), 1U);
    EXPECT_FALSE(details->shownValue());
    EXPECT_FALSE(model().showsDetails());
    EXPECT_TRUE(details->problem().isEmpty());
}

TEST_F(ServerToggleTest, AFailureShowsItsTextUntilTheNextFlipAndFallsBackToTheAccountsFlag) {
    startAndWait();
    auto updates = toggle("sendsUpdates");
    updates->setOfflineProblem(QStringLiteral("Internet required to change send me statistical settings"));
    service.script(digestPath, Fault::droppedConnection());
    updates->change(false);
    ASSERT_TRUE(runEventsUntil([&] { return !updates->isPending(); }));
    EXPECT_EQ(updates->problem(), "Internet required to change send me statistical settings");
    // The account's flag was not changed, so the switch returns to on once the request has failed.
    EXPECT_TRUE(updates->shownValue());
    EXPECT_TRUE(model().sendsUpdates());

    service.script(digestPath, Fault::answer(400, R"({"errorMessage": "Updates are paused for now."})"));
    updates->change(false);
    EXPECT_TRUE(updates->problem().isEmpty()) << "cleared as the next change starts";
    ASSERT_TRUE(runEventsUntil([&] { return !updates->isPending(); }));
    EXPECT_EQ(updates->problem(), "Updates are paused for now.");
}

TEST_F(ServerToggleTest, AChangeStillLandsWhenTheRowIsGoneBeforeTheAnswer) {
    startAndWait();
    auto details = toggle("showsDetails");
    service.script(visibilityPath, Fault::hold());
    details->change(false);
    ASSERT_TRUE(runEventsUntil([&] { return count(visibilityPath) == 1; }));
    // The row goes while its request is still held. The change must not depend on it, and the
    // model's flag has to turn off all the same.
    details.reset();
    service.releaseHeld();
    ASSERT_TRUE(runEventsUntil([&] { return !model().showsDetails(); }));
}

} // namespace
} // namespace keystrel
