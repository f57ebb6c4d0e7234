#pragma once

#include <cstddef>
#include <optional>

namespace keystrel::spotlight {

// Below this width the banner is narrow and the row short; from `wideWidth` on the tiles stand beside it.
inline constexpr double tallWidth = 560;
inline constexpr double wideWidth = 760;
inline constexpr double spacing = 16;
inline constexpr double tileRowHeight = 182;
inline constexpr double advanceSeconds = 4;

// How a spotlight block fills its row at a width.
struct Arrangement {
    bool banner = false;
    // 0 when no tiles are shown.
    int tileColumns = 0;
    // The banner row's height; 0 for tiles alone, whose rows are `tileRowHeight` each.
    double height = 0;
    // The tiles' share beside a banner: two fifths of the width after the spacing.
    double tilesWidth = 0;

    friend bool operator==(const Arrangement&, const Arrangement&) = default;
};

[[nodiscard]] Arrangement arrange(double width, bool hasSlides, std::size_t tiles);

// The banner's text column and title at its own width.
struct BannerLayout {
    bool narrow = false;
    double titleSize = 30;
    int descriptionLines = 3;
    double columnMaxWidth = 400;
    double leadingPadding = 40;
    double shadowOpacity = 0;

    friend bool operator==(const BannerLayout&, const BannerLayout&) = default;
};

[[nodiscard]] BannerLayout bannerLayout(double width);

// The slide shown for a stored position: the first one when the position has run past the end.
[[nodiscard]] std::optional<std::size_t> currentSlide(int index, std::size_t count);
[[nodiscard]] int nextSlide(int index, std::size_t count);
// The carousel waits and advances only with two slides or more, the pointer away and motion allowed.
[[nodiscard]] bool advances(std::size_t count, bool hovered, bool motionReduced);

} // namespace keystrel::spotlight
