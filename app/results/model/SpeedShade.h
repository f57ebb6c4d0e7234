#pragma once

namespace keystrel {

// The green of a word's speed in the speed card's bars and chips, darker for slower words: rank 1 is
// (8, 115, 8) and rank 10 (80, 250, 80) of 255, whatever the appearance.
struct SpeedShade {
    double red = 0;
    double green = 0;
    double blue = 0;
};

[[nodiscard]] SpeedShade speedShade(double rank) noexcept;

// Black text on the lighter half (ranks above 5), white on the darker.
[[nodiscard]] bool speedShadeTakesBlackText(double rank) noexcept;

} // namespace keystrel
