#pragma once

#include "core/CheckedCast.h"

#include <cmath>
#include <cstdint>

namespace keystrel {

// The one rounding rule of every speed shown as a whole number: halves away from zero, and a figure that is
// not a number or infinite reads 0. A rounding beyond the 64-bit range saturates instead of being undefined.
[[nodiscard]] inline int64_t roundedOrZero(float value) noexcept {
    if (!std::isfinite(value)) {
        return 0;
    }
    return saturatingInt64(std::round(static_cast<double>(value)));
}

} // namespace keystrel
