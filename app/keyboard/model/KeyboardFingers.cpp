/*
 * Places ten fingers and two palms over a keyboard for a given guide. create measures the home
 * keys once and keeps the knuckles, palm frames and resting tips; pose starts from these for every
 * guide. It first picks a target key for each finger, then derives a shift and tilt for each hand
 * from its active fingers, and last joins tips to the moved knuckles. lowestReach runs pose over a
 * layout's characters to find how far down the drawing can extend.
 */
#include "app/keyboard/model/KeyboardFingers.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace keystrel {

namespace {

// The fraction says where across the key's width the tip rests, with 0.5 as the middle.
struct HomeKey {
    std::string_view keyID;
    double fraction;
};

// Indexed by finger value.
constexpr std::array<HomeKey, 10> homeKeys{{
    {"KeyA", 0.5},
    {"KeyS", 0.5},
    {"KeyD", 0.5},
    {"KeyF", 0.5},
    {"KeyJ", 0.5},
    {"KeyK", 0.5},
    {"KeyL", 0.5},
    {"Semicolon", 0.5},
    {"Space", 0.3},
    {"Space", 0.7},
}};

struct FingerMetrics {
    double widthFactor;
    // From the hand's centre in key widths, and below the top edge of Space in key heights.
    double knuckleX;
    double knuckleY;
};

constexpr std::array<FingerMetrics, 10> fingerMetrics{{
    {0.5, -1.45, 0.35},
    {0.56, -0.48, 0},
    {0.58, 0.48, 0},
    {0.58, 1.45, 0.15},
    {0.58, -1.45, 0.15},
    {0.58, -0.48, 0},
    {0.56, 0.48, 0},
    {0.5, 1.45, 0.35},
    {0.76, 0.9, 1.3},
    {0.76, -0.9, 1.3},
}};

struct FingerTarget {
    Point point;
    bool isActive = false;
    bool holdsShift = false;
};

struct PalmShift {
    Point shift;
    double tilt = 0;
};

// The order 0 for left and 1 for right must match palmFrames, the shifts and the palms of a pose.
std::size_t handIndex(Finger finger) {
    return handOf(finger) == HandSide::left ? 0 : 1;
}

double squaredLength(Point p) {
    return p.x * p.x + p.y * p.y;
}

} // namespace

std::optional<KeyboardFingers> KeyboardFingers::create(const KeyboardGeometry& geometry) {
    const auto* keyF = geometry.frame("KeyF");
    const auto* keyA = geometry.frame("KeyA");
    const auto* keyJ = geometry.frame("KeyJ");
    const auto* semicolon = geometry.frame("Semicolon");
    const auto* space = geometry.frame("Space");
    // Written as a negated comparison so that a width that is not a number is refused too.
    if (!keyF || !keyA || !keyJ || !semicolon || !space || !(keyF->width > 0)) {
        return std::nullopt;
    }
    KeyboardFingers model;
    model.geometry = geometry;
    model.keyWidth = keyF->width;
    model.keyHeight = keyF->height;
    // A hand's centre lies midway between the home keys of its little and index fingers: middles
    // at 100 and 250 give 175.
    auto leftCenterX = (keyA->midX() + keyF->midX()) * 0.5;
    auto rightCenterX = (keyJ->midX() + semicolon->midX()) * 0.5;
    auto spaceTop = space->minY();

    for (auto finger : allFingers) {
        const auto& metrics = fingerMetrics[indexOf(finger)];
        auto centre = handOf(finger) == HandSide::left ? leftCenterX : rightCenterX;
        model.knuckles[indexOf(finger)] = {centre + metrics.knuckleX * model.keyWidth,
                                           spaceTop + metrics.knuckleY * model.keyHeight};
    }
    // The thumb aims 2.2 key widths inward from the hand's centre, stored as a fraction of Space.
    // With a key width of 50, a centre of 175 and a Space 280 wide starting at 220, that is 65 /
    // 280, about 0.23. The clamp keeps the tip off the ends of the key.
    model.leftThumbFraction =
        std::clamp((leftCenterX + 2.2 * model.keyWidth - space->minX()) / space->width, 0.05, 0.95);
    model.rightThumbFraction =
        std::clamp((rightCenterX - 2.2 * model.keyWidth - space->minX()) / space->width, 0.05, 0.95);

    auto palmWidth = 3.9 * model.keyWidth;
    auto palmHeight = 2.2 * model.keyHeight;
    auto palmTop = spaceTop - 0.3 * model.keyHeight;
    model.palmFrames = {Rect{leftCenterX - palmWidth / 2, palmTop, palmWidth, palmHeight},
                        Rect{rightCenterX - palmWidth / 2, palmTop, palmWidth, palmHeight}};

    // Needs the thumb fractions set above, because fractionOf reads them. A finger whose home key
    // has no frame keeps no resting tip.
    for (auto finger : allFingers) {
        if (const auto* home = geometry.frame(homeKeys[indexOf(finger)].keyID)) {
            model.homeTips[indexOf(finger)] =
                Point{home->minX() + model.fractionOf(finger) * home->width, home->midY()};
        }
    }
    return model;
}

