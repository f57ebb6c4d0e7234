/*
 * Checks the rules behind the album pages with plain values, without a model, loader or database.
 * Several tests are tables: a row holds the input and the expected answer, and a loop feeds it to
 * one function. The helpers set a few fields and leave the others at their defaults.
 */
#include "api/APIError.h"
#include "app/albums/model/AlbumFailure.h"
#include "app/albums/model/AlbumRoute.h"
#include "app/albums/model/FlightPath.h"
#include "app/albums/model/KeptRecords.h"
#include "app/albums/model/PrimaryAction.h"
#include "app/albums/model/ReviewRules.h"
#include "core/Cancelled.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

AlbumFolder folder(const std::string& name) {
    AlbumFolder made;
    made.id = Uuid::random();
    made.name = name;
    return made;
}

TEST(AlbumRoute, OnlyGoingBackFromAnAlbumPageFliesItsCoverBack) {
    const Uuid a = Uuid::random();
    const Uuid b = Uuid::random();
    const AlbumRoute f = AlbumRoute::folder(folder("Travel"));
    // A pop counts when the current path is the previous one without its last entry and that entry
    // is an album. Taking off two at once, leaving a folder or swapping the top gives nothing. {b,
    // a} to {a} is also shorter by one, but what remains is not the old beginning {b}.
    const struct {
        AlbumPath previous;
        AlbumPath current;
        std::optional<Uuid> popped;
    } cases[] = {
        {{f, AlbumRoute::album(a)}, {f}, a},
        {{AlbumRoute::album(a)}, {}, a},
        {{AlbumRoute::album(a), AlbumRoute::album(b)}, {}, std::nullopt},
        {{f}, {}, std::nullopt},
        {{f}, {f, AlbumRoute::album(a)}, std::nullopt},
        {{AlbumRoute::album(a)}, {AlbumRoute::album(b)}, std::nullopt},
        {{AlbumRoute::album(b), AlbumRoute::album(a)}, {AlbumRoute::album(a)}, std::nullopt},
        {{AlbumRoute::album(a)}, {AlbumRoute::album(a)}, std::nullopt},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(poppedAlbum(example.previous, example.current), example.popped);
    }
}

TEST(FlightPath, EasesOutWithASmallOvershootAndSettlesOnTheLanding) {
    EXPECT_EQ(coverFlightProgress(0), 0);
    // With t as the share of the flight, the figures fit 1 + 1.6(t-1)^3 + 0.6(t-1)^2. At 0.75 that
    // is 1 - 0.025 + 0.0375 = 1.0125, just past the landing. Times before the start and after the
    // end are held at 0 and 1.
    EXPECT_NEAR(coverFlightProgress(0.25 * coverFlightSeconds), 0.6625, 1e-12);
    EXPECT_NEAR(coverFlightProgress(0.5 * coverFlightSeconds), 0.95, 1e-12);
    EXPECT_NEAR(coverFlightProgress(0.75 * coverFlightSeconds), 1.0125, 1e-12);
    EXPECT_DOUBLE_EQ(coverFlightProgress(coverFlightSeconds), 1);
    EXPECT_DOUBLE_EQ(coverFlightProgress(5), 1);
    EXPECT_EQ(coverFlightProgress(-1), 0);
}

TEST(FlightPath, FramesStayAtTheStartUntilDepartureAndPassTheLandingByTheOvershoot) {
    const FlightFrame from{{10, 20, 150, 150}, 13};
    const FlightFrame to{{400, 100, 210, 210}, 20};
    EXPECT_EQ(coverFlightFrame(from, std::nullopt, 0.2), from);
    EXPECT_EQ(coverFlightFrame(from, to, std::nullopt), from);
    const FlightFrame beyond = coverFlightFrame(from, to, 0.75 * coverFlightSeconds);
    // The overshoot scales with the distance: x travels 390 and goes 4.875 too far, while the
    // width grows by 60 and overshoots by 0.75.
    EXPECT_NEAR(beyond.rect.x, 400 + 0.0125 * 390, 1e-9);
    EXPECT_NEAR(beyond.rect.width, 210 + 0.0125 * 60, 1e-9);
    EXPECT_EQ(coverFlightFrame(from, to, coverFlightSeconds), to);
    EXPECT_EQ(coverFlightFrame(from, to, 3), to);

    const FlightFrame point{{0, 0, 0, 0}, 0};
    // On the way to a point, the overshoot would give a width of 150 - 151.875 = -1.875 and a
    // radius of -0.1625. The size is therefore held at 1 or more and the radius at 0 or more.
    const FlightFrame overshot = coverFlightFrame(from, point, 0.75 * coverFlightSeconds);
    EXPECT_EQ(overshot.rect.width, 1);
    EXPECT_EQ(overshot.rect.height, 1);
    EXPECT_EQ(overshot.radius, 0);
}

