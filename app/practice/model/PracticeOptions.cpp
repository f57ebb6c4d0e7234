#include "app/practice/model/PracticeOptions.h"

#include "app/practice/model/SettingsJson.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <limits>

namespace keystrel {

std::string_view rawValue(PracticeTextLength length) {
    switch (length) {
    case PracticeTextLength::random:
        return "random";
    case PracticeTextLength::veryShort:
        return "veryShort";
    case PracticeTextLength::shortLength:
        return "short";
    case PracticeTextLength::medium:
        return "medium";
    case PracticeTextLength::longLength:
        return "long";
    case PracticeTextLength::veryLong:
        return "veryLong";
    }
    return "random";
}

std::optional<PracticeTextLength> practiceTextLengthFromRawValue(std::string_view raw) {
    for (auto length : allPracticeTextLengths) {
        if (rawValue(length) == raw) {
            return length;
        }
    }
    return std::nullopt;
}

WordCountRange wordRange(PracticeTextLength length) {
    constexpr auto unbounded = std::numeric_limits<int64_t>::max();
    switch (length) {
    case PracticeTextLength::random:
        return {0, unbounded};
    case PracticeTextLength::veryShort:
        return {1, 13};
    case PracticeTextLength::shortLength:
        return {14, 26};
    case PracticeTextLength::medium:
        return {27, 50};
    case PracticeTextLength::longLength:
        return {51, 100};
    case PracticeTextLength::veryLong:
        return {101, unbounded};
    }
    return {0, unbounded};
}

std::string PracticeOptions::encode() const {
    const nlohmann::json object{{"ignoreCasing", ignoreCasing},
                                {"ignoreSpecialCharacters", ignoreSpecialCharacters},
                                {"stickyCorrect", stickyCorrect},
                                {"preventMultiSpaces", preventMultiSpaces},
                                {"withTimer", withTimer},
                                {"textLength", rawValue(textLength)},
                                {"withStartingLights", withStartingLights}};
    return object.dump();
}

PracticeOptions PracticeOptions::decode(std::string_view json) {
    const auto object = settingsObject(json, "The practice options");
    PracticeOptions options;
    const auto readSwitch = [&](const char* key, bool& field) {
        if (presentMember(object, key) != nullptr) {
            field = booleanMember(object, key);
        }
    };
    readSwitch("ignoreCasing", options.ignoreCasing);
    readSwitch("ignoreSpecialCharacters", options.ignoreSpecialCharacters);
    readSwitch("stickyCorrect", options.stickyCorrect);
    readSwitch("preventMultiSpaces", options.preventMultiSpaces);
    readSwitch("withTimer", options.withTimer);
    if (presentMember(object, "textLength") != nullptr) {
        const auto raw = stringMember(object, "textLength");
        const auto length = practiceTextLengthFromRawValue(raw);
        if (!length) {
            throw DecodingError(DecodingError::Kind::dataCorrupted, "Not a text length: " + raw);
        }
        options.textLength = *length;
    }
    readSwitch("withStartingLights", options.withStartingLights);
    return options;
}

PracticeOptions PracticeOptions::fromStored(const std::optional<std::string>& json) {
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
