/*
 * Converts the practice text style to and from its stored JSON and maps its enumerations to their
 * raw values. Constant tables serve both directions, so encode and decode agree on the size, caret
 * and guidance values. Reading starts from a default style and overwrites the keys that are
 * present, with numbers clamped to their ranges; a DecodingError abandons the whole value, and
 * fromStored then falls back to the defaults.
 */
#include "app/practice/model/TypingTextStyle.h"

#include "app/keyboard/model/FloatingHands.h"
#include "app/keyboard/model/OnScreenKeyboard.h"
#include "app/practice/model/RawValueTable.h"
#include "app/practice/model/SettingsJson.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace keystrel {

namespace {

// The count in the type must match the entries: a larger one would leave a zeroed pair at the end,
// and 0 would then read as a small size. These numbers are stored, so changing one makes styles
// saved with the old number undecodable.
constexpr RawValueTable<TypingTextSize, double, 4> textSizes{{{
    {TypingTextSize::small, 20},
    {TypingTextSize::medium, 29},
    {TypingTextSize::large, 34},
    {TypingTextSize::extraLarge, 40},
}}};

constexpr RawValueTable<CaretStyle, std::string_view, 3> carets{{{
    {CaretStyle::line, "line"},
    {CaretStyle::block, "block"},
    {CaretStyle::underline, "underline"},
}}};

// These texts are what is stored. A renamed one would no longer be found in an older style, whose
// guidance would then read as full.
constexpr RawValueTable<FingerGuidance, std::string_view, 5> guidances{{{
    {FingerGuidance::full, "full"},
    {FingerGuidance::fingersOnly, "fingersOnly"},
    {FingerGuidance::keyboardAndHands, "keyboardAndHands"},
    {FingerGuidance::keyboardOnly, "keyboardOnly"},
    {FingerGuidance::off, "off"},
}}};

// For display only: encode writes rawValue(soundTheme) rather than these titles, so a title can be
// reworded without touching stored styles.
constexpr RawValueTable<KeySoundTheme, std::string_view, 9> themeTitles{{{
    {KeySoundTheme::staticTheme, "Static"},
    {KeySoundTheme::satisfying, "Satisfying"},
    {KeySoundTheme::creamy, "Creamy"},
    {KeySoundTheme::mechanical, "Mechanical"},
    {KeySoundTheme::oreo, "Oreo"},
    {KeySoundTheme::topre, "Topre"},
    {KeySoundTheme::cherryBlack, "Cherry Black"},
    {KeySoundTheme::cherryBlue, "Cherry Blue"},
    {KeySoundTheme::cherryBluePbt, "Cherry Blue PBT"},
}}};

} // namespace

double rawValue(TypingTextSize size) {
    return textSizes.raw(size);
}

// The match is exact, with no rounding to the nearest size: 34 gives large, 30 gives nothing.
std::optional<TypingTextSize> typingTextSizeFromRawValue(double raw) {
    return textSizes.find(raw);
}

std::string_view rawValue(CaretStyle caret) {
    return carets.raw(caret);
}

std::optional<CaretStyle> caretStyleFromRawValue(std::string_view raw) {
    return carets.find(raw);
}

std::string_view rawValue(FingerGuidance guidance) {
    return guidances.raw(guidance);
}

std::optional<FingerGuidance> fingerGuidanceFromRawValue(std::string_view raw) {
    return guidances.find(raw);
}

bool showsKeyboard(FingerGuidance guidance) {
    return guidance == FingerGuidance::full || guidance == FingerGuidance::keyboardAndHands ||
           guidance == FingerGuidance::keyboardOnly;
}

// Only keyboardAndHands shows both guides. With full the fingers are part of the keyboard, so the
// floating hands stay hidden, and off shows neither.
bool showsFloatingHands(FingerGuidance guidance) {
    return guidance == FingerGuidance::fingersOnly || guidance == FingerGuidance::keyboardAndHands;
}

std::string_view title(KeySoundTheme theme) {
    return themeTitles.raw(theme);
}

namespace {

nlohmann::json handJson(const HandPlacement& hand) {
    return {{"x", hand.x}, {"y", hand.y}};
}

HandPlacement handFrom(const nlohmann::json& value, std::string_view key) {
    if (!value.is_object()) {
        std::string description = "Expected a hand placement for ";
        description += key;
        throw DecodingError(DecodingError::Kind::typeMismatch, description);
    }
    return {numberWithin(requiredMember(value, "x"), "x", handOffsetRange),
            numberWithin(requiredMember(value, "y"), "y", handOffsetRange)};
}

} // namespace

