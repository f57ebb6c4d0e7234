/*
 * Computes how a photo lies under the crop circle and where it lands in the exported square. The
 * export runs the same layout and clamping functions that other callers can use, so both follow
 * the same limits.
 */
#include "PictureCrop.h"

#include <algorithm>
#include <cmath>

namespace keystrel {

CropLayout cropLayout(double imageWidth, double imageHeight, double zoom, double diameter) {
    CropLayout layout{diameter, diameter, 0, 0};
    if (imageWidth >= 1 && imageHeight >= 1) {
        // The shorter side spans the diameter exactly, so that a square photo has no slack at zoom 1.
        const double factor = std::isnan(zoom) ? 1 : std::max(zoom, 1.0);
        if (imageWidth <= imageHeight) {
            layout.displayWidth = diameter * factor;
            layout.displayHeight = imageHeight * diameter / imageWidth * factor;
        } else {
            layout.displayWidth = imageWidth * diameter / imageHeight * factor;
            layout.displayHeight = diameter * factor;
        }
    }
    // A 300 by 200 photo at zoom 1 and diameter 200 is shown at 300 by 200, which gives limitX 50
    // and limitY 0.
    layout.limitX = std::max((layout.displayWidth - diameter) / 2, 0.0);
    layout.limitY = std::max((layout.displayHeight - diameter) / 2, 0.0);
    return layout;
}

CropOffset clampCropOffset(CropOffset offset, const CropLayout& layout) {
    const auto clamp = [](double value, double limit) {
        return std::isnan(value) ? 0 : std::min(limit, std::max(value, -limit));
    };
    return {clamp(offset.width, layout.limitX), clamp(offset.height, layout.limitY)};
}

CropRect exportRect(double imageWidth, double imageHeight, double zoom, CropOffset offset, int pixels,
                    double diameter) {
    const CropLayout layout = cropLayout(imageWidth, imageHeight, zoom, diameter);
    const CropOffset clamped = clampCropOffset(offset, layout);
    // Pixels per point, so the diameter must not be 0. For a 300 by 200 photo at zoom 1, diameter
    // 200, 400 pixels and a horizontal offset of 50, k is 2, the width 600 and x = -100 + 100 = 0:
    // the photo's left edge just meets the square's.
    const double k = pixels / diameter;
    const double width = layout.displayWidth * k;
    const double height = layout.displayHeight * k;
    return {(pixels - width) / 2 + clamped.width * k, (pixels - height) / 2 + clamped.height * k, width,
            height};
}

} // namespace keystrel