// Applies to whatever key the finger is on, not just its home key; thumbs use the fractions fitted
// to this geometry.
double KeyboardFingers::fractionOf(Finger finger) const {
    switch (finger) {
    case Finger::leftThumb:
        return leftThumbFraction;
    case Finger::rightThumb:
        return rightThumbFraction;
    default:
        return homeKeys[indexOf(finger)].fraction;
    }
}

KeyboardFingers::Pose KeyboardFingers::pose(const KeyGuide& guide) const {
    PerFinger<FingerTarget> targets;
    for (auto finger : allFingers) {
        std::string_view key = homeKeys[indexOf(finger)].keyID;
        FingerTarget target;
        // A correction sets the guide's key and Shift aside: the right little finger goes to
        // Backspace and the others rest.
        if (guide.isCorrecting) {
            if (finger == Finger::rightPinky) {
                key = "Backspace";
                target.isActive = true;
            }
        } else {
            if (guide.keyID && guide.finger) {
                if (finger == *guide.finger) {
                    key = *guide.keyID;
                }
                // When a thumb is asked for, both count as active, though only the named one takes
                // the guide's key.
                target.isActive = finger == *guide.finger || (isThumb(finger) && isThumb(*guide.finger));
            }
            // Comes after the key choice so that Shift wins if the same little finger was also
            // given the key.
            if ((guide.shift == ShiftSide::right && finger == Finger::rightPinky) ||
                (guide.shift == ShiftSide::left && finger == Finger::leftPinky)) {
                key = guide.shift == ShiftSide::right ? "ShiftRight" : "ShiftLeft";
                target.isActive = true;
                target.holdsShift = true;
            }
        }
        const auto* frame = geometry.frame(key);
        // A key the geometry does not have sends the finger back to its home key; without that
        // frame either, it gets no target and is left out of the pose.
        if (!frame) {
            frame = geometry.frame(homeKeys[indexOf(finger)].keyID);
        }
        if (!frame) {
            continue;
        }
        target.point = {frame->minX() + fractionOf(finger) * frame->width, frame->midY()};
        targets[indexOf(finger)] = target;
    }

    std::array<PalmShift, 2> shifts;
    for (std::size_t hand = 0; hand < 2; ++hand) {
        int count = 0;
        Point sum;
        double bestLength = 0;
        std::optional<Finger> best;
        Point bestDisplacement;
        for (auto finger : allFingers) {
            const auto& target = targets[indexOf(finger)];
            const auto& home = homeTips[indexOf(finger)];
            if (handIndex(finger) != hand || !target || !target->isActive || !home) {
                continue;
            }
            auto d = target->point - *home;
            if (target->holdsShift) {
                // A finger reaching for Shift pulls the palm with only 0.3 of its displacement.
                d = 0.3 * d;
            }
            ++count;
            sum = sum + d;
            auto length = squaredLength(d);
            // The longest displacement decides the tilt, while the mean of all active ones decides
            // the shift. A hand whose active fingers are all at home finds no best finger and
            // stays still.
            if (length > 0 && length > bestLength) {
                bestLength = length;
                best = finger;
                bestDisplacement = d;
            }
        }
        if (!best) {
            continue;
        }
        Point mean{sum.x / count, sum.y / count};
        // The palm follows a larger share of a longer reach, from 0.4 up to 0.9 at three key
        // heights. With keys 40 high and a mean displacement of 60, reach is 0.5, the factor 0.65
        // and the shift 39 long.
        auto reach = std::sqrt(squaredLength(mean)) / (3 * keyHeight);
        auto factor = reach <= 0 ? 0.4 : 0.4 + 0.5 * std::min(reach, 1.0);
        auto shift = factor * mean;
        shift.x = std::clamp(shift.x, -2.6 * keyWidth, 2.6 * keyWidth);
        shift.y = std::clamp(shift.y, -2.2 * keyHeight, 2.2 * keyHeight);
        // Scaled by the knuckle's side of the hand, so outer fingers turn the palm more and the
        // two sides turn it opposite ways. A left index finger moving up one key height gives -1 *
        // 3 * 1.45, or -4.35 degrees.
        auto tilt = std::clamp(bestDisplacement.y / keyHeight * 3 * fingerMetrics[indexOf(*best)].knuckleX,
                               -12.0, 12.0);
        shifts[hand] = {shift, tilt};
    }

    Pose result;
    for (std::size_t hand = 0; hand < 2; ++hand) {
        auto frame = palmFrames[hand];
        frame.x += shifts[hand].shift.x;
        frame.y += shifts[hand].shift.y;
        result.palms[hand] = {frame, Size{0.8 * keyWidth, 0.85 * keyHeight}, shifts[hand].tilt,
                              Point{frame.midX(), frame.maxY()}};
    }

    for (auto finger : allFingers) {
        const auto& target = targets[indexOf(finger)];
        const auto& home = homeTips[indexOf(finger)];
        if (!target || !home) {
            continue;
        }
        auto hand = handIndex(finger);
        const auto& [shift, tilt] = shifts[hand];
        auto pivot = result.palms[hand].pivot;
        // An active tip lands exactly on its key, while a resting tip is carried along with the
        // palm. Knuckles always take the palm's movement, which keeps the fingers attached to it.
        auto tip = target->isActive ? target->point : rotated(*home + shift, pivot, tilt);
        auto base = rotated(knuckles[indexOf(finger)] + shift, pivot, tilt);
        // The minimum of half a key height keeps a finger from shrinking to nothing when its tip
        // comes close to the knuckle.
        auto length = std::max(std::hypot(tip.x - base.x, tip.y - base.y), 0.5 * keyHeight);
        // Degrees from straight up, positive to the right, with y growing downwards: a tip 30
        // right of and 30 above its base gives 45.
        auto angle = std::atan2(tip.x - base.x, base.y - tip.y) * 180 / M_PI;
        result.fingers[indexOf(finger)] = FingerPose{
            tip, angle, length, fingerMetrics[indexOf(finger)].widthFactor * keyWidth, target->isActive};
    }
    result.isError = guide.isCorrecting;
    // The lower bound takes over for keys narrower than 50.
    result.strokeWidth = std::max(0.028 * keyWidth, 1.4);
    return result;
}

