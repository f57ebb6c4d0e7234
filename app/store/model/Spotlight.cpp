/*
 * Holds the stateless rules of a slide banner with tiles: its measures by width, the slide to show
 * and when to move on. The caller keeps the slide index, which may be out of range.
 */
#include "Spotlight.h"

#include <algorithm>

namespace keystrel::spotlight {

Arrangement arrange(double width, bool hasSlides, std::size_t tiles) {
    const bool wide = width >= wideWidth;
    if (!hasSlides) {
        return {false, wide ? 4 : 2, 0, width};
    }
    Arrangement arrangement{true, 0, width < tallWidth ? 300.0 : 380.0, 0};
    if (tiles > 0 && wide) {
        arrangement.tileColumns = 2;
        // At width 1016 the tiles get 1000 * 2 / 5 = 400.
        arrangement.tilesWidth = (width - spacing) * 2 / 5;
    }
    return arrangement;
}

BannerLayout bannerLayout(double width) {
    if (width >= tallWidth) {
        return {false, 30, 3, std::min(width * 0.55, 400.0), 40, 0};
    }
    return {true, 24, 2, width * 0.8, 24, 0.4};
}

std::optional<std::size_t> currentSlide(int index, std::size_t count) {
    if (count == 0) {
        return std::nullopt;
    }
    // The sign is tested first, as a negative index would turn into a huge unsigned one.
    if (index >= 0 && static_cast<std::size_t>(index) < count) {
        return static_cast<std::size_t>(index);
    }
    return 0;
}

int nextSlide(int index, std::size_t count) {
    if (count == 0) {
        return index;
    }
    const auto n = static_cast<long long>(count);
    const long long next = (static_cast<long long>(index) + 1) % n;
    // The remainder keeps the sign: index -5 of 3 slides gives -1, which becomes 2.
    return static_cast<int>(next < 0 ? next + n : next);
}

bool advances(std::size_t count, bool hovered, bool motionReduced) {
    return count >= 2 && !hovered && !motionReduced;
}

} // namespace keystrel::spotlight
