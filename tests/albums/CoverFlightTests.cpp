/*
 * Checks the album cover that flies between a tile and its page, and the toasts that invite a
 * review. A flight needs a registered tile with a decoded picture; launch() holds the cover on the
 * tile until the page registers its destination, while flyBack() starts at once from a known
 * destination. Time is moved by hand, so tests can stop just before a limit and right at it. An
 * invitation first runs a background check for an existing review, and then shows at most one
 * toast for the moment.
 */
#include "AlbumsTestSupport.h"
#include "app/albums/screen/AlbumReviewInvitations.h"
#include "app/albums/screen/CoverFlight.h"

namespace keystrel::testing {
namespace {

using namespace std::chrono_literals;

class CoverFlightTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    CoverFlightTest() {
        picture.fill(Qt::red);
        flight.registerSource("a", "1", {10, 10, 150, 150}, cover, 13);
    }

    void advance(std::chrono::milliseconds step) { scheduler->advance(step); }
    [[nodiscard]] FlightFrame now() const { return flight.frameAt(clock.now()); }

    ManualTypingClock clock{1'000'000'000};
    std::shared_ptr<ManualScheduling> scheduler = std::make_shared<ManualScheduling>(clock);
    QUrl cover{"https://covers.example/a.png"};
    QImage picture{32, 32, QImage::Format_ARGB32};
    // Declared after the picture, address and clock it uses. The lookup knows one address and
    // gives a null image for others, which stands for a picture that has not been decoded.
    CoverFlight flight{scheduler, clock,
                       [this](const QUrl& url) { return url == cover ? picture : QImage(); }};
};

TEST_F(CoverFlightTest, ALaunchedCoverWaitsOnItsTileUntilThePageSaysWhereItLands) {
    flight.launch("a");
    ASSERT_TRUE(flight.isFlying());
    EXPECT_TRUE(flight.isArriving("a"));
    EXPECT_FALSE(flight.isMoving());
    EXPECT_EQ(now(), (FlightFrame{{10, 10, 150, 150}, 13}));
    advance(200ms);
    flight.registerDestination("a", {500, 80, 210, 210}, 20);
    EXPECT_TRUE(flight.isMoving());
    flight.registerDestination("a", {520, 80, 210, 210}, 20);
    // The flight keeps the target it started with, while the newer frame is stored as the album's
    // destination.
    EXPECT_EQ(flight.flight()->to->rect.x, 500);
    EXPECT_EQ(flight.destination("a")->first.x, 520);
    advance(315ms);
    // At 315 of 420 ms the cover is past its target: 10 + 490 * 1.0125 is 506.125, while the
    // page's x is 500. The movement overshoots.
    EXPECT_NEAR(now().rect.x, 10 + 490 * 1.0125, 1e-9);
    // Now 410 ms into the movement and 610 ms after the launch: the 600 ms limit on waiting no
    // longer applies once the cover moves.
    advance(95ms);
    EXPECT_TRUE(flight.isFlying());
    advance(10ms);
    EXPECT_FALSE(flight.isFlying());
    EXPECT_FALSE(flight.isArriving("a"));
}

TEST_F(CoverFlightTest, ACoverWhosePageNeverReportsVanishesAfterTheTimeout) {
    flight.launch("a");
    advance(599ms);
    EXPECT_TRUE(flight.isFlying());
    advance(1ms);
    EXPECT_FALSE(flight.isFlying());
}

TEST_F(CoverFlightTest, ASecondLaunchReplacesTheFirstAndItsTimeoutEndsNothing) {
    flight.registerSource("b", "2", {200, 10, 150, 150}, cover, 13);
    flight.launch("a");
    advance(100ms);
    flight.launch("b");
    EXPECT_TRUE(flight.isArriving("b"));
    // 650 ms after the launch of "a" and 550 after that of "b": the first timeout has passed and
    // must leave the newer flight alone. The next 50 ms bring "b" to its own limit.
    advance(550ms);
    EXPECT_TRUE(flight.isArriving("b"));
    advance(50ms);
    EXPECT_FALSE(flight.isFlying());
}

TEST_F(CoverFlightTest, NothingFliesWithReducedMotionOrWithoutAPicture) {
    flight.launch("a");
    // A flight is under way when motion is turned off; neither it nor the launch that follows may
    // remain.
    flight.setEnabled(false);
    flight.launch("a");
    EXPECT_FALSE(flight.isFlying());
    flight.setEnabled(true);
    flight.registerSource("c", "3", {0, 0, 10, 10}, QUrl("https://covers.example/never-decoded.png"), 5);
    flight.launch("c");
    EXPECT_FALSE(flight.isFlying());
    flight.registerSource("d", "4", {0, 0, 10, 10}, QUrl(), 5);
    flight.launch("d");
    flight.launch("unknown");
    EXPECT_FALSE(flight.isFlying());
}

TEST_F(CoverFlightTest, TheHoveredTileIsTheOneTheCoverFliesFrom) {
    flight.registerSource("a", "5", {300, 300, 64, 64}, cover, 10);
    flight.hover("a", "5", true);
    flight.hover("a", "1", true);
    // The pointer can enter the next tile before the leave of the old one is reported, so leaving
    // "5" must not clear the hover on "1".
    flight.hover("a", "5", false);
    EXPECT_EQ(flight.source("a")->frame.x, 10);
    flight.hover("a", "5", true);
    flight.launch("a");
    EXPECT_EQ(flight.flight()->from, (FlightFrame{{300, 300, 64, 64}, 10}));
}

TEST_F(CoverFlightTest, GoingBackFliesToTheTilesLastFrameAtOnce) {
    flight.flyBack("a");
    EXPECT_FALSE(flight.isFlying());
    flight.registerDestination("a", {500, 80, 210, 210}, 20);
    // The same tile again, now at y -400: the flight back must use this latest frame, even above
    // the top edge.
    flight.registerSource("a", "1", {10, -400, 150, 150}, cover, 13);
    flight.flyBack("a");
    ASSERT_TRUE(flight.isMoving());
    EXPECT_TRUE(flight.isReturning("a"));
    EXPECT_FALSE(flight.isArriving("a"));
    EXPECT_EQ(now(), (FlightFrame{{500, 80, 210, 210}, 20}));
    flight.registerDestination("a", {0, 0, 1, 1}, 1);
    EXPECT_EQ(flight.flight()->to->rect.y, -400);
    advance(420ms);
    EXPECT_FALSE(flight.isFlying());
}

TEST(AlbumReviewInvitationKey, NamesTheRunAndTheMoment) {
    const Uuid run = Uuid::random();
    AlbumMoment moment{Uuid::random(), run, "Home Row", AlbumMoment::Kind::milestone, 10};
    EXPECT_EQ(AlbumReviewInvitations::key(moment), run.text() + ":10");
    // The percent is still 10 but is left out of the key of a completed run. Keys start with the
    // run, so another run of the album gets its own.
    moment.kind = AlbumMoment::Kind::completed;
    EXPECT_EQ(AlbumReviewInvitations::key(moment), run.text() + ":done");
}

TEST(AlbumReviewInvitationToast, TellsTheMomentWithOrWithoutATitle) {
    const struct {
        AlbumMoment::Kind kind;
        std::string title;
        std::string heading;
        std::string message;
    } cases[] = {
        {AlbumMoment::Kind::completed, "  Home Row ", "Album completed",
         "You finished \u201CHome Row\u201D. Tell others what you thought."},
        {AlbumMoment::Kind::completed, " \n ", "Album completed",
         "You finished every text. Tell others what you thought."},
        {AlbumMoment::Kind::milestone, "Home Row", "Enjoying the album?",
         "You have passed a tenth or more of \u201CHome Row\u201D. Tell others what you think."},
        {AlbumMoment::Kind::milestone, "   ", "Enjoying the album?",
         "You have passed a tenth or more of this album. Tell others what you think."},
    };
    // Titles are trimmed, and one made of blanks falls back to wording without a name, which
    // differs by kind. The action must pass on the album's id, not the run's.
    for (const auto& example : cases) {
        const AlbumMoment moment{Uuid::random(), Uuid::random(), example.title, example.kind, 10};
        std::vector<Uuid> opened;
        const Toast toast = AlbumReviewInvitations::invitationToast(
            moment, [&](const Uuid& album) { opened.push_back(album); });
        EXPECT_EQ(toast.title, example.heading);
        EXPECT_EQ(toast.message, example.message);
        EXPECT_EQ(toast.kind, ToastKind::success);
        EXPECT_EQ(toast.effectiveDuration(), std::chrono::milliseconds(8000));
        EXPECT_FALSE(toast.key);
        ASSERT_TRUE(toast.action);
        EXPECT_EQ(toast.action->title, "Write a Review");
        toast.action->perform();
        EXPECT_EQ(opened, (std::vector<Uuid>{moment.albumID}));
    }
}

class AlbumReviewInvitationsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }
    AlbumReviewInvitationsTest() { work->holding = true; }

