/*
 * Turns a cover's average colour into a dark backdrop: the colour is split into hue, saturation
 * and brightness, the last two are limited, and the result is converted back. Alpha is dropped on
 * the way, so the backdrop is opaque.
 */
#include "CoverBackdrop.h"

#include <algorithm>
#include <cmath>

namespace keystrel {

Hsb hsbOf(const ui::Rgba& colour) {
    const double most = std::max({colour.red, colour.green, colour.blue});
    const double least = std::min({colour.red, colour.green, colour.blue});
    const double range = most - least;
    Hsb hsb{0, most > 0 ? range / most : 0, most};
    // A grey has no range, so it keeps hue 0 and the divisions below never see a zero.
    if (range > 0) {
        double hue = 0;
        if (most == colour.red) {
            hue = std::fmod((colour.green - colour.blue) / range, 6.0);
        } else if (most == colour.green) {
            hue = (colour.blue - colour.red) / range + 2;
        } else {
            hue = (colour.red - colour.green) / range + 4;
        }
        // The red branch can go negative: red 1, green 0, blue 0.5 gives -0.5, which wraps to 5.5
        // and a hue of about 0.917.
        hsb.hue = (hue < 0 ? hue + 6 : hue) / 6;
    }
    return hsb;
}

ui::Rgba fromHsb(const Hsb& colour) {
    const double sector = std::fmod(colour.hue, 1.0) * 6;
    const double chroma = colour.brightness * colour.saturation;
    // The middle channel rises and falls within each pair of sectors. Hue 0.25 is sector 1.5, so
    // red gets half the chroma and green all of it.
    const double second = chroma * (1 - std::fabs(std::fmod(sector, 2.0) - 1));
    const double base = colour.brightness - chroma;
    double red = 0;
    double green = 0;
    double blue = 0;
    switch (static_cast<int>(sector)) {
    case 0:
        red = chroma, green = second;
        break;
    case 1:
        red = second, green = chroma;
        break;
    case 2:
        green = chroma, blue = second;
        break;
    case 3:
        green = second, blue = chroma;
        break;
    case 4:
        red = second, blue = chroma;
        break;
    default:
        red = chroma, blue = second;
        break;
    }
    return {red + base, green + base, blue + base, 1};
}

ui::Rgba coverPlaceholderColor() {
    return {0.13, 0.14, 0.17, 1};
}

Hsb backdropHsb(const ui::Rgba& average) {
    const Hsb cover = hsbOf(average);
    // Brightness 0.5 becomes 0.225, while 1 is capped at 0.27 and 0.2 is raised to 0.14.
    return {cover.hue, std::min(0.6, cover.saturation),
            std::min(0.27, std::max(0.14, cover.brightness * 0.45))};
}

ui::Rgba backdropColor(const std::optional<ui::Rgba>& average) {
    if (!average) {
        return coverPlaceholderColor();
    }
    return fromHsb(backdropHsb(*average));
}

} // namespace keystrel
