/*
 * Builds and mixes colours as plain component arithmetic, without clamping any input.
 */
#include "app/ui/rules/Colour.h"

namespace keystrel::ui {

Rgba fromHex(std::uint32_t rgb, std::uint8_t alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha / 255.0};
}

Rgba whiteLevel(double white, double alpha) {
    return {white, white, white, alpha};
}

Rgba blend(const Rgba& from, const Rgba& to, double fraction) {
    // A fraction outside 0 to 1 extrapolates past the two colours, so callers keep it in range.
    const auto mix = [fraction](double a, double b) { return a + (b - a) * fraction; };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue),
            mix(from.alpha, to.alpha)};
}

} // namespace keystrel::ui
