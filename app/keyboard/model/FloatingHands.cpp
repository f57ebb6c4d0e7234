/*
 * Works out which digits light up on the floating hands, how scrolling and pinching scale them,
 * and the shapes they are drawn from. The scale factors are multipliers, with 1 meaning no change.
 */
#include "app/keyboard/model/FloatingHands.h"

namespace keystrel {

std::set<HandDigit> litDigits(HandSide side, const KeyGuide& guide) {
    // A correction lights only the right little finger, whatever else the guide holds.
    if (guide.isCorrecting) {
        return side == HandSide::right ? std::set<HandDigit>{HandDigit::pinky} : std::set<HandDigit>{};
    }
    std::set<HandDigit> digits;
    if ((guide.shift == ShiftSide::right && side == HandSide::right) ||
        (guide.shift == ShiftSide::left && side == HandSide::left)) {
        digits.insert(HandDigit::pinky);
    }
    // A thumb lights on both hands, any other finger only on its own. It joins a Shift digit
    // already in the set.
    if (guide.keyID && guide.finger && (isThumb(*guide.finger) || handOf(*guide.finger) == side)) {
        digits.insert(digitOf(*guide.finger));
    }
    return digits;
}

double scrollScaleFactor(double deltaY, bool hasPreciseDeltas) {
    if (deltaY == 0) {
        return 1;
    }
    if (hasPreciseDeltas) {
        // Proportional to the distance: a delta of 10 gives 1.05, and -10 gives 0.95.
        return 1 + 0.005 * deltaY;
    }
    // The two factors are reciprocals, so one notch up and one down restore the size.
    return deltaY > 0 ? 1.1 : 1 / 1.1;
}

double pinchScaleFactor(double magnification) {
    return 1 + magnification;
}

double clampedHandScale(double scale) {
    return handScaleRange.clamped(scale);
}

HandPartShape digitShape(HandDigit digit) {
    const Size corner{15, 12};
    switch (digit) {
    case HandDigit::thumb:
        return {{22, 88, 80, 26}, corner, {42, 101}, 40, {-10, 15}};
    case HandDigit::index:
        return {{60, 15, 25, 95}, corner, {60, 100}, -20, {}};
    case HandDigit::middle:
        return {{88, -10, 28, 110}, corner, {88, -10}, 0, {}};
    case HandDigit::ring:
        return {{125, 5, 26, 94}, corner, {125, 90}, 10, {}};
    case HandDigit::pinky:
        return {{170, 30, 20, 85}, corner, {170, 65}, 20, {}};
    }
    return {};
}

HandPartShape palmShape() {
    return {{55, 80, 130, 100}, {30, 50}, {}, 0, {}};
}

} // namespace keystrel
