#pragma once

#include "data/db/Uuid.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The user's public profile as the service returns it.
struct ServerProfile {
    std::optional<Uuid> userId;
    std::string displayName;
    std::string country; // a country code in whatever case the service sends
    std::optional<std::string> profilePicture;
    std::optional<bool> showMyDetailsGlobally;
    std::optional<bool> sendMeStatisticalUpdates;

    // Strict apart from missing and null members: a member of another kind, or a "userId" that is not a
    // UUID ("Not a user id"), throws DecodingError.
    [[nodiscard]] static ServerProfile decode(const nlohmann::json& data);

    friend bool operator==(const ServerProfile&, const ServerProfile&) = default;
};

// The service's answer to a change of display name or country.
struct ProfileUpdate {
    std::optional<std::string> displayName;
    std::optional<std::string> country;

    [[nodiscard]] static ProfileUpdate decode(const nlohmann::json& data);

    friend bool operator==(const ProfileUpdate&, const ProfileUpdate&) = default;
};

// The body of a change of display name or country: the text alone as one JSON string. Throws
// std::invalid_argument for a text that is not UTF-8.
[[nodiscard]] std::string bareJsonString(std::string_view text);

// The answer to a picture upload: "data" is the new picture's address as one JSON string, kept as sent.
[[nodiscard]] std::string decodePictureAddress(const nlohmann::json& data);

} // namespace keystrel
