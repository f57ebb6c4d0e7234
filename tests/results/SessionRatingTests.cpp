/*
 * Follows a session rating from its first state through submitting, failing, retrying and
 * resetting. The scripted sender blocks in send until the test answers, so the test decides how
 * long a rating stays in the sending state. The outcome reaches the rating only while events are
 * processed, which is why the tests wait through eventually instead of reading the state at once.
 * Each test has its own sender and rating.
 */
#include "ScriptedSender.h"
#include "SessionRating.h"
#include "app/results/model/SessionRatingError.h"
#include "support/QtTestApplication.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace keystrel;
using keystrel::testing::ScriptedSender;

namespace {

class SessionRatingTest : public ::testing::Test {
protected:
    // The application object must exist before events can be processed, so it is set up ahead of
    // the first test.
    static void SetUpTestSuite() { keystrel::testing::ensureCoreApplication(); }

    static bool eventually(const std::function<bool()>& condition) {
        return keystrel::testing::runEventsUntil(condition);
    }

    void rate(int stars, const QString& comment) {
        rating.setRating(stars);
        rating.setComment(comment);
    }

    // Declared before the rating, because members are initialised in this order and the rating's
    // initialiser reads the sender.
    std::shared_ptr<ScriptedSender> sender = std::make_shared<ScriptedSender>();
    SessionRating rating{sender, QStringLiteral("ThinkPad X1")};
};

} // namespace

TEST_F(SessionRatingTest, StartsOpenWithFiveStarsAndAFreshId) {
    EXPECT_EQ(rating.rating(), 5);
    EXPECT_TRUE(rating.comment().isEmpty());
    EXPECT_FALSE(rating.isSubmitted());
    // 36 characters is the length of a UUID written with hyphens and without braces.
    EXPECT_EQ(rating.sessionID().size(), 36);
    EXPECT_EQ(rating.sessionID(), rating.sessionID().toLower());
    EXPECT_EQ(rating.sendState(), SessionRating::SendState::notSent);
}

TEST_F(SessionRatingTest, SendsTheTrimmedRatingOnceAndTellsWhenItIsTaken) {
    rating.reset(QStringLiteral("The Quick Fox"));
    // Nine characters remain after trimming, one too few, so submit must do nothing. The comment
    // set further down has ten and is accepted.
    rate(4, QStringLiteral("  \nabcdefghi\n "));
    EXPECT_FALSE(rating.canSubmit());
    rating.submit();
    EXPECT_FALSE(rating.isSubmitted());

    rating.setComment(QStringLiteral("  \nabcdefghij\n "));
    EXPECT_TRUE(rating.canSubmit());
    rating.submit();
    // The second call must not send again; the count of one after the answer confirms it.
    rating.submit();
    EXPECT_TRUE(rating.isSubmitted());
    EXPECT_EQ(rating.sendState(), SessionRating::SendState::sending);
    // The submission is recorded before the sender blocks, so it can be seen here while the answer
    // is still held back.
    ASSERT_TRUE(eventually([&] { return sender->sent().size() == 1; }));
    sender->answer(true);
    ASSERT_TRUE(eventually([&] { return rating.sendState() == SessionRating::SendState::sent; }));
    EXPECT_EQ(sender->sent().size(), 1U);
    EXPECT_EQ(sender->sent()[0], (SessionRatingSubmission{rating.sessionID().toStdString(), 4, "abcdefghij",
                                                          "The Quick Fox", "ThinkPad X1"}));
}

TEST_F(SessionRatingTest, AFailureIsToldAndTryAgainSendsTheSameRating) {
    rating.reset(QStringLiteral("Text"));
    rate(2, QStringLiteral("Too many commas here"));
    rating.submit();
    // The answer may come before the send has started: the sender keeps it in a list and takes it
    // without waiting.
    sender->answer(false);
    ASSERT_TRUE(eventually([&] { return rating.sendState() == SessionRating::SendState::failed; }));
    EXPECT_TRUE(rating.isSubmitted());
    EXPECT_EQ(rating.comment(), QStringLiteral("Too many commas here"));

    rating.retry();
    EXPECT_EQ(rating.sendState(), SessionRating::SendState::sending);
    sender->answer(true);
    ASSERT_TRUE(eventually([&] { return rating.sendState() == SessionRating::SendState::sent; }));
    const auto sent = sender->sent();
    ASSERT_EQ(sent.size(), 2U);
    // Equality includes the session id, so the retry repeats the same rating under the same id.
    EXPECT_EQ(sent[0], sent[1]);
    // Only a failed send is tried again.
    rating.retry();
    EXPECT_EQ(rating.sendState(), SessionRating::SendState::sent);
}

TEST_F(SessionRatingTest, AResetOpensANewSessionAndDropsTheOldAnswer) {
    rating.reset(QStringLiteral("Text"));
    const QString first = rating.sessionID();
    rate(3, QStringLiteral("Good session, thanks"));
    rating.submit();
    // The send must be under way before the reset, so that its answer truly arrives in a later
    // session.
    ASSERT_TRUE(eventually([&] { return sender->sent().size() == 1; }));

    rating.reset(QStringLiteral("Text"));
    EXPECT_NE(rating.sessionID(), first);
    EXPECT_EQ(rating.rating(), 5);
    EXPECT_TRUE(rating.comment().isEmpty());
    EXPECT_FALSE(rating.isSubmitted());
    EXPECT_EQ(rating.textTitle(), QStringLiteral("Text"));
    sender->answer(false);
    // First the worker finishes, then its queued outcome is delivered. Without both steps the
    // state could read notSent merely because the old failure had not arrived yet.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(rating.sendState(), SessionRating::SendState::notSent);
}

TEST_F(SessionRatingTest, AnOwnTextOrNoTextSendsNoTitle) {
    // The flag marks the text as the user's own, and its title is then withheld.
    rating.reset(QStringLiteral("My diary"), true);
    EXPECT_TRUE(rating.textTitle().isEmpty());
    rating.reset(QString());
    rate(5, QStringLiteral("Nice and calm run"));
    rating.submit();
    sender->answer(true);
    ASSERT_TRUE(eventually([&] { return rating.sendState() == SessionRating::SendState::sent; }));
    EXPECT_EQ(sender->sent()[0].textTitle, "");
}
