/*
 * Checks which digits of each hand light up for a key guide, and how scroll and pinch input
 * becomes a factor on the hand scale. Both hands are compared as whole sets, so a digit lit by
 * mistake fails just as a missing one does.
 */
#include "app/keyboard/model/FloatingHands.h"

#include <gtest/gtest.h>

using namespace keystrel;

// A guide made in one call, so that GCC 12 does not take the key of a guide listed in place for
// uninitialized.
KeyGuide guide(const char* key, std::optional<Finger> finger, ShiftSide shift) {
    KeyGuide made;
    if (key != nullptr) {
        made.keyID = key;
    }
    made.finger = finger;
    made.shift = shift;
    return made;
}

TEST(FloatingHands, LitDigits) {
    using D = HandDigit;
    struct Case {
        KeyGuide guide;
        std::set<D> left, right;
    };
    // Space lights both thumbs whichever thumb the guide names, and a finger without a key lights
    // nothing.
    const Case cases[] = {
        {KeyGuide::correcting(), {}, {D::pinky}},
        {guide("Space", Finger::leftThumb, ShiftSide::none), {D::thumb}, {D::thumb}},
        {guide("KeyE", Finger::leftMiddle, ShiftSide::right), {D::middle}, {D::pinky}},
        {guide("KeyE", std::nullopt, ShiftSide::left), {D::pinky}, {}},
        {guide(nullptr, Finger::leftMiddle, ShiftSide::none), {}, {}},
        {KeyGuide::empty(), {}, {}},
    };
    for (const auto& [guide, left, right] : cases) {
        EXPECT_EQ(litDigits(HandSide::left, guide), left);
        EXPECT_EQ(litDigits(HandSide::right, guide), right);
    }
}

TEST(FloatingHands, ScaleSteps) {
    EXPECT_DOUBLE_EQ(clampedHandScale(1.0 * scrollScaleFactor(1, false)), 1.1);
    // A scroll of -3 gives 1 / 1.1, a single step down and not three.
    EXPECT_DOUBLE_EQ(clampedHandScale(1.0 * scrollScaleFactor(-3, false)), 0.9090909090909091);
    EXPECT_DOUBLE_EQ(scrollScaleFactor(10, true), 1.05);
    EXPECT_DOUBLE_EQ(scrollScaleFactor(0, true), 1);
    EXPECT_DOUBLE_EQ(pinchScaleFactor(0.2), 1.2);
    // 2.5 * 1.1 = 2.75 comes back to 2.5.
    EXPECT_DOUBLE_EQ(clampedHandScale(2.5 * scrollScaleFactor(1, false)), 2.5);
    EXPECT_DOUBLE_EQ(clampedHandScale(0.5 * scrollScaleFactor(-1, false)), 0.5);
}
