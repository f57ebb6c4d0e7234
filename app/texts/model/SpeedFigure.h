#pragma once

#include <cstdint>
#include <optional>

namespace keystrel {

// A stored speed as the row's figures show it: rounded to the nearest whole number, halves away from zero.
// None for no speed, and for one that is not a finite number or whose rounding leaves the 64-bit range, which
// the row shows as an en dash like a text never run.
[[nodiscard]] std::optional<int64_t> speedFigure(std::optional<float> wpm) noexcept;

} // namespace keystrel
