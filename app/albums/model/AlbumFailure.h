#pragma once

#include "core/Cancelled.h"

#include <exception>
#include <string>

namespace keystrel {

// Which user text a failed album call shows.
struct AlbumFailure {
    enum class Kind {
        // The service said why; `message` holds its words.
        serviceMessage,
        offline,
        notConnected,
        noPractisableTexts,
        generic,
    };

    Kind kind = Kind::generic;
    std::string message;

    friend bool operator==(const AlbumFailure&, const AlbumFailure&) = default;
};

// An APIError by its case (a refusal without words of the service's own, an answer that could not be read
// and anything that is not a service error are generic); a refused download that leaves nothing to
// practise says so.
[[nodiscard]] AlbumFailure albumFailureOf(const std::exception_ptr& error);

} // namespace keystrel
