#pragma once

#include "core/TextTranslator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace keystrel {

// The integer values are those stored in the keyboard layout files.
enum class Finger {
    leftPinky = 0,
    leftRing = 1,
    leftMiddle = 2,
    leftIndex = 3,
    rightIndex = 4,
    rightMiddle = 5,
    rightRing = 6,
    rightPinky = 7,
    leftThumb = 8,
    rightThumb = 9,
};

inline constexpr std::array<Finger, 10> allFingers{
    Finger::leftPinky,   Finger::leftRing,  Finger::leftMiddle, Finger::leftIndex, Finger::rightIndex,
    Finger::rightMiddle, Finger::rightRing, Finger::rightPinky, Finger::leftThumb, Finger::rightThumb,
};

enum class HandDigit { thumb, index, middle, ring, pinky };

enum class HandSide { left, right };

enum class ShiftSide { none, left, right };

// Absent for a value outside 0 to 9.
[[nodiscard]] std::optional<Finger> fingerFromValue(std::int64_t value);
[[nodiscard]] bool isThumb(Finger finger);
[[nodiscard]] HandSide handOf(Finger finger);
[[nodiscard]] HandDigit digitOf(Finger finger);
// The finger's name as a screen reader speaks it, in the interface language.
[[nodiscard]] std::string spokenName(Finger finger, const TextTranslator& translate = englishText);

[[nodiscard]] inline constexpr std::size_t indexOf(Finger finger) {
    return static_cast<std::size_t>(finger);
}

} // namespace keystrel
