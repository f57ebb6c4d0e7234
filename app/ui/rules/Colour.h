#pragma once

#include <cstdint>

namespace keystrel::ui {

// An sRGB colour with straight (not premultiplied) alpha, each component from 0 to 1.
struct Rgba {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// The appearance a colour is drawn for.
struct Appearance {
    bool dark = false;
    bool highContrast = false;
};

// Red from bits 16 to 23, green from bits 8 to 15, blue from bits 0 to 7.
[[nodiscard]] Rgba fromHex(std::uint32_t rgb, std::uint8_t alpha = 255);

// A grey level (0 is black, 1 is white) with an alpha.
[[nodiscard]] Rgba whiteLevel(double white, double alpha = 1);

// Linear interpolation of the sRGB components and alpha; fraction 0 gives `from`.
[[nodiscard]] Rgba blend(const Rgba& from, const Rgba& to, double fraction);

} // namespace keystrel::ui
