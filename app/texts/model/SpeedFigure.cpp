/*
 * Widens to double, which holds each float exactly, before rounding, and leaves the range check to
 * checkedInt64: 72.5 becomes 73.
 */
#include "app/texts/model/SpeedFigure.h"

#include "core/CheckedCast.h"

#include <cmath>

namespace keystrel {

std::optional<int64_t> speedFigure(std::optional<float> wpm) noexcept {
    if (!wpm) {
        return std::nullopt;
    }
    return checkedInt64(std::round(static_cast<double>(*wpm)));
}

} // namespace keystrel
