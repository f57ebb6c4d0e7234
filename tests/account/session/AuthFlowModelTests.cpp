/*
 * Walks the sign-in sheet's flow through its steps against the fake service: signing in,
 * registering, and resetting a password. Fields are set on the flow and submitted; the flow checks
 * them, sends the request through the account model and then either reports success, moves to
 * another step or shows a failure. The helper's result tells only whether the user is now signed
 * in or registered, so a submission that merely moves the flow on counts as false, and the tests
 * look at the step as well. Held requests show what happens while a submission is under way.
 */
#include "AccountTestSupport.h"
#include "api/auth/CredentialStoreError.h"
#include "core/Cancelled.h"

namespace keystrel {
namespace {

using namespace testing;

constexpr const char* resetCodePath = "api/v2/auth/password/reset/code";
constexpr const char* resetPath = "api/v2/auth/password/reset";

class AuthFlowModelTest : public AccountFixture {
protected:
    // The user exists at the service before any test runs, and the model has finished starting, so
    // the flows begin from a guest.
    AuthFlowModelTest() {
        service.addUser("ada@example.com", "correct horse");
        startAndWait();
    }

    std::unique_ptr<AuthFlowModel> flow(const QString& step) { return model().makeAuthFlow(step); }

    // Submits and waits for the outcome: whether the user is now signed in or registered.
    static bool submit(AuthFlowModel& flow) {
        std::optional<bool> outcome;
        flow.submit([&](bool signedIn) { outcome = signedIn; });
        EXPECT_TRUE(runEventsUntil([&] { return outcome.has_value(); }));
        // A wait that runs out gives false as well, but the expectation above has then already
        // failed the test.
        return outcome.value_or(false);
    }
};

TEST_F(AuthFlowModelTest, SignsInWithTheAddressTrimmedAndThePasswordAsTyped) {
    auto signIn = flow("signIn");
    EXPECT_FALSE(submit(*signIn));
    EXPECT_TRUE(signIn->showsProblems());
    EXPECT_EQ(signIn->problem(AuthField::email), "Email is required.");
    EXPECT_EQ(signIn->problem(AuthField::password), "Password is required.");
    // Empty fields are caught in the flow, so nothing has reached the service yet.
    EXPECT_EQ(count(loginPath), 0U);

    // No shape or length check at this step: the service decides.
    signIn->setEmail("no-at-sign");
    signIn->setPassword("x");
    EXPECT_FALSE(submit(*signIn));
    EXPECT_EQ(nlohmann::json::parse(service.requests(loginPath).back().body)["email"], "no-at-sign");
    EXPECT_EQ(signIn->failure().toStdString(), "No account uses this e-mail address.");

    signIn->setEmail(" \tada@example.com ");
    // The address loses its blanks but the password keeps its leading space, so it does not match
    // and is refused. If it were trimmed, this submission would sign in.
    signIn->setPassword(" correct horse");
    EXPECT_FALSE(submit(*signIn)) << "the password is sent as typed, spaces and all";
    signIn->setPassword("correct horse");
    EXPECT_TRUE(submit(*signIn));
    EXPECT_TRUE(signIn->failure().isEmpty());
    EXPECT_FALSE(signIn->isWorking());
    EXPECT_EQ(model().stateName(), "signedIn");
}

TEST_F(AuthFlowModelTest, RegistersTheGuestAndMovesOnToThePicture) {
    auto registration = flow("register");
    registration->setDisplayName("  Grace ");
    registration->setEmail(" grace@example.com\t");
    registration->setPassword(" pw1 ");
    registration->setCountry("de");
    // True as soon as the user is registered, although the flow still has the picture step to
    // show.
    EXPECT_TRUE(submit(*registration));
    EXPECT_EQ(registration->step(), AuthStep::profilePicture);
    EXPECT_EQ(registration->password(), " pw1 ") << "only the step changes";
    const auto sent = nlohmann::json::parse(service.requests(registerUserPath).back().body);
    EXPECT_EQ(sent["username"], "grace@example.com");
    EXPECT_EQ(sent["email"], "grace@example.com");
    EXPECT_EQ(sent["password"], " pw1 ");
    EXPECT_EQ(sent["displayName"], "Grace");
    EXPECT_EQ(sent["country"], "de");
    EXPECT_EQ(model().displayName(), "Grace");
    EXPECT_EQ(registration->title(), "Add a Profile Picture");

    // Passing true records the step as skipped, as the event below shows.
    registration->finishProfilePicture(true);
    const auto names = eventNames();
    EXPECT_EQ(std::ranges::count(names, "UserRegistered"), 1);
    EXPECT_EQ(std::ranges::count(names, "UserProfilePictureSkipped"), 1);
}

TEST_F(AuthFlowModelTest, ResetsAPasswordWithTheCodeAndComesBackToSignIn) {
    auto reset = flow("signIn");
    reset->setEmail("ada@example.com");
    reset->setPassword("typed");
    // Changing the step clears the password but keeps the address, so the user need not type it
    // again.
    reset->goTo(AuthStep::forgotPassword);
    EXPECT_TRUE(reset->password().isEmpty());
    EXPECT_EQ(reset->email(), "ada@example.com");
    // False although the request succeeded: asking for a code signs nobody in, and the step shows
    // the progress.
    EXPECT_FALSE(submit(*reset));
    EXPECT_EQ(reset->step(), AuthStep::resetPassword);
    EXPECT_TRUE(reset->notice().isEmpty());
    EXPECT_FALSE(reset->showsProblems());
    EXPECT_EQ(count(resetCodePath), 1U);

    // The code is wrapped in spaces, as when pasted, and the reset must still go through with it.
    reset->setResetCode(
        QStringLiteral(" %1 ").arg(QString::fromStdString(service.resetCode("ada@example.com").value())));
    reset->setPassword("new horse");
    // One letter short of the password, so the flow finds the difference itself and sends nothing.
    reset->setConfirmPassword("new hors");
    EXPECT_FALSE(submit(*reset));
    EXPECT_EQ(reset->shownFieldProblems().problems(),
              (AuthProblems{{AuthField::confirmPassword, AuthProblem::passwordsDiffer}}));
    // The request for the code has already been made and its path begins with this one, so the
    // zero also shows that count matches whole paths.
    EXPECT_EQ(count(resetPath), 0U);
    reset->setConfirmPassword("new horse");
    // The password is changed now, but the user must still sign in with it, hence false and the
    // return to the first step.
    EXPECT_FALSE(submit(*reset));
    EXPECT_EQ(reset->step(), AuthStep::signIn);
    EXPECT_EQ(reset->notice(), "Your password is changed. Sign in with the new one.");
    EXPECT_TRUE(reset->password().isEmpty());
    EXPECT_TRUE(reset->confirmPassword().isEmpty());
    EXPECT_TRUE(reset->resetCode().isEmpty());
    EXPECT_FALSE(reset->showsProblems());

    // The address has survived all the steps, so the new password is all that is missing.
    reset->setPassword("new horse");
    EXPECT_TRUE(submit(*reset));
    const auto names = eventNames();
    EXPECT_EQ(std::ranges::count(names, "PasswordResetRequested"), 1);
    EXPECT_EQ(std::ranges::count(names, "PasswordResetCompleted"), 1);
}

TEST_F(AuthFlowModelTest, RefusesASecondSubmissionWhileTheFirstWorks) {
    // The held answer keeps the first submission working while the second is tried.
    service.script(loginPath, Fault::hold());
    auto signIn = flow("signIn");
    signIn->setEmail("ada@example.com");
    signIn->setPassword("correct horse");
    std::optional<bool> first;
    signIn->submit([&](bool signedIn) { first = signedIn; });
    EXPECT_TRUE(signIn->isWorking());
    std::optional<bool> second;
    signIn->setPassword("other");
    signIn->submit([&](bool signedIn) { second = signedIn; });
    // The refusal comes through the second completion inside submit, before any event runs; the
    // first completion still waits for its own answer.
    EXPECT_EQ(second, false) << "refused at once";
    ASSERT_TRUE(service.waitForRequests(loginPath, 1));
    service.releaseHeld();
    ASSERT_TRUE(runEventsUntil([&] { return first.has_value(); }));
    EXPECT_EQ(count(loginPath), 1U);
}

TEST_F(AuthFlowModelTest, ClosingTheSheetLeavesTheSignInToReachTheAccount) {
    service.script(loginPath, Fault::hold());
    auto signIn = flow("signIn");
    signIn->setEmail("ada@example.com");
    signIn->setPassword("correct horse");
    signIn->submit([](bool) { ADD_FAILURE() << "a dropped flow heard its outcome"; });
    ASSERT_TRUE(service.waitForRequests(loginPath, 1));
    // The flow is destroyed while its request is held. The sign-in belongs to the account model
    // and goes on without it, but the flow's completion must never run.
    signIn.reset();
    service.releaseHeld();
    ASSERT_TRUE(runEventsUntil([&] { return model().stateName() == "signedIn"; }));
}

TEST_F(AuthFlowModelTest, WordsEachFailureForTheUser) {
    // The deduced parameter keeps the concrete type of the error in the exception pointer, and
    // that type decides the wording.
    const auto text = [](auto failure) {
        return AuthFlowModel::failureText(std::make_exception_ptr(failure));
    };
    const QString fallback = "Something went wrong, we are working to fix the issue at the moment";
    // The service's own message comes first, then the first of its listed errors, and the general
    // text only when both are empty.
    EXPECT_EQ(text(APIError::server(400, "The code has expired.", {})), "The code has expired.");
    EXPECT_EQ(text(APIError::server(400, "", {"First listed.", "Second."})), "First listed.");
    EXPECT_EQ(text(APIError::server(500, "", {})), fallback);
    EXPECT_EQ(text(APIError::invalidResponse(200)), "Something went wrong on our side. Please try again.");
    EXPECT_EQ(text(APIError::offline()), "You seem to be offline. Check your connection and try again.");
    EXPECT_EQ(text(CredentialStoreError(CredentialStoreError::Kind::unavailable, "locked")),
              "Your keyring is locked or not available. Unlock it and try again.");
    EXPECT_EQ(text(CredentialStoreError(CredentialStoreError::Kind::failed, "disk full")), fallback);
    EXPECT_EQ(text(std::runtime_error("anything")), fallback);
    EXPECT_EQ(text(Cancelled()), std::nullopt) << "a cancelled submission shows no failure";
}

TEST_F(AuthFlowModelTest, StartsWithTheLocalesRegionWithoutAnAccount) {
    // The stored account has to go before this model is built, since a country in it would be used
    // instead of the locale's region.
    accounts.remove();
    AccountModel bare(std::shared_ptr<AuthSession>(makeSession(std::nullopt)), localUserId);
    AuthFlowModel fresh(bare, AuthStep::signIn, std::nullopt);
    // The region depends on the machine that runs the test, so only its form is checked: two
    // letters in lower case.
    EXPECT_EQ(fresh.country(), fresh.country().toLower());
    EXPECT_EQ(fresh.country().size(), 2);
    EXPECT_EQ(fresh.title(), "Sign In");
    EXPECT_EQ(fresh.subtitle(), "Sign in to keep your progress across your devices.");
}

} // namespace
} // namespace keystrel
