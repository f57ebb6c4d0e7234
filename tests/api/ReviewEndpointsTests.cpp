/*
 * Checks the calls that fetch, save and delete album reviews, by the requests the test service
 * records and the answers it is told to give. All of them name the album by the same id but write
 * it differently: in lower case in the query and in the path, in upper case in the JSON body.
 * Failures are compared as APIError values that carry the HTTP status.
 */
#include "ContentServiceSupport.h"

namespace keystrel {
namespace {

using namespace testing;

const Uuid albumId = *Uuid::parse("3F2504E0-4F89-41D3-9A0C-0305E82C3301");

class ReviewEndpointsTest : public ContentFixture {};

// An absent continuation token leaves its key out, while an empty one is still sent. The page size
// goes out as given, even -3, and "x+y=" must arrive with its plus sign intact instead of turning
// into a space.
TEST_F(ReviewEndpointsTest, AsksForAPageByAlbumInLowerCaseWithTheTokenOnlyWhenGiven) {
    (void)session->fetchReviews(albumId, 20, std::nullopt, {});
    (void)session->fetchReviews(albumId, 1, "", {});
    (void)session->fetchReviews(albumId, -3, "x+y=", {});
    const auto received = service.requests("api/v1/reviews");
    ASSERT_EQ(received.size(), 3U);
    EXPECT_EQ(received[0].query,
              (QueryItems{{"EntityId", "3f2504e0-4f89-41d3-9a0c-0305e82c3301"}, {"PageSize", "20"}}));
    EXPECT_EQ(received[1].query, (QueryItems{{"EntityId", "3f2504e0-4f89-41d3-9a0c-0305e82c3301"},
                                             {"PageSize", "1"},
                                             {"ContinuationToken", ""}}));
    EXPECT_EQ(received[2].query, (QueryItems{{"EntityId", "3f2504e0-4f89-41d3-9a0c-0305e82c3301"},
                                             {"PageSize", "-3"},
                                             {"ContinuationToken", "x+y="}}));
}

TEST_F(ReviewEndpointsTest, ReadsThePageAndFailsOnlyWhenItsDataIsNoObject) {
    // The id "abc" is no UUID, so that review is dropped from the page without failing it. The
    // user's own review is read separately and stays.
    content.setData("api/v1/reviews", {{"items", {{{"id", "abc"}}}},
                                       {"userReview", {{"id", "55555555-5555-4555-8555-555555555555"}}}});
    const auto page = session->fetchReviews(albumId, 1, std::nullopt, {});
    EXPECT_TRUE(page.reviews.empty());
    EXPECT_TRUE(page.userReview);
    // The status is 200 in each case, so it is the kind of data alone that makes the answer
    // invalid.
    for (const char* answer : {R"({"data": null})", R"({"data": []})", R"({"data": "reviews"})"}) {
        service.script("api/v1/reviews", Fault::answer(200, answer));
        EXPECT_EQ(failureOf([&] { (void)session->fetchReviews(albumId, 1, std::nullopt, {}); }),
                  APIError::invalidResponse(200))
            << answer;
    }
}

TEST_F(ReviewEndpointsTest, SavesTheReviewLeavingOutEmptyTexts) {
    session->saveReview(albumId, 4, "", "", {});
    // A single space is not empty and is sent unchanged, and a rating of 0 is written like any
    // other. Just the empty strings of the first save lose their keys.
    session->saveReview(albumId, 0, " ", "Good.", {});
    const auto received = service.requests("api/v1/reviews");
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0].method, "PUT");
    EXPECT_EQ(received[0].header("Content-Type"), "application/json");
    EXPECT_EQ(nlohmann::json::parse(received[0].body),
              (nlohmann::json{
                  {"entityId", "3F2504E0-4F89-41D3-9A0C-0305E82C3301"}, {"entityType", 0}, {"rating", 4}}));
    EXPECT_EQ(nlohmann::json::parse(received[1].body),
              (nlohmann::json{{"entityId", "3F2504E0-4F89-41D3-9A0C-0305E82C3301"},
                              {"entityType", 0},
                              {"title", " "},
                              {"body", "Good."},
                              {"rating", 0}}));
}

TEST_F(ReviewEndpointsTest, DeletesByTheAlbumsIdWithoutABody) {
    // The first DELETE is refused, so the session has to repeat it. The checks below look at the
    // second request, which must again have no body and no content type.
    service.script("api/v1/reviews/3f2504e0-4f89-41d3-9a0c-0305e82c3301", Fault::answer(401));
    session->deleteReview(albumId, {});
    const auto received = service.requests("api/v1/reviews/3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[1].method, "DELETE");
    EXPECT_EQ(received[1].body, "");
    EXPECT_EQ(received[1].header("Content-Type"), std::nullopt);
    // Deleting a review the service does not find is reported to the caller, not passed over as
    // already done.
    service.script("api/v1/reviews/3f2504e0-4f89-41d3-9a0c-0305e82c3301", Fault::answer(404));
    EXPECT_EQ(failureOf([&] { session->deleteReview(albumId, {}); }), APIError::invalidResponse(404));
}

} // namespace
} // namespace keystrel
