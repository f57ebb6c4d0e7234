#pragma once

#include "data/db/Date.h"

#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The tokens that prove the account. Secrets: never log, show or send them anywhere but to the service.
struct Credentials {
    std::string accessToken;
    std::string refreshToken;
    Date refreshTokenExpires;

    bool operator==(const Credentials&) const = default;
};

// The stored form: JSON with "refreshTokenExpires" as seconds since 1 January 2001 UTC, with fraction.
[[nodiscard]] std::string credentialsJson(const Credentials& credentials);
// None when the text is not readable credentials (a key missing, the date as a text, a value out of range).
[[nodiscard]] std::optional<Credentials> credentialsFromJson(std::string_view json);

} // namespace keystrel
