#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace keystrel {

// Every conversion of a computed double to an integer goes through here: a cast of NaN, an infinity or an
// out-of-range value is undefined behaviour in C++, so such values are refused instead of converted.
[[nodiscard]] inline std::optional<int64_t> checkedInt64(double value) noexcept {
    // 2^63 is exactly representable; every double below it fits in int64_t.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(value) || value >= limit || value < -limit) {
        return std::nullopt;
    }
    return static_cast<int64_t>(value);
}

// The same conversion that saturates instead: NaN gives the fallback, infinities and out-of-range values the
// nearest bound. For figures that must always have a value.
[[nodiscard]] inline int64_t saturatingInt64(double value, int64_t fallback = 0) noexcept {
    if (std::isnan(value)) {
        return fallback;
    }
    if (auto exact = checkedInt64(value)) {
        return *exact;
    }
    return value > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// A finite 32-bit figure: NaN and infinities, which a zero duration or an empty text would give, become 0;
// a finite value beyond the float range is held at the largest float.
[[nodiscard]] inline float finiteFigure(double value) noexcept {
    if (!std::isfinite(value)) {
        return 0.0F;
    }
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest) {
        return std::numeric_limits<float>::max();
    }
    if (value < -largest) {
        return -std::numeric_limits<float>::max();
    }
    return static_cast<float>(value);
}

} // namespace keystrel
