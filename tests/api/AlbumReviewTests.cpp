/*
 * Decodes album reviews, pages of reviews and their star counts, and encodes the upload of a
 * review. A review needs a readable id, and its other members fall back to defaults. A page drops
 * the reviews that fail and keeps the rest, so one bad entry does not cost the reader the page.
 * The helpers supply a valid review id and album id, and cases about those ids go to decode
 * directly.
 */
#include "RecordTestSupport.h"
#include "api/formats/ServiceJson.h"
#include "api/reviews/AlbumReview.h"

#include <chrono>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono;

constexpr const char* reviewId = "55555555-5555-4555-8555-555555555555";
constexpr const char* albumId = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
constexpr const char* userId = "66666666-6666-4666-8666-666666666666";

// The review id is always replaced, but the album id is filled in only when the caller gave none.
nlohmann::json reviewJson(nlohmann::json members = nlohmann::json::object()) {
    members["id"] = reviewId;
    if (!members.contains("entityId")) {
        members["entityId"] = albumId;
    }
    return members;
}

AlbumReview review(nlohmann::json members) {
    return AlbumReview::decode(reviewJson(std::move(members)));
}

TEST(AlbumReview, ReadsEveryMemberTrimmingTitleAndBody) {
    // The string is raw, so the JSON parser resolves the escapes. Trimming therefore has to cover
    // the no-break space, the line separator and the next-line character as well as ASCII blanks.
    // The display name keeps its spaces, and a rating of 9 is kept as sent.
    const auto read = review(json(R"({"userDetails": {"userId": "66666666-6666-4666-8666-666666666666",
        "displayName": " Ada ", "countryCode": "GB", "profilePicture": "https://pictures.example/ada.png"},
        "title": "  Great\n", "body": "\u00a0\u2028Loved it.\u0085\t", "rating": 9, "isEdited": true,
        "createdAt": "2024-05-01T12:00:00Z"})"));
    const AlbumReview expected{*Uuid::parse(reviewId),
                               *Uuid::parse(albumId),
                               Uuid::parse(userId),
                               " Ada ",
                               "GB",
                               "https://pictures.example/ada.png",
                               "Great",
                               "Loved it.",
                               9,
                               true,
                               Date{sys_days{2024y / May / 1} + hours{12}}};
    EXPECT_EQ(read, expected);
}

TEST(AlbumReview, GivesUnreadableMembersTheirDefaults) {
    // Values are not converted between types: the string "5" gives no rating, and the number 1
    // does not count as true.
    const auto read = review(json(R"({"title": 5, "body": null, "rating": "5", "isEdited": 1,
        "createdAt": "soon", "userDetails": "Ada"})"));
    EXPECT_EQ(read.title, "");
    EXPECT_EQ(read.body, "");
    EXPECT_EQ(read.rating, 0);
    EXPECT_FALSE(read.isEdited);
    EXPECT_EQ(read.createdAt, std::nullopt);
    EXPECT_EQ(read.userID, std::nullopt);
    // A number written as 4.0 is whole and is accepted, while 4.5 is not rounded but becomes 0.
    EXPECT_EQ(review(json(R"({"rating": 4.0})")).rating, 4);
    EXPECT_EQ(review(json(R"({"rating": 4.5})")).rating, 0);
}

TEST(AlbumReview, CountsAReviewerWithAnUnreadableMemberAsNone) {
    // The numeric user id has the wrong type and voids the whole reviewer, including the readable
    // name and country. Below, "ada" is a string that is no id, so just the id is lost, and a null
    // country is treated as absent.
    const auto read =
        review(json(R"({"userDetails": {"userId": 66, "displayName": "Ada", "countryCode": "GB"}})"));
    EXPECT_EQ(read.userID, std::nullopt);
    EXPECT_EQ(read.displayName, "");
    EXPECT_EQ(read.countryCode, "");
    const auto noId =
        review(json(R"({"userDetails": {"userId": "ada", "displayName": "Ada", "countryCode": null}})"));
    EXPECT_EQ(noId.userID, std::nullopt);
    EXPECT_EQ(noId.displayName, "Ada");
    EXPECT_EQ(noId.countryCode, "");
}

