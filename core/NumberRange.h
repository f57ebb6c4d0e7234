#pragma once

namespace keystrel {

// The values a setting's control can give it, both ends included. A stored setting is read through its
// range, so that a value edited by hand, or written by an older build, costs no more than the control can
// ask for.
struct NumberRange {
    double lowest = 0;
    double highest = 0;

    // The nearest value within the range; NaN, which lies nowhere, reads as the lowest.
    [[nodiscard]] constexpr double clamped(double value) const noexcept {
        if (!(value >= lowest)) {
            return lowest;
        }
        return value > highest ? highest : value;
    }
};

} // namespace keystrel
