#pragma once

#include "core/JsonWriter.h"
#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// One review of an album as the service returns it. Lenient but for its id.
struct AlbumReview {
    Uuid id;
    // A new random id when the service sends none, so two readings of such a review differ in it.
    Uuid albumID;
    std::optional<Uuid> userID;
    std::string displayName;
    std::string countryCode;
    // Only an https address.
    std::optional<std::string> pictureURL;
    // Trimmed of white space and line breaks at both ends.
    std::string title;
    std::string body;
    // Whole stars, as sent: no range is applied.
    int64_t rating = 0;
    bool isEdited = false;
    std::optional<Date> createdAt;

    // Throws DecodingError for a value that is not an object, or "Not a review id". A reviewer with a
    // member that is neither a text nor null counts as no reviewer at all.
    [[nodiscard]] static AlbumReview decode(const nlohmann::json& json);
    // None where `decode` throws.
    [[nodiscard]] static std::optional<AlbumReview> read(const nlohmann::json& json);

    friend bool operator==(const AlbumReview&, const AlbumReview&) = default;
};

// The rating statistics of one album.
struct AlbumReviewStats {
    float averageRating = 0;
    // As sent, neither derived from nor checked against `counts`.
    int64_t count = 0;
    // One-star to five-star ratings.
    std::array<int64_t, 5> counts{};

    [[nodiscard]] static AlbumReviewStats decode(const nlohmann::json& json);

    friend bool operator==(const AlbumReviewStats&, const AlbumReviewStats&) = default;
};

// One page of an album's reviews, with its statistics and the signed-in user's own review. Lenient: a
// review that does not read is left out of the list, or leaves `userReview` absent; only a value that is not
// an object throws DecodingError.
struct AlbumReviewPage {
    std::vector<AlbumReview> reviews;
    std::optional<AlbumReviewStats> stats;
    std::optional<AlbumReview> userReview;
    std::optional<std::string> continuationToken;

    [[nodiscard]] static AlbumReviewPage decode(const nlohmann::json& json);

    friend bool operator==(const AlbumReviewPage&, const AlbumReviewPage&) = default;
};

// The user's review as it is sent; an absent title or body leaves its key out.
struct ReviewUpload {
    // What is reviewed: 0 is an album, the only kind there is.
    static constexpr int64_t albumEntity = 0;

    Uuid entityId;
    int64_t entityType = albumEntity;
    std::optional<std::string> title;
    std::optional<std::string> body;
    int64_t rating = 0;

    friend bool operator==(const ReviewUpload&, const ReviewUpload&) = default;
};

// Throws std::invalid_argument for a text that is not UTF-8.
void writeJson(JsonWriter& writer, const ReviewUpload& upload);

} // namespace keystrel