    // Needs no event loop, unlike the AlbumsTest version: releasing the work is enough for a toast
    // to show.
    void settle() {
        while (work->heldCount() > 0) {
            work->release();
        }
    }

    std::shared_ptr<HeldWork> work = std::make_shared<HeldWork>();
    std::vector<Toast> shown;
    std::vector<Uuid> asked;
    std::function<bool()> answer = [] { return false; };
    AlbumReviewInvitations invitations{[this](Toast toast) { shown.push_back(std::move(toast)); },
                                       [this](const Uuid& album) -> std::function<bool(std::stop_token)> {
                                           // Recorded when the check is made, not when it runs.
                                           // `answer` is read at run time, so a test can replace
                                           // it up to settle().
                                           asked.push_back(album);
                                           return [this](std::stop_token) { return answer(); };
                                       },
                                       [](const Uuid&) {}, BackgroundWork(work)};
    AlbumMoment completion{Uuid::random(), Uuid::random(), "Home Row", AlbumMoment::Kind::completed, 0};
};

TEST_F(AlbumReviewInvitationsTest, AMomentIsAnnouncedOnceEvenWhenReportedTwiceAtOnce) {
    invitations.invite(completion);
    invitations.invite(completion);
    settle();
    invitations.invite(completion);
    settle();
    EXPECT_EQ(shown.size(), 1U);
    // Three reports, two checks, one toast: the first two come before a check has finished, the
    // third after the toast.
    EXPECT_EQ(asked.size(), 2U);
}

TEST_F(AlbumReviewInvitationsTest, AReviewedAlbumIsRememberedAndNeverInvited) {
    answer = [] { return true; };
    invitations.invite(completion);
    settle();
    AlbumMoment milestone = completion;
    milestone.kind = AlbumMoment::Kind::milestone;
    // This moment's key differs from the completion's (":10" against ":done"), so what stops it is
    // the remembered review, and `asked` stays at 1.
    milestone.percent = 10;
    invitations.invite(milestone);
    settle();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(asked.size(), 1U);
}

TEST_F(AlbumReviewInvitationsTest, AFailedCheckInvitesAnyway) {
    answer = []() -> bool { throw APIError::offline(); };
    invitations.invite(completion);
    settle();
    EXPECT_EQ(shown.size(), 1U);
}

} // namespace
} // namespace keystrel::testing
