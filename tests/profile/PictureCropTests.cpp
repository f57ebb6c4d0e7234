#include "app/profile/model/PictureCrop.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

constexpr double diameter = PictureCrop::circleDiameter;

void expectNear(const CropRect& actual, const CropRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

TEST(PictureCrop, LayoutCoversTheCircleAtEveryZoom) {
    const auto one = cropLayout(1600, 1000, 1, diameter);
    EXPECT_NEAR(one.displayWidth, 358.4, 1e-9);
    EXPECT_NEAR(one.displayHeight, 224, 1e-9);
    EXPECT_NEAR(one.limitX, 67.2, 1e-9);
    EXPECT_EQ(one.limitY, 0);
    const auto two = cropLayout(1600, 1000, 2, diameter);
    EXPECT_NEAR(two.limitX, 246.4, 1e-9);
    EXPECT_NEAR(two.limitY, 112, 1e-9);
    EXPECT_EQ(cropLayout(1600, 1000, 0.5, diameter), one);
    EXPECT_EQ(cropLayout(0, 1000, 1, diameter), (CropLayout{diameter, diameter, 0, 0}));
    EXPECT_EQ(clampCropOffset({500, -500}, one), (CropOffset{one.limitX, 0}));
    EXPECT_EQ(clampCropOffset({40, 40}, cropLayout(800, 800, 1, diameter)), (CropOffset{0, 0}));
}

// The rectangles say which part of the photo reaches the 400-pixel square (origin at the top left).
TEST(PictureCrop, ExportRectangles) {
    // Centred: the middle 1000 x 1000 pixels.
    expectNear(exportRect(1600, 1000, 1, {}, 400, diameter), {-120, 0, 640, 400});
    // Pushed right as far as it goes: the leftmost 1000 x 1000 pixels; further is clamped.
    expectNear(exportRect(1600, 1000, 1, {67.2, 0}, 400, diameter), {0, 0, 640, 400});
    expectNear(exportRect(1600, 1000, 1, {500, -500}, 400, diameter), {0, 0, 640, 400});
    // Zoom 2, pushed right and down: the 500 x 500 pixels at the photo's top left.
    expectNear(exportRect(1600, 1000, 2, {246.4, 112}, 400, diameter), {0, 0, 1280, 800});
    // Moved up as far as it goes: the photo's bottom edge meets the square's.
    expectNear(exportRect(1600, 1000, 2, {0, -112}, 400, diameter), {-440, -400, 1280, 800});
}

} // namespace
} // namespace keystrel
