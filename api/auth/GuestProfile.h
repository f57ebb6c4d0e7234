#pragma once

#include <string>

namespace keystrel {

// The display name and country code that new guest accounts receive; the country is also the fallback of a
// sign-in whose token names none.
struct GuestProfile {
    std::string displayName;
    std::string country;

    bool operator==(const GuestProfile&) const = default;
};

} // namespace keystrel