// Covers the style's own floating-point fields; the text size is left out because its number comes
// from the table. A new floating-point field must be added to this list.
bool TypingTextStyle::isEncodable() const noexcept {
    for (double number :
         {soundVolume, keyboardSize, leftHand.x, leftHand.y, rightHand.x, rightHand.y, handScale}) {
        if (!std::isfinite(number)) {
            return false;
        }
    }
    return true;
}

std::string TypingTextStyle::encode() const {
    // The JSON library writes NaN and infinities as null, which decode would take as "keep the
    // default" for a key such as soundVolume, so the loss would go unnoticed without this check.
    if (!isEncodable()) {
        throw std::invalid_argument("The text style holds a number that is not finite");
    }
    // Numbers are written as they are, without clamping: a keyboard size of 150 is stored as 150
    // and becomes 100 only when decoded.
    nlohmann::json object{{"size", rawValue(size)},           {"caret", rawValue(caret)},
                          {"soundEnabled", soundEnabled},     {"soundTheme", rawValue(soundTheme)},
                          {"soundVolume", soundVolume},       {"guidance", rawValue(guidance)},
                          {"keyboardSize", keyboardSize},     {"leftHand", handJson(leftHand)},
                          {"rightHand", handJson(rightHand)}, {"handScale", handScale}};
    if (fontFamily) {
        object["fontFamily"] = *fontFamily;
    }
    return object.dump();
}

TypingTextStyle TypingTextStyle::decode(std::string_view json) {
    const auto object = settingsObject(json, "The text style");
    TypingTextStyle style;
    if (presentMember(object, "fontFamily") != nullptr) {
        style.fontFamily = stringMember(object, "fontFamily");
    }
    if (const auto* size = presentMember(object, "size")) {
        const auto known = typingTextSizeFromRawValue(finiteNumber(*size, "size"));
        // An unlisted size or caret fails the whole style, unlike an unknown sound theme or
        // guidance further down.
        if (!known) {
            throw DecodingError(DecodingError::Kind::dataCorrupted, "Not a text size: " + size->dump());
        }
        style.size = *known;
    }
    if (presentMember(object, "caret") != nullptr) {
        const auto raw = stringMember(object, "caret");
        const auto caret = caretStyleFromRawValue(raw);
        if (!caret) {
            throw DecodingError(DecodingError::Kind::dataCorrupted, "Not a caret: " + raw);
        }
        style.caret = *caret;
    }
    if (presentMember(object, "soundEnabled") != nullptr) {
        style.soundEnabled = booleanMember(object, "soundEnabled");
    }
    // A theme that is not a string, such as 5, skips this block and keeps the default, while an
    // unknown string takes the fallback. That fallback has to stay equal to the member's default
    // in the header; the same holds for the guidance below.
    if (const auto* theme = presentMember(object, "soundTheme"); theme != nullptr && theme->is_string()) {
        style.soundTheme =
            keySoundThemeFromRawValue(theme->get<std::string>()).value_or(KeySoundTheme::creamy);
    }
    if (const auto* volume = presentMember(object, "soundVolume")) {
        style.soundVolume = numberWithin(*volume, "soundVolume", keySoundVolumeRange);
    }
    if (const auto* guidance = presentMember(object, "guidance");
        guidance != nullptr && guidance->is_string()) {
        style.guidance =
            fingerGuidanceFromRawValue(guidance->get<std::string>()).value_or(FingerGuidance::full);
    }
    if (const auto* size = presentMember(object, "keyboardSize")) {
        style.keyboardSize = numberWithin(*size, "keyboardSize", keyboardSizeRange);
    }
    // A hand is replaced as a whole, each offset clamped by itself: x 20000, y 5 reads as x 10000,
    // y 5.
    if (const auto* hand = presentMember(object, "leftHand")) {
        style.leftHand = handFrom(*hand, "leftHand");
    }
    if (const auto* hand = presentMember(object, "rightHand")) {
        style.rightHand = handFrom(*hand, "rightHand");
    }
    if (const auto* scale = presentMember(object, "handScale")) {
        style.handScale = numberWithin(*scale, "handScale", handScaleRange);
    }
    return style;
}

// One undecodable key costs the whole style: an unknown caret also discards a valid font and
// volume.
TypingTextStyle TypingTextStyle::fromStored(const std::optional<std::string>& json) {
    return storedOrDefault<TypingTextStyle>(json);
}

} // namespace keystrel
