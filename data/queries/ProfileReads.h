#pragma once

#include "core/RoundTiming.h"

#include <cstdint>
#include <optional>

namespace keystrel {

// The user's best and last round on a text, and how many finished runs of anyone the text has.
struct TextTimings {
    std::optional<RoundTiming> best;
    std::optional<RoundTiming> last;
    int64_t runs = 0;

    friend bool operator==(const TextTimings&, const TextTimings&) = default;
};

} // namespace keystrel
