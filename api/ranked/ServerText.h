#pragma once

#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// A typing text as the service sends it: in the text feed, as the text of a ranked race and as an album
// step. Fields that the service leaves out take the defaults below.
struct ServerText {
    Uuid id;
    std::string title;
    std::string text;
    std::string author;
    std::string languageCode;
    int64_t timeInSeconds = 0;
    bool isSingleWord = false;
    bool isForUser = false;
    bool isDeleted = false;
    std::optional<Date> deletedAt;
    std::optional<Date> createdAt;
    std::optional<Date> lastModifiedAt;
    std::optional<Date> syncDate;
    std::optional<int64_t> charactersCount;
    std::optional<int64_t> wordsCount;
    // UTF-16 offsets where the second, third ... sector begins.
    std::vector<int64_t> sectors;
    std::vector<std::string> importantWords;

    // Throws DecodingError: "id" is required and must be a UUID ("Not a text id"); a member of the wrong
    // kind fails the text. A missing "languageCode" is taken from the nested "language" object's "code".
    [[nodiscard]] static ServerText decode(const nlohmann::json& json);

    friend bool operator==(const ServerText&, const ServerText&) = default;
};

} // namespace keystrel
