/*
 * Checks the hands drawn over the keyboard: where palms move and tilt for a guide, where fingers
 * reach, which ones are lit and how low the drawing extends. One model, built for a keyboard 1000
 * wide, is shared by most tests, and its pose method turns a guide into a complete pose. Results
 * are held against fixed numbers, the resting pose or an outline traced in the test. Y grows
 * downwards, so a reach to an upper row makes y smaller.
 */
#include "app/keyboard/model/KeyboardFingers.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace keystrel;

namespace {

// The expected numbers have four decimals, so this is the most that rounding them can take away.
constexpr double tolerance = 5e-5;

const KeyboardFingers& model() {
    // create gives an empty optional when needed keys are missing. The full geometry at this width
    // has them, so the value is taken directly.
    static const auto fingers = *KeyboardFingers::create(KeyboardGeometry(1000));
    return fingers;
}

// A finger without a home key has no pose, so which must have one. The result refers into pose and
// must not outlive it.
const KeyboardFingers::FingerPose& finger(const KeyboardFingers::Pose& pose, Finger which) {
    return *pose.fingers[indexOf(which)];
}

void expectPoint(Point actual, Point expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// Uses exact equality, since a hand that takes no part must keep its resting numbers and not
// merely come close. isActive is left out on purpose of the comparison: a finger on its home key
// is lit without moving.
void expectRestingHand(const KeyboardFingers::Pose& pose, HandSide side) {
    auto rest = model().pose({});
    auto hand = side == HandSide::left ? 0 : 1;
    EXPECT_EQ(pose.palms[hand], rest.palms[hand]);
    for (auto f : allFingers) {
        if (handOf(f) == side) {
            EXPECT_EQ(finger(pose, f).tip, finger(rest, f).tip);
            EXPECT_EQ(finger(pose, f).angle, finger(rest, f).angle);
        }
    }
}

KeyGuide guide(const char* key, Finger f, ShiftSide shift = ShiftSide::none) {
    return {key, f, shift, false};
}

} // namespace

TEST(KeyboardFingers, ModelAtWidth1000) {
    const auto& m = model();
    EXPECT_NEAR(m.keyWidth, 62.8331, tolerance);
    EXPECT_NEAR(m.keyHeight, 65.2006, tolerance);
    // How far along Space each thumb rests: the left tip at x 395 is 21.56 into a key 429.11 wide,
    // which gives 0.0502.
    EXPECT_NEAR(m.leftThumbFraction, 0.0502, tolerance);
    EXPECT_NEAR(m.rightThumbFraction, 0.3149, tolerance);
    for (auto [palm, x] : {std::pair{0, 134.2426}, std::pair{1, 524.2847}}) {
        EXPECT_NEAR(m.palmFrames[palm].x, x, tolerance);
        EXPECT_NEAR(m.palmFrames[palm].y, 251.0247, tolerance);
        EXPECT_NEAR(m.palmFrames[palm].width, 245.0491, tolerance);
        EXPECT_NEAR(m.palmFrames[palm].height, 143.4412, tolerance);
    }
    EXPECT_NEAR(m.pose({}).strokeWidth, 1.7593, tolerance);
}

TEST(KeyboardFingers, RestPoseAtWidth1000) {
    struct Row {
        Finger finger;
        Point knuckle, home;
        double angle, length, width;
    };
    // Length is the distance from knuckle to home tip, and angle the lean from the vertical,
    // negative to the left. For the left little finger, 6.4025 across and 124.9688 up give
    // 125.1328 and -2.9329 degrees. The hands mirror each other about x 451.7882, halfway between
    // the two index fingers, and not about the middle of the keyboard.
    std::vector<Row> table{
        {Finger::leftPinky, {165.6592, 293.4050}, {159.2567, 168.4362}, -2.9329, 125.1328, 31.4165},
        {Finger::leftRing, {226.6073, 270.5849}, {224.2637, 168.4362}, -1.3143, 102.1755, 35.1865},
        {Finger::leftMiddle, {286.9271, 270.5849}, {289.2707, 168.4362}, 1.3143, 102.1755, 36.4432},
        {Finger::leftIndex, {347.8752, 280.3649}, {354.2777, 168.4362}, 3.2739, 112.1117, 36.4432},
        {Finger::rightIndex, {555.7013, 280.3649}, {549.2987, 168.4362}, -3.2739, 112.1117, 36.4432},
        {Finger::rightMiddle, {616.6494, 270.5849}, {614.3058, 168.4362}, -1.3143, 102.1755, 36.4432},
        {Finger::rightRing, {676.9691, 270.5849}, {679.3128, 168.4362}, 1.3143, 102.1755, 35.1865},
        {Finger::rightPinky, {737.9173, 293.4050}, {744.3198, 168.4362}, 2.9329, 125.1328, 31.4165},
        {Finger::leftThumb, {313.3170, 355.3456}, {395.0000, 303.1851}, 57.4389, 96.9166, 47.7532},
        {Finger::rightThumb, {590.2595, 355.3456}, {508.5764, 303.1851}, -57.4389, 96.9166, 47.7532},
    };
    auto rest = model().pose({});
    EXPECT_FALSE(rest.isError);
    EXPECT_EQ(rest.palms[0].frame, model().palmFrames[0]);
    EXPECT_EQ(rest.palms[1].tilt, 0);
    for (const auto& row : table) {
        auto name = std::string(spokenName(row.finger));
        expectPoint(model().knuckles[indexOf(row.finger)], row.knuckle, name.c_str());
        expectPoint(*model().homeTips[indexOf(row.finger)], row.home, name.c_str());
        const auto& pose = finger(rest, row.finger);
        EXPECT_EQ(pose.tip, *model().homeTips[indexOf(row.finger)]);
        EXPECT_NEAR(pose.angle, row.angle, tolerance) << name;
        EXPECT_NEAR(pose.length, row.length, tolerance) << name;
        EXPECT_NEAR(pose.width, row.width, tolerance) << name;
        EXPECT_FALSE(pose.isActive);
    }
}

TEST(KeyboardFingers, ReachUpWithTheLittleFinger) {
    auto pose = model().pose(guide("KeyQ", Finger::leftPinky));
    // The tip goes to the middle of KeyQ, 41.56 left and 67.37 up from home. The palm follows by
    // about 0.6 of that, 25.03 left and 40.58 up.
    expectPoint({pose.palms[0].frame.x, pose.palms[0].frame.y}, {109.2079, 210.4413}, "palm");
    EXPECT_NEAR(pose.palms[0].tilt, 4.4950, tolerance);
    // The pivot is the middle of the palm's bottom edge: 109.2079 + 245.0491 / 2 = 231.7325.
    expectPoint(pose.palms[0].pivot, {231.7325, 353.8825}, "pivot");
    const auto& pinky = finger(pose, Finger::leftPinky);
    expectPoint(pinky.tip, {117.6953, 101.0617}, "pinky");
    EXPECT_NEAR(pinky.angle, -12.1225, tolerance);
    EXPECT_NEAR(pinky.length, 148.2359, tolerance);
    EXPECT_TRUE(pinky.isActive);
    const auto& index = finger(pose, Finger::leftIndex);
    // The other fingers of the hand are carried along by the palm without being lit.
    expectPoint(index.tip, {346.6576, 136.1902}, "index");
    EXPECT_NEAR(index.angle, 7.7689, tolerance);
    EXPECT_FALSE(index.isActive);
    expectRestingHand(pose, HandSide::right);
}

TEST(KeyboardFingers, ReachUpWithTheIndexFinger) {
    auto pose = model().pose(guide("KeyR", Finger::leftIndex));
    expectPoint({pose.palms[0].frame.x, pose.palms[0].frame.y}, {118.9217, 211.6250}, "palm");
    // The same upward reach tilts the palm the other way when the index finger leads.
    EXPECT_NEAR(pose.palms[0].tilt, -4.4950, tolerance);
    const auto& index = finger(pose, Finger::leftIndex);
    expectPoint(index.tip, {328.0784, 101.0617}, "index");
    EXPECT_NEAR(index.angle, 2.0423, tolerance);
    EXPECT_NEAR(index.length, 133.1987, tolerance);
}

TEST(KeyboardFingers, ShiftCountsLessTowardsThePalm) {
    auto pose = model().pose(guide("KeyA", Finger::leftPinky, ShiftSide::right));
    // KeyA is the home key, so the left hand is lit but does not move.
    expectRestingHand(pose, HandSide::left);
    EXPECT_TRUE(finger(pose, Finger::leftPinky).isActive);
    // The finger travels 161.22 to the right, the palm only 25.83, about 0.16 of it. On the way up
    // to Backspace the palm takes 0.9 of the reach.
    expectPoint({pose.palms[1].frame.x, pose.palms[1].frame.y}, {550.1120, 261.8180}, "palm");
    EXPECT_NEAR(pose.palms[1].tilt, 1.3485, tolerance);
    expectPoint(finger(pose, Finger::rightPinky).tip, {905.5400, 235.8107}, "pinky");
    EXPECT_TRUE(finger(pose, Finger::rightPinky).isActive);

    // The little finger that must hold Shift goes to Shift, not to the guide's own key.
    auto both = model().pose(guide("Quote", Finger::rightPinky, ShiftSide::right));
    expectPoint(finger(both, Finger::rightPinky).tip, {905.5400, 235.8107}, "shift pinky");
}

TEST(KeyboardFingers, CorrectingReachesBackspace) {
    auto pose = model().pose(KeyGuide::correcting());
    EXPECT_TRUE(pose.isError);
    expectPoint({pose.palms[1].frame.x, pose.palms[1].frame.y}, {683.8675, 129.7506}, "palm");
    EXPECT_NEAR(pose.palms[1].tilt, -8.9901, tolerance);
    expectPoint(finger(pose, Finger::rightPinky).tip, {921.6339, 33.6872}, "pinky");
    // The guide names no finger, yet exactly one is lit: Backspace belongs to the right little
    // finger.
    for (auto f : allFingers) {
        EXPECT_EQ(finger(pose, f).isActive, f == Finger::rightPinky);
    }
    expectRestingHand(pose, HandSide::left);
}

TEST(KeyboardFingers, GuidesThatMoveNothing) {
    auto rest = model().pose({});
    struct Case {
        KeyGuide guide;
        std::vector<Finger> lit;
    };
    // Four reasons to stay at rest: Space, where both thumbs light, a home key, a key the geometry
    // does not know, and a guide without a finger.
    std::vector<Case> cases{
        {guide("Space", Finger::rightThumb), {Finger::leftThumb, Finger::rightThumb}},
        {guide("KeyF", Finger::leftIndex), {Finger::leftIndex}},
        {guide("NoSuchKey", Finger::rightRing), {Finger::rightRing}},
        {{"KeyQ", std::nullopt, ShiftSide::none, false}, {}},
    };
    for (const auto& [g, lit] : cases) {
        auto pose = model().pose(g);
        EXPECT_EQ(pose.palms, rest.palms);
        for (auto f : allFingers) {
            EXPECT_EQ(finger(pose, f).tip, finger(rest, f).tip);
            EXPECT_EQ(finger(pose, f).isActive, std::find(lit.begin(), lit.end(), f) != lit.end());
        }
    }
    // Shift is handled apart from the key's finger, so its little finger lights even when the
    // guide names none.
    auto keyWithoutFinger = model().pose({"KeyQ", std::nullopt, ShiftSide::left, false});
    EXPECT_TRUE(finger(keyWithoutFinger, Finger::leftPinky).isActive);
    EXPECT_FALSE(finger(keyWithoutFinger, Finger::leftRing).isActive);
}

TEST(KeyboardFingers, LongReachesStopAtTheLimits) {
    // Backspace with the left little finger is far beyond the palm's reach.
    auto pose = model().pose(guide("Backspace", Finger::leftPinky));
    auto shiftX = pose.palms[0].frame.x - model().palmFrames[0].x;
    // Backspace is about 762 away from the finger's home, but the palm stops at 2.6 key widths,
    // about 163.
    EXPECT_NEAR(shiftX, 2.6 * model().keyWidth, 1e-9);
    EXPECT_LE(std::abs(pose.palms[0].tilt), 12);
    auto leftIndex = finger(pose, Finger::leftIndex);
    // A finger pushed close to its own base keeps at least half a key height, about 32.6.
    EXPECT_GE(leftIndex.length, 0.5 * model().keyHeight);
}

TEST(KeyboardFingers, NoModelWithoutTheKeysItNeeds) {
    EXPECT_FALSE(KeyboardFingers::create(KeyboardGeometry(0)).has_value());
    auto geometry = KeyboardGeometry(1000);
    // Semicolon is the right little finger's home key, and without it there is no model at all.
    // Losing KeyL costs only the right ring finger its pose, so a finger's slot must be checked
    // before use.
    geometry.frames.erase("Semicolon");
    EXPECT_FALSE(KeyboardFingers::create(geometry).has_value());

    auto withoutHome = KeyboardGeometry(1000);
    withoutHome.frames.erase("KeyL");
    auto fingers = KeyboardFingers::create(withoutHome);
    ASSERT_TRUE(fingers.has_value());
    EXPECT_FALSE(fingers->pose({}).fingers[indexOf(Finger::rightRing)].has_value());
}

TEST(KeyboardFingers, ShortFingersKeepHalfAKeyHeight) {
    // The right index on Space sits on its own knuckle's height: its base lies nearly on its tip.
    auto pose = model().pose(guide("Space", Finger::rightIndex));
    // The expected value is the length itself unless that is under half a key height, so this
    // tests a lower limit and not a fixed length.
    EXPECT_NEAR(finger(pose, Finger::rightIndex).length,
                std::max(0.5 * model().keyHeight, finger(pose, Finger::rightIndex).length), 1e-12);
}

// The lowest point of a pose, against the outlines traced point by point: a palm turned either way about
// the middle of its bottom edge drops one lower corner's arc, and a finger's round end can lie lowest.
TEST(KeyboardFingers, BottomIsTheLowestPointOfTheOutlines) {
    const auto traced = [](const KeyboardFingers::Pose& pose) {
        // Zero is a valid start for the maximum, because y grows downwards and the hands reach
        // below the keyboard's top edge.
        double lowest = 0;
        for (const auto& palm : pose.palms) {
            const double turn = palm.tilt * M_PI / 180;
            const double rx = palm.cornerSize.width;
            const double ry = palm.cornerSize.height;
            for (const double side : {-1.0, 1.0}) {
                for (int step = 0; step <= 2000; ++step) {
                    // From 0 to pi the angle runs from the palm's side through its lowest point
                    // and on to the inner half of the corner's ellipse. Those inner points lie
                    // within the palm and cannot raise the maximum.
                    const double angle = M_PI * step / 2000;
                    // From the pivot: the lower corner's arc, in the palm's own unturned coordinates.
                    const double x = side * (palm.frame.width / 2 - rx + rx * std::cos(angle));
                    const double y = -ry + ry * std::sin(angle);
                    // Turns the point about the pivot and keeps only its y, the one coordinate
                    // needed here.
                    lowest = std::max(lowest, palm.pivot.y + x * std::sin(turn) + y * std::cos(turn));
                }
            }
        }
        for (const auto& finger : pose.fingers) {
            if (finger) {
                // The base lies back along the finger from its tip. Either end can be the lower
                // one, and its round cap reaches half a width further.
                const double base = finger->tip.y + finger->length * std::cos(finger->angle * M_PI / 180);
                lowest = std::max(lowest, std::max(finger->tip.y, base) + finger->width / 2);
            }
        }
        // The stroke is centred on the outline, so half of it lies outside.
        return lowest + pose.strokeWidth / 2;
    };
    for (const auto& [what, keyGuide] :
         {std::pair{"rest", KeyGuide{}}, std::pair{"m", guide("KeyM", Finger::rightIndex)},
          std::pair{"?", guide("Slash", Finger::rightPinky, ShiftSide::left)},
          std::pair{"z", guide("KeyZ", Finger::leftPinky)},
          std::pair{"1", guide("Digit1", Finger::leftPinky)}}) {
        const auto pose = model().pose(keyGuide);
        // Wider than the other tolerances, because the arc is sampled at separate points and can
        // miss its true lowest one slightly.
        EXPECT_NEAR(pose.bottom(), traced(pose), 1e-3) << what;
    }
    // A reach to the lower row tilts the palm and pushes a corner below its resting level, which a
    // bottom taken from the resting frame would miss.
    const auto reaching = model().pose(guide("KeyM", Finger::rightIndex));
    EXPECT_NE(reaching.palms[1].tilt, 0);
    EXPECT_GT(reaching.bottom(), model().pose({}).bottom());
}
