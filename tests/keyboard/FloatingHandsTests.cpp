#include "app/keyboard/model/FloatingHands.h"

#include <gtest/gtest.h>

using namespace keystrel;

TEST(FloatingHands, LitDigits) {
    using D = HandDigit;
    struct Case {
        KeyGuide guide;
        std::set<D> left, right;
    };
    std::vector<Case> cases{
        {KeyGuide::correcting(), {}, {D::pinky}},
        {{"Space", Finger::leftThumb, ShiftSide::none, false}, {D::thumb}, {D::thumb}},
        {{"KeyE", Finger::leftMiddle, ShiftSide::right, false}, {D::middle}, {D::pinky}},
        {{"KeyE", std::nullopt, ShiftSide::left, false}, {D::pinky}, {}},
        {{std::nullopt, Finger::leftMiddle, ShiftSide::none, false}, {}, {}},
        {KeyGuide::empty(), {}, {}},
    };
    for (const auto& [guide, left, right] : cases) {
        EXPECT_EQ(litDigits(HandSide::left, guide), left);
        EXPECT_EQ(litDigits(HandSide::right, guide), right);
    }
}

TEST(FloatingHands, ScaleSteps) {
    EXPECT_DOUBLE_EQ(clampedHandScale(1.0 * scrollScaleFactor(1, false)), 1.1);
    EXPECT_DOUBLE_EQ(clampedHandScale(1.0 * scrollScaleFactor(-3, false)), 0.9090909090909091);
    EXPECT_DOUBLE_EQ(scrollScaleFactor(10, true), 1.05);
    EXPECT_DOUBLE_EQ(scrollScaleFactor(0, true), 1);
    EXPECT_DOUBLE_EQ(pinchScaleFactor(0.2), 1.2);
    EXPECT_DOUBLE_EQ(clampedHandScale(2.5 * scrollScaleFactor(1, false)), 2.5);
    EXPECT_DOUBLE_EQ(clampedHandScale(0.5 * scrollScaleFactor(-1, false)), 0.5);
}
