#pragma once

#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The claims of the service's access token (a JSON Web Token) that the application needs. The token is only
// read: its header is not interpreted and its signature is not checked; the service does that.
struct AccessToken {
    std::string raw;
    std::optional<Uuid> userId;
    std::optional<std::string> email;
    std::optional<std::string> username;
    std::optional<std::string> displayName;
    // True when the token carries no guest claim.
    bool isGuest = true;
    std::optional<std::string> deviceId;
    std::optional<std::string> country;
    std::optional<Date> expiresAt;

    // None when the text is not three dot-separated parts whose middle one is the base64url form of a JSON
    // object. Missing or mistyped claims leave their field absent.
    [[nodiscard]] static std::optional<AccessToken> parse(std::string_view text);

    // True when the expiry is unknown or earlier than `now` plus `margin`.
    [[nodiscard]] bool expires(std::chrono::milliseconds margin, Date now) const;

    bool operator==(const AccessToken&) const = default;
};

} // namespace keystrel
