#pragma once

#include "app/keyboard/sound/KeySound.h"

#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The point size of the practice text is the raw value.
enum class TypingTextSize { small, medium, large, extraLarge };

[[nodiscard]] double rawValue(TypingTextSize size);
// Compares numbers, so 29.0 is `medium`.
[[nodiscard]] std::optional<TypingTextSize> typingTextSizeFromRawValue(double raw);

enum class CaretStyle { line, block, underline };

[[nodiscard]] std::string_view rawValue(CaretStyle caret);
[[nodiscard]] std::optional<CaretStyle> caretStyleFromRawValue(std::string_view raw);

// Which finger guides the practice page shows: `full` is the on-screen keyboard with the fingers drawn on it,
// `fingersOnly` the floating hands alone.
enum class FingerGuidance { full, fingersOnly, keyboardAndHands, keyboardOnly, off };

[[nodiscard]] std::string_view rawValue(FingerGuidance guidance);
[[nodiscard]] std::optional<FingerGuidance> fingerGuidanceFromRawValue(std::string_view raw);
[[nodiscard]] bool showsKeyboard(FingerGuidance guidance);
[[nodiscard]] bool showsFloatingHands(FingerGuidance guidance);

// The English display title of a sound theme ("Cherry Blue PBT").
[[nodiscard]] std::string_view title(KeySoundTheme theme);

// The offset of a floating hand from its resting place; x 0, y 0 is the resting place.
struct HandPlacement {
    double x = 0;
    double y = 0;

    friend bool operator==(const HandPlacement&, const HandPlacement&) = default;
};

// How the practice text looks and sounds and which finger guides are shown, saved whole under
// "practice.textStyle".
struct TypingTextStyle {
    // Absent: the default font.
    std::optional<std::string> fontFamily;
    TypingTextSize size = TypingTextSize::medium;
    CaretStyle caret = CaretStyle::line;
    bool soundEnabled = true;
    KeySoundTheme soundTheme = KeySoundTheme::creamy;
    double soundVolume = 1.0;
    FingerGuidance guidance = FingerGuidance::full;
    double keyboardSize = 100.0;
    HandPlacement leftHand;
    HandPlacement rightHand;
    double handScale = 1.0;

    // Whether every number can be written to JSON: NaN and the infinities cannot, and a stored style
    // holding one would not read back.
    [[nodiscard]] bool isEncodable() const noexcept;
    // "fontFamily" only when present. Throws std::invalid_argument when a number is not finite.
    [[nodiscard]] std::string encode() const;
    // Starts from the default style; absent or null keys keep their defaults, unknown keys are ignored. An
    // unknown sound theme or guidance keeps its default; any other ill-formed key, a non-finite number
    // included, fails the whole value with DecodingError. A number outside the range its control offers
    // reads as the nearest end of it (volume 0 to 1, keyboard size 30 to 100, hand scale 0.5 to 2.5, hand
    // offsets within 10,000 points), so that a stored value costs no more than the control can set.
    [[nodiscard]] static TypingTextStyle decode(std::string_view json);
    // The stored style, or the default style when nothing, or nothing decodable, is stored.
    [[nodiscard]] static TypingTextStyle fromStored(const std::optional<std::string>& json);

    friend bool operator==(const TypingTextStyle&, const TypingTextStyle&) = default;
};

} // namespace keystrel
