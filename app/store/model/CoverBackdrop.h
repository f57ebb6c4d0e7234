#pragma once

#include "app/ui/rules/Colour.h"

#include <optional>

namespace keystrel {

// Hue, saturation and brightness, each from 0 to 1.
struct Hsb {
    double hue = 0;
    double saturation = 0;
    double brightness = 0;

    friend bool operator==(const Hsb&, const Hsb&) = default;
};

[[nodiscard]] Hsb hsbOf(const ui::Rgba& colour);
[[nodiscard]] ui::Rgba fromHsb(const Hsb& colour);

// The dark blue-grey shown wherever no cover colour is known yet.
[[nodiscard]] ui::Rgba coverPlaceholderColor();

// A cover's average colour pressed into a dark, muted band (brightness 0.14 to 0.27, saturation at most
// 0.6) that keeps its hue, so that white text and controls stay readable on it.
[[nodiscard]] Hsb backdropHsb(const ui::Rgba& average);

// The backdrop of a cover whose 1 × 1 pixel average is `average` (premultiplied, so transparent parts count
// as black); the placeholder colour when the cover gave no pixel.
[[nodiscard]] ui::Rgba backdropColor(const std::optional<ui::Rgba>& average);

} // namespace keystrel