TEST(AlbumReview, KeepsOnlyAnHttpsPicture) {
    // The scheme is compared without regard to case, yet the address is kept as it was written. A
    // refused picture leaves the rest of the reviewer readable, which the name check in the loop
    // confirms.
    const std::pair<const char*, std::optional<std::string>> pictures[] = {
        {"https://pictures.example/a.png", "https://pictures.example/a.png"},
        {"HTTPS://pictures.example/a.png", "HTTPS://pictures.example/a.png"},
        {"http://pictures.example/a.png", std::nullopt},
        {"file:///home/ada/a.png", std::nullopt},
        {"pictures.example/a.png", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [picture, expected] : pictures) {
        const auto read = review({{"userDetails", {{"displayName", "Ada"}, {"profilePicture", picture}}}});
        EXPECT_EQ(read.pictureURL, expected) << picture;
        EXPECT_EQ(read.displayName, "Ada");
    }
}

TEST(AlbumReview, GivesAReviewWithoutAlbumANewAlbumIdEachTime) {
    // The helper would add an album id, so the document is built by hand. Each decode makes up a
    // new id, so two decodes of this same document do not compare equal.
    nlohmann::json members{{"id", reviewId}};
    const auto first = AlbumReview::decode(members);
    const auto second = AlbumReview::decode(members);
    EXPECT_NE(first.albumID, second.albumID);
    EXPECT_EQ(decodingFailure(AlbumReview::decode, json(R"({"id": "abc"})")),
              (DecodingFailure{DecodingError::Kind::dataCorrupted, "Not a review id"}));
}

TEST(AlbumReviewPage, DropsTheReviewsThatDoNotReadAndKeepsTheRest) {
    // Of the three items the bad id and the bare 5 are dropped. The user's own review is held
    // apart from the list, with its rating of 2, and a single star count fills its own slot and
    // leaves the others at 0.
    const auto page = AlbumReviewPage::decode({{"items", {{{"id", "abc"}}, 5, reviewJson({{"rating", 4}})}},
                                               {"continuationToken", "next=+/"},
                                               {"stats", {{"oneStarCount", 3}}},
                                               {"userReview", reviewJson({{"rating", 2}})}});
    ASSERT_EQ(page.reviews.size(), 1U);
    EXPECT_EQ(page.reviews[0].rating, 4);
    EXPECT_EQ(page.continuationToken, "next=+/");
    EXPECT_EQ(page.stats, (AlbumReviewStats{0, 0, {3, 0, 0, 0, 0}}));
    EXPECT_EQ(page.userReview->rating, 2);

    // Each member is unusable in its own way, and the page still equals a default one, so an empty
    // token means the same as none.
    const auto broken = AlbumReviewPage::decode(json(R"({"items": {"id": "x"}, "continuationToken": "",
        "stats": [1], "userReview": {"id": "abc"}})"));
    EXPECT_EQ(broken, AlbumReviewPage{});
    EXPECT_TRUE(AlbumReviewPage::decode(json(R"({"items": null})")).reviews.empty());
    EXPECT_TRUE(decodingFailure(AlbumReviewPage::decode, json("[]")));
}

TEST(AlbumReviewStats, ReadsEveryCountOnItsOwn) {
    // The total of 99 is taken as sent and not computed from the stars, which add up to 10 here.
    // The counts "2" and 3.5 become 0 without affecting their neighbours.
    EXPECT_EQ(AlbumReviewStats::decode(json(R"({"averageRating": 4.25, "totalCount": 99, "oneStarCount": 1,
        "twoStarCount": "2", "threeStarCount": 3.5, "fourStarCount": 4, "fiveStarCount": 5})")),
              (AlbumReviewStats{4.25F, 99, {1, 0, 0, 4, 5}}));
}

TEST(ReviewUpload, LeavesOutAbsentTextsAndWritesTheAlbumInUpperCase) {
    const auto album = *Uuid::parse(albumId);
    // An absent title or body leaves its key out altogether instead of writing null.
    EXPECT_EQ(jsonText(ReviewUpload{album, ReviewUpload::albumEntity, std::nullopt, std::nullopt, 5}),
              R"({"entityId":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","entityType":0,"rating":5})");
    // A title of one space is present, so its key is written, and the space and the rating of 12
    // go out exactly as given.
    EXPECT_EQ(
        jsonText(ReviewUpload{album, ReviewUpload::albumEntity, " ", "Fine", 12}),
        R"({"entityId":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","entityType":0,"title":" ","body":"Fine",)"
        R"("rating":12})");
}

} // namespace
} // namespace keystrel
