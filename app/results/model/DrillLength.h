#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace keystrel {

// How often a single-word drill repeats its word; the raw value is the repetition count. Not stored.
enum class DrillLength : int64_t { shortDrill = 10, medium = 20, longDrill = 40, extraLong = 80 };

inline constexpr std::array<DrillLength, 4> allDrillLengths{DrillLength::shortDrill, DrillLength::medium,
                                                            DrillLength::longDrill, DrillLength::extraLong};

[[nodiscard]] constexpr int64_t rawValue(DrillLength length) noexcept {
    return static_cast<int64_t>(length);
}

// Nothing for any count but 10, 20, 40 and 80.
[[nodiscard]] constexpr std::optional<DrillLength> drillLengthFromRawValue(int64_t raw) noexcept {
    for (auto length : allDrillLengths) {
        if (rawValue(length) == raw) {
            return length;
        }
    }
    return std::nullopt;
}

} // namespace keystrel
