#include "app/practice/model/TypingTextStyle.h"

#include "app/practice/model/SettingsJson.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace keystrel {

double rawValue(TypingTextSize size) {
    switch (size) {
    case TypingTextSize::small:
        return 20;
    case TypingTextSize::medium:
        return 29;
    case TypingTextSize::large:
        return 34;
    case TypingTextSize::extraLarge:
        return 40;
    }
    return 29;
}

std::optional<TypingTextSize> typingTextSizeFromRawValue(double raw) {
    for (auto size : allTypingTextSizes) {
        if (rawValue(size) == raw) {
            return size;
        }
    }
    return std::nullopt;
}

std::string_view rawValue(CaretStyle caret) {
    switch (caret) {
    case CaretStyle::line:
        return "line";
    case CaretStyle::block:
        return "block";
    case CaretStyle::underline:
        return "underline";
    }
    return "line";
}

std::optional<CaretStyle> caretStyleFromRawValue(std::string_view raw) {
    for (auto caret : allCaretStyles) {
        if (rawValue(caret) == raw) {
            return caret;
        }
    }
    return std::nullopt;
}

std::string_view rawValue(FingerGuidance guidance) {
    switch (guidance) {
    case FingerGuidance::full:
        return "full";
    case FingerGuidance::fingersOnly:
        return "fingersOnly";
    case FingerGuidance::keyboardAndHands:
        return "keyboardAndHands";
    case FingerGuidance::keyboardOnly:
        return "keyboardOnly";
    case FingerGuidance::off:
        return "off";
    }
    return "full";
}

std::optional<FingerGuidance> fingerGuidanceFromRawValue(std::string_view raw) {
    for (auto guidance : allFingerGuidances) {
        if (rawValue(guidance) == raw) {
            return guidance;
        }
    }
    return std::nullopt;
}

bool showsKeyboard(FingerGuidance guidance) {
    return guidance == FingerGuidance::full || guidance == FingerGuidance::keyboardAndHands ||
           guidance == FingerGuidance::keyboardOnly;
}

bool showsFloatingHands(FingerGuidance guidance) {
    return guidance == FingerGuidance::fingersOnly || guidance == FingerGuidance::keyboardAndHands;
}

std::string_view title(KeySoundTheme theme) {
    switch (theme) {
    case KeySoundTheme::staticTheme:
        return "Static";
    case KeySoundTheme::satisfying:
        return "Satisfying";
    case KeySoundTheme::creamy:
        return "Creamy";
    case KeySoundTheme::mechanical:
        return "Mechanical";
    case KeySoundTheme::oreo:
        return "Oreo";
    case KeySoundTheme::topre:
        return "Topre";
    case KeySoundTheme::cherryBlack:
        return "Cherry Black";
    case KeySoundTheme::cherryBlue:
        return "Cherry Blue";
    case KeySoundTheme::cherryBluePbt:
        return "Cherry Blue PBT";
    }
    return "";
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
    return {finiteNumber(requiredMember(value, "x"), "x"), finiteNumber(requiredMember(value, "y"), "y")};
}

} // namespace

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
    if (!isEncodable()) {
        throw std::invalid_argument("The text style holds a number that is not finite");
    }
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
    if (const auto* theme = presentMember(object, "soundTheme"); theme != nullptr && theme->is_string()) {
        style.soundTheme =
            keySoundThemeFromRawValue(theme->get<std::string>()).value_or(KeySoundTheme::creamy);
    }
    if (const auto* volume = presentMember(object, "soundVolume")) {
        style.soundVolume = finiteNumber(*volume, "soundVolume");
    }
    if (const auto* guidance = presentMember(object, "guidance");
        guidance != nullptr && guidance->is_string()) {
        style.guidance =
            fingerGuidanceFromRawValue(guidance->get<std::string>()).value_or(FingerGuidance::full);
    }
    if (const auto* size = presentMember(object, "keyboardSize")) {
        style.keyboardSize = finiteNumber(*size, "keyboardSize");
    }
    if (const auto* hand = presentMember(object, "leftHand")) {
        style.leftHand = handFrom(*hand, "leftHand");
    }
    if (const auto* hand = presentMember(object, "rightHand")) {
        style.rightHand = handFrom(*hand, "rightHand");
    }
    if (const auto* scale = presentMember(object, "handScale")) {
        style.handScale = finiteNumber(*scale, "handScale");
    }
    return style;
}

TypingTextStyle TypingTextStyle::fromStored(const std::optional<std::string>& json) {
    if (!json) {
        return {};
    }
    try {
        return decode(*json);
    } catch (const DecodingError&) {
        return {};
    }
}

} // namespace keystrel
