/*
 * Drives an account model through start, sign-in, sign-out, profile changes and sync against the
 * fake service, and reads the result from its state name, its signals and callbacks, the recorded
 * requests and the queued telemetry. The model is built at the first model() call, so an account
 * or a scripted answer that must be there from the start has to be set before it. Most operations
 * end in a completion that arrives through the event loop, which is why the tests run events until
 * a flag is set. Where a test checks the flag at once instead, the immediate answer is part of
 * what it proves. The last tests use a second model whose session has no service.
 */
#include "AccountTestSupport.h"

#include <future>

namespace keystrel {
namespace {

using namespace testing;

class AccountModelTest : public AccountFixture {};

TEST_F(AccountModelTest, TellsObserversOfAChangeOnlyButSetsTheTelemetryUserEveryTime) {
    QSignalSpy changes(&model(), &AccountModel::accountChanged);
    EXPECT_EQ(model().account(), std::nullopt);
    EXPECT_EQ(model().displayName(), "Guest");
    EXPECT_FALSE(model().accountRecord().isValid);
    // The event itself does not matter: it goes into the queue with the user set at that moment,
    // and userOfEvent reads the user back from its tags.
    telemetry->track(TelemetryEnvelope::EventKind{"Before", {}});
    EXPECT_EQ(userOfEvent("Before"), "2c3d4e5f-6a7b-4c8d-9e0f-112233445566")
        << "the local user without an account";

    Account user = testUser();
    model().setAccount(user);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model().accountRecord().email, "ada@example.com");
    // Somebody else set the telemetry user meanwhile; an equal account sets it back without a word.
    telemetry->setUser("someone-else", {});
    model().setAccount(user);
    EXPECT_EQ(changes.count(), 1);
    telemetry->track(TelemetryEnvelope::EventKind{"After", {}});
    EXPECT_EQ(userOfEvent("After"), "6f9619ff-8b86-d011-b42d-00c04fc964ff");
}

TEST_F(AccountModelTest, StartsTheSessionOnceEvenWhileTheFirstStartWaits) {
    // Holding the guest registration keeps the first start unfinished, so that the second call
    // below falls into the middle of it.
    service.script(registerGuestPath, Fault::hold());
    QSignalSpy started(&model(), &AccountModel::isStartedChanged);
    bool restored = false;
    model().start([&] { restored = true; });
    EXPECT_TRUE(model().isStarted()) << "set before anything is awaited";
    // The completion of a repeated start is dropped, not queued behind the first one: it would
    // fail the test if it ran.
    model().start([] { ADD_FAILURE() << "a second start restored again"; });
    ASSERT_TRUE(service.waitForRequests(registerGuestPath, 1));
    service.releaseHeld();
    ASSERT_TRUE(runEventsUntil([&] { return restored; }));
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(count(registerGuestPath), 1U);
    ASSERT_TRUE(model().account().has_value());
    // The registered guest keeps the id that the model was given when it was built.
    EXPECT_EQ(model().account()->userId, localUserId);
    EXPECT_EQ(model().stateName(), "guest");
}

TEST_F(AccountModelTest, SignsInAndOutWithTheirEventsAndTellsTheShell) {
    startAndWait();
    service.addUser("ada@example.com", "correct horse");
    int changes = 0;
    model().onAccountChanged = [&] { ++changes; };

    Outcome refused;
    // A refused sign-in reports its error through the completion and leaves the guest in place, so
    // onAccountChanged must stay silent.
    model().signIn("ada@example.com", "wrong", refused.completion());
    await(refused);
    EXPECT_TRUE(refused.error);
    EXPECT_TRUE(model().account()->isGuest);
    EXPECT_EQ(changes, 0);

    // Taken before the sign-in, which replaces the account. Lower case is the form the telemetry
    // user has in the queued events, so the ids can be compared with it.
    const std::string guestId = lowerCaseText(model().account()->userId);
    Outcome signedIn;
    model().signIn("ada@example.com", "correct horse", signedIn.completion());
    await(signedIn);
    EXPECT_FALSE(signedIn.error);
    EXPECT_EQ(model().stateName(), "signedIn");
    EXPECT_EQ(changes, 1);
    const std::string userId = lowerCaseText(model().account()->userId);

    bool signedOut = false;
    model().signOut([&] { signedOut = true; });
    ASSERT_TRUE(runEventsUntil([&] { return signedOut; }));
    EXPECT_EQ(model().stateName(), "guest");
    // One change for the sign-in and one for the sign-out: going from the user back to a guest
    // counts as a single change.
    EXPECT_EQ(changes, 2);
    // Sent while the user was still the telemetry user.
    EXPECT_EQ(userOfEvent("UserLoggedOut"), userId);
    // Without this the check above could pass even if the event had been sent under the guest,
    // should both have the same id.
    EXPECT_NE(userId, guestId);
    const auto names = eventNames();
    EXPECT_EQ(std::ranges::count(names, "UserLoggedIn"), 1);
    EXPECT_EQ(std::ranges::count(names, "UserLoggedOut"), 1);
}

// Signing out waits for the push under the leaving account, and tells what of it still waits here.
TEST_F(AccountModelTest, SignsOutAfterThePushOfTheLeavingAccountAndTellsWhatStillWaits) {
    startAndWait();
    service.addUser("ada@example.com", "correct horse");
    Outcome signedIn;
    model().signIn("ada@example.com", "correct horse", signedIn.completion());
    await(signedIn);
    const Uuid ada = model().account()->userId;
    std::optional<Uuid> pushedFor;
    std::function<void(int64_t)> finishPush;
    // The hook keeps the continuation instead of calling it, so the test decides when the push
    // ends. The number handed to the continuation is how many changes still wait on this computer.
    model().pushBeforeSignOut = [&](const Uuid& leaving, std::function<void(int64_t)> then) {
        pushedFor = leaving;
        finishPush = std::move(then);
    };
    QStringList notices;
    model().onChangesLeftWaiting = [&](const QString& title, const QString& message) {
        notices << title << message;
    };

    bool signedOut = false;
    model().signOut([&] { signedOut = true; });
    // Read without running events: signOut calls the hook before it returns, and goes no further
    // until the continuation is called.
    EXPECT_EQ(pushedFor, ada);
    EXPECT_EQ(model().stateName(), "signedIn") << "the push runs under the account that leaves";
    finishPush(3);
    ASSERT_TRUE(runEventsUntil([&] { return signedOut; }));
    EXPECT_EQ(model().stateName(), "guest");
    // One notice adds two strings, the title at index 0 and the message at index 1. With 3 passed
    // to finishPush, the message starts with "3 change".
    ASSERT_EQ(notices.size(), 2);
    EXPECT_TRUE(notices[1].startsWith("3 change")) << notices[1].toStdString();
    EXPECT_TRUE(notices[1].contains("stay on this computer"));

    // Nothing left waiting: no notice.
    Outcome again;
    model().signIn("ada@example.com", "correct horse", again.completion());
    await(again);
    notices.clear();
    signedOut = false;
    model().signOut([&] { signedOut = true; });
    // The second signOut has called the hook again, so finishPush now holds the new continuation
    // and not the one already used.
    finishPush(0);
    ASSERT_TRUE(runEventsUntil([&] { return signedOut; }));
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(AccountModelTest, FlipsASwitchOnlyWhenItDiffersFromTheAccounts) {
    startAndWait();
    ASSERT_EQ(model().account()->showsDetails, std::nullopt);
    EXPECT_TRUE(model().showsDetails()) << "unset counts as on";
    const char* visibility = "api/v1/usersprofile/leaderboard/profile/visibility";
    // The stored value is unset, which reads as true, so setting true changes nothing. The
    // completion then runs inside the call, and the test needs no await before it looks at the
    // flag.
    Outcome same;
    model().setShowsDetails(true, same.completion());
    EXPECT_TRUE(same.done) << "nothing to send";
    EXPECT_EQ(count(visibility), 0U);
    Outcome flipped;
    // False differs from the effective true, so this one is sent, and the model shows the new
    // value once the completion has run.
    model().setShowsDetails(false, flipped.completion());
    await(flipped);
    EXPECT_EQ(count(visibility), 1U);
    EXPECT_FALSE(model().showsDetails());
}

TEST_F(AccountModelTest, TrimsTheNameOfSpacesAndTabsButKeepsALineBreak) {
    startAndWait();
    Outcome renamed;
    // From the front the space and the tab go. From the back the space and the tab go, and
    // trimming stops at the line break, which leaves "Grace" and the break.
    model().changeDisplayName(" \tGrace\n\t ", renamed.completion());
    await(renamed);
    EXPECT_FALSE(renamed.error);
    // The body is a bare JSON string. In the raw literal the \n is a backslash and an n, the JSON
    // escape, while the next line compares with a real line break.
    EXPECT_EQ(service.requests("api/v1/usersprofile/displayname").back().body, R"("Grace\n")");
    EXPECT_EQ(model().displayName(), "Grace\n");
}

TEST_F(AccountModelTest, KeepsTheAccountWhenTheProfileCannotBeSynced) {
    startAndWait();
    const Account before = *model().account();
    // The scripted answer serves one request, so the second sync below reaches the stored profile
    // without any reset.
    service.script("api/v1/usersprofile", Fault::answer(500, R"({"errorMessage": "Down"})"));
    bool synced = false;
    // The completion runs after a failure too and carries no error, so the unchanged account is
    // what shows that the failed sync did no harm.
    model().syncProfile([&] { synced = true; });
    ASSERT_TRUE(runEventsUntil([&] { return synced; }));
    EXPECT_EQ(model().account(), before);
    profiles.setProfile(model().account()->email, {{"displayName", "Synced Name"}});
    synced = false;
    model().syncProfile([&] { synced = true; });
    ASSERT_TRUE(runEventsUntil([&] { return synced; }));
    EXPECT_EQ(model().displayName(), "Synced Name");
}

// A locked keyring keeps the account and says so, until a call gets through it again; a failure of the
// service says nothing of the keyring.
TEST_F(AccountModelTest, SaysTheKeyringIsLockedUntilACallGetsThroughAgain) {
    startAndWait();
    const Account before = *model().account();
    QSignalSpy lockedChanged(&model(), &AccountModel::isKeyringLockedChanged);
    // An ASSERT inside a lambda returns only from the lambda, so a wait that runs out is recorded
    // but the test goes on.
    const auto syncProfile = [&] {
        bool synced = false;
        model().syncProfile([&] { synced = true; });
        ASSERT_TRUE(runEventsUntil([&] { return synced; }));
    };
    credentials.makeUnreachable();
    syncProfile();
    EXPECT_TRUE(model().isKeyringLocked());
    EXPECT_EQ(model().account(), before);
    // Scripted for the second sync, the first with a reachable keyring. It gets the 500, and the
    // third sync is the one that succeeds and clears the lock.
    service.script("api/v1/usersprofile", Fault::answer(500, R"({"errorMessage": "Down"})"));
    credentials.makeReachable();
    syncProfile();
    EXPECT_TRUE(model().isKeyringLocked()) << "the service's failure told nothing of the keyring";
    syncProfile();
    EXPECT_FALSE(model().isKeyringLocked());
    // One signal for locking and one for unlocking; the sync that failed at the service in between
    // adds none.
    EXPECT_EQ(lockedChanged.count(), 2);
}

// The service refused the refresh token on the way of a call that the model did not make: the session
// ended, and the views must say so.
TEST_F(AccountModelTest, ShowsASessionThatEndedOnTheWayOfAnyCall) {
    service.addUser("ada@example.com", "correct horse");
    startAndWait();
    Outcome signedIn;
    model().signIn("ada@example.com", "correct horse", signedIn.completion());
    await(signedIn);
    // The 401 makes the session try its refresh token, and the 400 scripted for the refresh ends
    // the session. Both answers must be in place before the call.
    service.script("api/v1/Announcements", Fault::answer(401));
    service.script(refreshPath, Fault::answer(400, R"({"errorMessage": "The refresh token is not valid."})"));
    QSignalSpy changes(&model(), &AccountModel::accountChanged);
    // The call goes straight to the session and throws here. The model hears of the end by way of
    // the event loop, so its state has to be waited for.
    EXPECT_ANY_THROW(static_cast<void>(session->fetchAnnouncements({})));
    ASSERT_TRUE(runEventsUntil([&] { return model().stateName() == "sessionEnded"; }));
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(AccountModelTest, AskAnEndedSessionToSignInAgainWhateverStepWasAsked) {
    Account ended = testUser();
    ended.needsSignIn = true;
    // Saved before the first model() call, because the model takes the stored account when it is
    // built.
    accounts.save(ended);
    const auto reentry = model().makeAuthFlow("register");
    EXPECT_EQ(reentry->step(), AuthStep::signIn);
    EXPECT_TRUE(reentry->isReentry());
    EXPECT_EQ(reentry->email(), "ada@example.com");
    EXPECT_EQ(reentry->title(), "Sign In Again");
    EXPECT_EQ(model().stateName(), "sessionEnded");

    // With an account that needs no new sign-in the same request for "register" is honoured.
    model().setAccount(testUser());
    const auto fresh = model().makeAuthFlow("register");
    EXPECT_EQ(fresh->step(), AuthStep::registration);
    EXPECT_FALSE(fresh->isReentry());
    // The account does have an address, but only a re-entry fills it in; a fresh flow starts
    // empty.
    EXPECT_TRUE(fresh->email().isEmpty());
    EXPECT_EQ(fresh->country(), "gb") << "the account's country in lower case";
}

TEST_F(AccountModelTest, ShowsOnlyAPictureThatMayBeFetched) {
    Account user = testUser();
    user.profilePicture = "https://pictures.example/ada.png";
    model().setAccount(user);
    EXPECT_EQ(model().profilePictureURL(), QUrl("https://pictures.example/ada.png"));
    // The account is accepted with this value, but a local file address is held back from the
    // views, which get an empty URL.
    user.profilePicture = "file:///home/ada/.ssh/id_rsa";
    model().setAccount(user);
    EXPECT_TRUE(model().profilePictureURL().isEmpty());
}

// The profile's views draw the user from this one value: the guest without an account, the flag's lower-case
// country code and only a picture that may be fetched.
TEST_F(AccountModelTest, DrawsTheWearerFromTheAccountOrAsTheGuest) {
    // The guest is a valid value to draw, although accountRecord() is not valid when there is no
    // account.
    EXPECT_EQ(model().wearer(),
              (Wearer{.isValid = true, .name = "Guest", .countryCode = {}, .pictureURL = {}}));
    Account user = testUser();
    user.profilePicture = "https://pictures.example/ada.png";
    model().setAccount(user);
    EXPECT_EQ(model().wearer(), (Wearer{.isValid = true,
                                        .name = QString::fromStdString(user.displayName),
                                        .countryCode = "gb",
                                        .pictureURL = QUrl("https://pictures.example/ada.png")}));
    user.profilePicture = "file:///home/ada/.ssh/id_rsa";
    model().setAccount(user);
    EXPECT_TRUE(model().wearer().pictureURL.isEmpty());
}

// Runs the model over a session made without a service. It keeps its own session and model beside
// those of the fixture, so these tests must go through offline(); calling model() would build the
// one with the service.
class AccountWithoutServiceTest : public AccountFixture {
protected:
    AccountModel& offline() {
        if (!model_) {
            session_ = std::shared_ptr<AuthSession>(makeSession(std::nullopt));
            model_ = std::make_unique<AccountModel>(session_, localUserId);
        }
        return *model_;
    }

    // Declared before the model, so that it is destroyed after it.
    std::shared_ptr<AuthSession> session_;
    std::unique_ptr<AccountModel> model_;
};

TEST_F(AccountWithoutServiceTest, KeepsALocalGuestAndSyncsNothing) {
    EXPECT_FALSE(offline().isServiceConfigured());
    bool started = false;
    offline().start([&] { started = true; });
    ASSERT_TRUE(runEventsUntil([&] { return started; }));
    EXPECT_EQ(offline().stateName(), "guest");
    EXPECT_FALSE(offline().account()->isOnServer);
    bool synced = false;
    offline().syncProfile([&] { synced = true; });
    // With nothing to sync the completion runs inside the call, so the flag is checked without
    // running events.
    EXPECT_TRUE(synced) << "at once";
    EXPECT_TRUE(service.requests().empty());
}

} // namespace
} // namespace keystrel
