/*
 * Reads album reviews, their statistics and whole pages from JSON, and writes the user's own
 * review for upload. A page hands each element of its list to AlbumReview::read, which answers
 * none for a bad review, so one such element does not cost the page. AlbumReview::decode is the
 * throwing form of the same reading. Most members fall back to a default or stay absent.
 */
#include "api/reviews/AlbumReview.h"

#include "api/albums/RecordReaders.h"
#include "api/client/URLParts.h"
#include "api/formats/ServiceJson.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"
#include "core/Utf16.h"
#include "texts/UnicodeText.h"

namespace keystrel {

namespace {

// The reviewer's part of a review. Its default value, with no id and empty texts, stands for a
// reviewer who could not be read.
struct Reviewer {
    std::optional<Uuid> id;
    std::string displayName;
    std::string countryCode;
    std::optional<std::string> pictureURL;
};

// Gives the address in the form webAddress returns, not as it was sent, and none for a missing
// text, an unreadable address or another scheme such as "http".
std::optional<std::string> httpsAddress(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    auto address = webAddress(*text);
    const auto parts = address ? urlParts(*address) : std::nullopt;
    return parts && parts->scheme == "https" ? address : std::nullopt;
}

Reviewer reviewerMember(const nlohmann::json& review) {
    const auto* details = presentMember(review, "userDetails");
    // The kinds of all four members are checked before any is read. Without this, the defaults
    // below would blank only the bad member and keep a half-read reviewer.
    if (details == nullptr || !details->is_object() ||
        !holdsOnlyTexts(*details, {"userId", "displayName", "countryCode", "profilePicture"})) {
        return {};
    }
    return {lenientUuid(*details, "userId"), lenientString(*details, "displayName").value_or(""),
            lenientString(*details, "countryCode").value_or(""),
            httpsAddress(lenientString(*details, "profilePicture"))};
}

// The trimming works on units, so the text is converted there and back. A missing member gives the
// empty text, so absent and blank titles look the same to callers.
std::string trimmedText(const nlohmann::json& object, std::string_view key) {
    const auto text = lenientString(object, key);
    return text ? toText(trimWhiteSpace(toUnits(*text))) : std::string();
}

} // namespace

// The object check runs first and throws its own error. When `read` then gives none, the id is the
// only cause left, which is why the message can name it.
AlbumReview AlbumReview::decode(const nlohmann::json& json) {
    requireObject(json, "an album review");
    if (auto review = read(json)) {
        return std::move(*review);
    }
    throw DecodingError(DecodingError::Kind::dataCorrupted, "Not a review id");
}

std::optional<AlbumReview> AlbumReview::read(const nlohmann::json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    // The id is read before anything else because it alone decides whether there is a review; what
    // follows cannot turn the result into none.
    const auto id = lenientUuid(json, "id");
    if (!id) {
        return std::nullopt;
    }
    AlbumReview review;
    review.id = *id;
    review.albumID = lenientUuid(json, "entityId").value_or(Uuid::random());
    auto reviewer = reviewerMember(json);
    review.userID = reviewer.id;
    review.displayName = std::move(reviewer.displayName);
    review.countryCode = std::move(reviewer.countryCode);
    review.pictureURL = std::move(reviewer.pictureURL);
    review.title = trimmedText(json, "title");
    review.body = trimmedText(json, "body");
    review.rating = lenientInteger(json, "rating").value_or(0);
    review.isEdited = lenientBoolean(json, "isEdited").value_or(false);
    review.createdAt = lenientDate(json, "createdAt");
    return review;
}

AlbumReviewStats AlbumReviewStats::decode(const nlohmann::json& json) {
    requireObject(json, "an album's rating statistics");
    AlbumReviewStats stats;
    stats.averageRating = lenientFloat(json, "averageRating").value_or(0);
    stats.count = lenientInteger(json, "totalCount").value_or(0);
    // The order of the keys matters: the index is the number of stars less one, so
    // "threeStarCount" lands in counts[2].
    constexpr std::array<const char*, 5> keys{"oneStarCount", "twoStarCount", "threeStarCount",
                                              "fourStarCount", "fiveStarCount"};
    for (size_t stars = 0; stars < keys.size(); ++stars) {
        stats.counts[stars] = lenientInteger(json, keys[stars]).value_or(0);
    }
    return stats;
}

AlbumReviewPage AlbumReviewPage::decode(const nlohmann::json& json) {
    requireObject(json, "a page of album reviews");
    AlbumReviewPage page;
    // A page without "items" is a page with an empty list, not an error.
    if (const auto* items = presentMember(json, "items")) {
        page.reviews = readableElements(*items, AlbumReview::read);
    }
    // An empty token becomes none. Callers can then pass it straight to fetchReviews, which sends
    // any token that is present.
    page.continuationToken = lenientNonEmptyString(json, "continuationToken");
    // AlbumReviewStats::decode throws for anything but an object, so the kind is tested first:
    // statistics of another kind are left absent instead of failing the page.
    if (const auto* stats = presentMember(json, "stats"); stats && stats->is_object()) {
        page.stats = AlbumReviewStats::decode(*stats);
    }
    // The page stands without the user's review when it does not read.
    if (const auto* userReview = presentMember(json, "userReview")) {
        page.userReview = AlbumReview::read(*userReview);
    }
    return page;
}

// The id goes out as Uuid::text() gives it, whereas the review query and the deletion path use the
// lower-case form.
void writeJson(JsonWriter& writer, const ReviewUpload& upload) {
    writer.beginObject();
    writer.key("entityId");
    writer.string(upload.entityId.text());
    writer.key("entityType");
    writer.integer(upload.entityType);
    // Only absence leaves the key out; a title that is present but empty would be written as "".
    // saveReview turns empty texts into absent ones beforehand.
    if (upload.title) {
        writer.key("title");
        writer.string(*upload.title);
    }
    if (upload.body) {
        writer.key("body");
        writer.string(*upload.body);
    }
    writer.key("rating");
    writer.integer(upload.rating);
    writer.endObject();
}

} // namespace keystrel
