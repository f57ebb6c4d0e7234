#pragma once

#include "core/CheckedCast.h"
#include "data/queries/Statistics.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace keystrel {

// A speed or a percentage as the home page shows it: a whole number, halves rounded away from zero. Like
// the results' speeds, a value that is not a finite number shows as 0; a rounding beyond the 64-bit range
// stays at the range's end.
[[nodiscard]] inline int64_t roundedWhole(double value) noexcept {
    if (!std::isfinite(value)) {
        return 0;
    }
    return saturatingInt64(std::round(value));
}

// A sum of two counts that stays at the range's end instead of overflowing on a damaged row.
[[nodiscard]] inline int64_t countSum(int64_t a, int64_t b) noexcept {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return a > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

// The speed the page leads with, in the identity header and the speed tier: the ranked average, or the
// practice average while the ranked one rounds to nothing. 0 before any figures.
[[nodiscard]] inline int64_t headlineWpm(const std::optional<HomeStats>& stats) noexcept {
    if (!stats) {
        return 0;
    }
    const int64_t ranked = roundedWhole(stats->rankedRecentWpm);
    return ranked >= 1 ? ranked : roundedWhole(stats->recentWpm);
}

} // namespace keystrel
