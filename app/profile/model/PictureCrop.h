#pragma once

namespace keystrel {

// The profile picture's framing: a photo laid out under a crop circle of a fixed diameter, zoomed and moved
// by the user, and the square around the circle exported at a pixel size. Sizes are points (the editor's
// view units) unless they say pixels; offsets move the photo right and down, as on screen.
struct CropOffset {
    double width = 0;
    double height = 0;

    friend bool operator==(const CropOffset&, const CropOffset&) = default;
};

struct CropLayout {
    double displayWidth = 0;
    double displayHeight = 0;
    double limitX = 0;
    double limitY = 0;

    friend bool operator==(const CropLayout&, const CropLayout&) = default;
};

// A rectangle in the exported square's pixels, its origin at the top left.
struct CropRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const CropRect&, const CropRect&) = default;
};

namespace PictureCrop {
inline constexpr double circleDiameter = 224;
inline constexpr int exportSide = 400;
inline constexpr int decodedSide = 1600;
inline constexpr double minimumZoom = 1;
inline constexpr double maximumZoom = 4;
} // namespace PictureCrop

// At zoom 1 the photo's shorter side spans the diameter; a zoom below 1 (or not a number) counts as 1. A
// photo without pixels is laid out as the diameter's square.
[[nodiscard]] CropLayout cropLayout(double imageWidth, double imageHeight, double zoom, double diameter);
// Keeps the circle covered: each axis within its limit.
[[nodiscard]] CropOffset clampCropOffset(CropOffset offset, const CropLayout& layout);
// Where the photo is drawn in an export of `pixels` a side: the diameter's square around the circle,
// scaled, with the offset clamped again so that no edge shows.
[[nodiscard]] CropRect exportRect(double imageWidth, double imageHeight, double zoom, CropOffset offset,
                                  int pixels, double diameter);

} // namespace keystrel
