#pragma once

#include "api/albums/AlbumCatalog.h"
#include "api/ranked/ServerText.h"
#include "core/JsonWriter.h"
#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// What one step of an album (one text) asks before it counts as passed.
struct AlbumConditions {
    int64_t minimumAttempts = 0;
    int64_t minimumWpm = 0;
    // In percent, 0 to 100; wider than the 32-bit accuracies of runs and attempts.
    double minimumAccuracy = 0;

    // Lenient inside: a bound that is missing or unreadable is 0. Throws DecodingError for a value that is
    // not an object.
    [[nodiscard]] static AlbumConditions decode(const nlohmann::json& json);

    friend bool operator==(const AlbumConditions&, const AlbumConditions&) = default;
};

// {"minimumAttempts":…,"minimumWpm":…,"minimumAccuracy":…}, in that order, the bounds as JSON integers and
// the accuracy as a JSON number. Throws std::invalid_argument for an accuracy that is not finite.
void writeJson(JsonWriter& writer, const AlbumConditions& conditions);

// Everything the album page shows of the album itself. Lenient but for its id.
struct AlbumMetadata {
    Uuid id;
    std::string title;
    std::string description;
    std::optional<Uuid> ownerID;
    std::string ownerName;
    std::optional<std::string> coverImageURL;
    std::string category;
    std::vector<std::string> tags;
    // The practice language of the album's texts.
    std::string languageCode;
    AlbumKind kind = AlbumKind::casual;
    AlbumDifficulty difficulty = AlbumDifficulty::easy;
    AlbumPricing pricing = AlbumPricing::free;
    int64_t textsCount = 0;
    int64_t completionsCount = 0;
    int64_t reviewsCount = 0;
    float averageRating = 0;
    int64_t purchasesCount = 0;
    std::optional<Date> createdAt;

    // Throws DecodingError for a value that is not an object, or "Not an album id".
    [[nodiscard]] static AlbumMetadata decode(const nlohmann::json& json);

    friend bool operator==(const AlbumMetadata&, const AlbumMetadata&) = default;
};

// The answer of the album metadata call: the album, whether the user owns it, and its texts without their
// content, in album order.
struct AlbumPreview {
    // Known by its id.
    struct Text {
        Uuid id;
        std::string title;
        int64_t sequence = 0;
        AlbumConditions conditions;

        // Strict: every member is required.
        [[nodiscard]] static Text decode(const nlohmann::json& json);

        friend bool operator==(const Text&, const Text&) = default;
    };

    AlbumMetadata metadata;
    bool isOwned = false;
    // All or nothing: one unreadable text leaves the list empty, and the preview still reads.
    std::vector<Text> texts;

    // Throws DecodingError when the metadata is missing or does not read.
    [[nodiscard]] static AlbumPreview decode(const nlohmann::json& json);

    friend bool operator==(const AlbumPreview&, const AlbumPreview&) = default;
};

// The answer of the album download call: the album and its complete texts, in album order.
struct AlbumDownload {
    // The text's own members and, beside them in the same object, "sequence" and "conditions".
    struct Text {
        ServerText text;
        int64_t sequence = 0;
        AlbumConditions conditions;

        // Throws what the text's reader throws; a missing or unreadable place or conditions are zeros.
        [[nodiscard]] static Text decode(const nlohmann::json& json);

        friend bool operator==(const Text&, const Text&) = default;
    };

    AlbumMetadata metadata;
    // All or nothing, as the preview's: a download never gives part of an album.
    std::vector<Text> texts;

    [[nodiscard]] static AlbumDownload decode(const nlohmann::json& json);

    friend bool operator==(const AlbumDownload&, const AlbumDownload&) = default;
};

} // namespace keystrel