double KeyboardFingers::Pose::bottom() const {
    double lowest = 0;
    // A palm turns about the middle of its bottom edge; its lowest point lies on the arc of a lower corner.
    for (const auto& palm : palms) {
        const double turn = palm.tilt * M_PI / 180;
        const double rx = palm.cornerSize.width;
        const double ry = palm.cornerSize.height;
        // How far a turned corner ellipse reaches below its own centre.
        const double arc =
            std::sqrt(rx * rx * std::sin(turn) * std::sin(turn) + ry * ry * std::cos(turn) * std::cos(turn));
        // Height of the lower corner's centre relative to the pivot; the absolute sine picks the
        // lower corner for either direction of tilt. Without tilt this is -ry and the arc is ry,
        // so the palm ends exactly at the pivot.
        const double corner = (palm.frame.width / 2 - rx) * std::abs(std::sin(turn)) - ry * std::cos(turn);
        lowest = std::max(lowest, palm.pivot.y + corner + arc);
    }
    // A finger is a capsule from its tip along its angle.
    for (const auto& finger : fingers) {
        if (finger) {
            const double base = finger->tip.y + finger->length * std::cos(finger->angle * M_PI / 180);
            // Either end can be the lower one, and the round cap adds half the width beyond it.
            lowest = std::max(lowest, std::max(finger->tip.y, base) + finger->width / 2);
        }
    }
    // Half of the outline lies outside the shape it follows.
    return lowest + strokeWidth / 2;
}

double KeyboardFingers::lowestReach(const KeyboardLayout& layout) const {
    // The resting and correcting poses belong to no character, so they are measured separately.
    double lowest = std::max(pose(KeyGuide::empty()).bottom(), pose(KeyGuide::correcting()).bottom());
    for (const auto& entry : layout.characters) {
        // Caps Lock is an input to the guide, so each character is posed with it off and on.
        for (const bool capsLock : {false, true}) {
            lowest = std::max(lowest, pose(layout.guide(entry.first, false, capsLock)).bottom());
        }
    }
    return lowest;
}

} // namespace keystrel
