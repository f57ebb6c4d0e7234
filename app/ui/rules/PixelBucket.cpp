#include "app/ui/rules/PixelBucket.h"

#include <algorithm>
#include <cmath>

namespace keystrel::ui {

long long pixelBucket(double points, double scale) {
    // Callers pass view sizes; an unset or absurd size still must not overflow the integer conversion.
    constexpr double largest = 1 << 20;
    const double pixels = points * std::max(std::isnan(scale) ? 1.0 : scale, 1.0);
    if (!(pixels > 0)) {
        return 0;
    }
    const auto n = static_cast<long long>(std::ceil(std::min(pixels, largest)));
    return (n + 63) / 64 * 64;
}

} // namespace keystrel::ui
