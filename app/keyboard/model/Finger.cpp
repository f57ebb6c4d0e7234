/*
 * Maps a finger to its hand, its digit and its spoken name, and turns stored integers into
 * fingers. The mappings are switches over the enumerators, so a change to the enum has to be
 * carried through each of them.
 */
#include "app/keyboard/model/Finger.h"

namespace keystrel {

std::optional<Finger> fingerFromValue(std::int64_t value) {
    // Checked before the cast, since a cast alone would accept a number that names no finger: 9
    // gives the right thumb, 10 gives nothing.
    if (value < 0 || value > 9) {
        return std::nullopt;
    }
    return static_cast<Finger>(value);
}

bool isThumb(Finger finger) {
    return finger == Finger::leftThumb || finger == Finger::rightThumb;
}

HandSide handOf(Finger finger) {
    switch (finger) {
    case Finger::leftPinky:
    case Finger::leftRing:
    case Finger::leftMiddle:
    case Finger::leftIndex:
    case Finger::leftThumb:
        return HandSide::left;
    // Takes in the five right fingers, and also any finger not listed above.
    default:
        return HandSide::right;
    }
}

HandDigit digitOf(Finger finger) {
    switch (finger) {
    case Finger::leftPinky:
    case Finger::rightPinky:
        return HandDigit::pinky;
    case Finger::leftRing:
    case Finger::rightRing:
        return HandDigit::ring;
    case Finger::leftMiddle:
    case Finger::rightMiddle:
        return HandDigit::middle;
    case Finger::leftIndex:
    case Finger::rightIndex:
        return HandDigit::index;
    case Finger::leftThumb:
    case Finger::rightThumb:
        return HandDigit::thumb;
    }
    // Reached only by a value that is none of the enumerators.
    return HandDigit::index;
}

std::string spokenName(Finger finger, const TextTranslator& translate) {
    switch (finger) {
    case Finger::leftPinky:
        return translate("KeyboardGuide", "left little finger");
    case Finger::leftRing:
        return translate("KeyboardGuide", "left ring finger");
    case Finger::leftMiddle:
        return translate("KeyboardGuide", "left middle finger");
    case Finger::leftIndex:
        return translate("KeyboardGuide", "left index finger");
    case Finger::rightIndex:
        return translate("KeyboardGuide", "right index finger");
    case Finger::rightMiddle:
        return translate("KeyboardGuide", "right middle finger");
    case Finger::rightRing:
        return translate("KeyboardGuide", "right ring finger");
    case Finger::rightPinky:
        return translate("KeyboardGuide", "right little finger");
    case Finger::leftThumb:
    // Both thumbs share one name, so the spoken text does not tell which hand is meant.
    case Finger::rightThumb:
        return translate("KeyboardGuide", "thumb");
    }
    return "";
}

} // namespace keystrel
