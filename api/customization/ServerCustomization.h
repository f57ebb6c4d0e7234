#pragma once

#include "core/JsonWriter.h"
#include "data/db/Date.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// The avatar the user wears and the style of the user's leaderboard card, as the service keeps them. Read
// strictly: a member that is neither a text nor null throws DecodingError.
struct ServerCustomization {
    std::optional<std::string> avatarId;
    // A JSON document carried as text, passed on unchanged and never parsed here.
    std::optional<std::string> cardStyleJson;

    [[nodiscard]] static ServerCustomization decode(const nlohmann::json& json);

    friend bool operator==(const ServerCustomization&, const ServerCustomization&) = default;
};

// An absent field leaves its key out, never null. Throws std::invalid_argument for a text that is not UTF-8.
void writeJson(JsonWriter& writer, const ServerCustomization& customization);

// One reward the service holds for the user. Read strictly, and a reward list is all or nothing.
struct ServerEntitlement {
    std::optional<std::string> itemType;
    std::optional<std::string> itemId;
    std::optional<std::string> source;
    std::optional<Date> unlockedAt;

    [[nodiscard]] static ServerEntitlement decode(const nlohmann::json& json);
    // The answer's list; throws DecodingError when it is not a list or one element does not read.
    [[nodiscard]] static std::vector<ServerEntitlement> decodeList(const nlohmann::json& json);

    friend bool operator==(const ServerEntitlement&, const ServerEntitlement&) = default;
};

} // namespace keystrel
