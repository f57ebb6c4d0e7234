#pragma once

#include "data/db/RecordMapping.h"

#include <string>
#include <vector>

namespace keystrel {

// One album kept on the device: the store's description of it, the user's favourite mark and its dates.
// `pricing`, `kind` and `difficulty` hold the store's codes unchecked, so any integer is kept as it came.
struct Album {
    static constexpr const char* tableName = "album";
    static constexpr std::array primaryKey{"id"};

    Uuid id;
    Uuid userId;
    std::string title;
    std::string description;
    std::string ownerName;
    std::optional<std::string> coverImageURL;
    std::string category;
    std::string languageCode;
    std::vector<std::string> tags;
    int64_t pricing = 0;
    int64_t kind = 0;
    int64_t difficulty = 0;
    int64_t textsCount = 0;
    int64_t reviewsCount = 0;
    float averageRating = 0;
    int64_t purchasesCount = 0;
    bool isFavorite = false;
    Date downloadedAt;
    Date modifiedAt;

    [[nodiscard]] std::vector<ColumnValue> columnValues() const;
    [[nodiscard]] static Album fromRow(const Row& row);

    friend bool operator==(const Album&, const Album&) = default;
};

} // namespace keystrel