KeptAlbumProgress progress(std::vector<int64_t> attempts,
                           AlbumRun::Status status = AlbumRun::Status::active) {
    KeptAlbumProgress made;
    made.run = AlbumRun{};
    made.run->status = status;
    for (const int64_t count : attempts) {
        KeptAlbumProgress::Step step;
        step.step.attemptCount = count;
        made.steps.push_back(step);
    }
    return made;
}

AlbumPreview preview(bool owned, AlbumPricing pricing) {
    AlbumPreview made;
    made.isOwned = owned;
    made.metadata.pricing = pricing;
    return made;
}

TEST(PrimaryAction, FollowsTheKeptRunElseWhatTheServiceSays) {
    using enum AlbumPrimaryAction;
    // Completion outranks the untried step in {3, 0}. Otherwise one attempt on either step means
    // resume, and a run without attempts or without steps means start. With nothing kept, an owned
    // or free album can be downloaded, while a paid or unknown one gives getIt.
    const struct {
        std::optional<KeptAlbumProgress> progress;
        std::optional<AlbumPreview> preview;
        AlbumPrimaryAction action;
    } cases[] = {
        {progress({3, 0}, AlbumRun::Status::completed), std::nullopt, goAgain},
        {progress({0, 0}), std::nullopt, start},
        {progress({}), std::nullopt, start},
        {progress({0, 1}), std::nullopt, resume},
        {std::nullopt, std::nullopt, getIt},
        {std::nullopt, preview(true, AlbumPricing::paid), download},
        {std::nullopt, preview(false, AlbumPricing::free), download},
        {std::nullopt, preview(false, AlbumPricing::paid), getIt},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(albumPrimaryAction(example.progress, example.preview), example.action);
    }
}

TEST(ReviewRules, ATwentiethOfTheStepsPassedAllowsAReview) {
    EXPECT_TRUE(mayReview(1, 20));
    EXPECT_FALSE(mayReview(1, 21));
    // Zero steps need an answer of their own: a plain comparison, 0 * 20 >= 0, would hold and
    // allow a review with nothing passed.
    EXPECT_FALSE(mayReview(0, 0));
    EXPECT_FALSE(mayReview(0, 3));
    EXPECT_EQ(savedRating(0), 1);
    EXPECT_EQ(savedRating(9), 5);
    EXPECT_EQ(savedRating(3), 3);
    // Drawn stars may go down to 0, while a saved rating starts at 1.
    EXPECT_EQ(drawnStars(-2), 0);
    EXPECT_EQ(drawnStars(7), 5);
}

TEST(AlbumFailure, TellsTheUserTextOfEachError) {
    using Kind = AlbumFailure::Kind;
    // The service's own text is passed on when there is one; an empty text or an invalid response
    // becomes the default failure. Unauthorized and not signed in look the same to the user, and
    // internal messages such as "disk full" or "none" are left out.
    const struct {
        std::exception_ptr error;
        AlbumFailure failure;
    } cases[] = {
        {std::make_exception_ptr(APIError::server(400, "Album not for sale", {})),
         {Kind::serviceMessage, "Album not for sale"}},
        {std::make_exception_ptr(APIError::server(500, "", {})), {}},
        {std::make_exception_ptr(APIError::offline()), {Kind::offline, ""}},
        {std::make_exception_ptr(APIError::unauthorized()), {Kind::notConnected, ""}},
        {std::make_exception_ptr(APIError::notSignedIn()), {Kind::notConnected, ""}},
        {std::make_exception_ptr(APIError::invalidResponse(200)), {}},
        {std::make_exception_ptr(std::runtime_error("disk full")), {}},
        {std::make_exception_ptr(
             AlbumDownloadRefused(AlbumDownloadRefused::Reason::noPractisableTexts, "none")),
         {Kind::noPractisableTexts, ""}},
        {std::make_exception_ptr(AlbumDownloadRefused(AlbumDownloadRefused::Reason::malformed, "bad")), {}},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(albumFailureOf(example.error), example.failure);
    }
    // Cancellation is recognised by a separate function and has no row in the table above.
    EXPECT_TRUE(isCancellation(std::make_exception_ptr(Cancelled())));
    EXPECT_FALSE(isCancellation(std::make_exception_ptr(APIError::offline())));
}

} // namespace
} // namespace keystrel
