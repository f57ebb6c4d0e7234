#pragma once

#include "app/keyboard/model/Finger.h"
#include "app/keyboard/model/KeyGuide.h"
#include "app/keyboard/model/PlaneGeometry.h"
#include "core/NumberRange.h"

#include <set>

namespace keystrel {

// The digits that act for a guide on one of the two large floating hands.
[[nodiscard]] std::set<HandDigit> litDigits(HandSide side, const KeyGuide& guide);

// How much one scroll step resizes the hands: a trackpad scrolls by points, a mouse wheel by notches.
[[nodiscard]] double scrollScaleFactor(double deltaY, bool hasPreciseDeltas);
[[nodiscard]] double pinchScaleFactor(double magnification);
// The sizes a scroll or pinch can give the hands.
inline constexpr NumberRange handScaleRange{0.5, 2.5};
// How far a drag can take a hand from its resting place, in points either way: past the largest screen.
inline constexpr NumberRange handOffsetRange{-10000, 10000};
[[nodiscard]] double clampedHandScale(double scale);

// One part of the hand drawing: a right hand in a 220 × 140 box, fingers up.
struct HandPartShape {
    Rect rect;
    Size cornerSize;
    // The part is turned by `angle` degrees about `anchor`, then moved by `offset`.
    Point anchor;
    double angle = 0;
    Point offset;
};

[[nodiscard]] HandPartShape digitShape(HandDigit digit);
[[nodiscard]] HandPartShape palmShape();

} // namespace keystrel
