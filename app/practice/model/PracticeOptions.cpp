/*
 * Converts the practice options to and from the JSON they are stored as, and gives each text
 * length its stored name and its range of word counts. encode and decode have to agree on the
 * keys: decode ignores a key it does not know, so one renamed on a single side would quietly fall
 * back to its default. fromStored is the forgiving way in, while decode throws.
 */
#include "app/practice/model/PracticeOptions.h"

#include "app/practice/model/RawValueTable.h"
#include "app/practice/model/SettingsJson.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <limits>

namespace keystrel {

namespace {

// These names are the saved format and differ from the enumerators where C++ reserves the word, as
// with "short" and "long". Changing one makes decode reject options already saved with it.
constexpr RawValueTable<PracticeTextLength, std::string_view, 6> textLengths{{{
    {PracticeTextLength::random, "random"},
    {PracticeTextLength::veryShort, "veryShort"},
    {PracticeTextLength::shortLength, "short"},
    {PracticeTextLength::medium, "medium"},
    {PracticeTextLength::longLength, "long"},
    {PracticeTextLength::veryLong, "veryLong"},
}}};

} // namespace

std::string_view rawValue(PracticeTextLength length) {
    return textLengths.raw(length);
}

std::optional<PracticeTextLength> practiceTextLengthFromRawValue(std::string_view raw) {
    return textLengths.find(raw);
}

// From veryShort to veryLong the ranges meet without gap or overlap: 13 words is veryShort, 14 is
// shortLength, 100 is longLength and 101 is veryLong. Only random takes in a count of 0.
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
    // Reached only by a value outside the enum, which is treated like random.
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
    // The field is written only when its key is present, so the defaults stand in the struct
    // alone, and options saved without one of the switches still decode.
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
        // An unknown name is refused rather than read as random. Through fromStored this resets
        // every option, including the switches already read above.
        if (!length) {
            throw DecodingError(DecodingError::Kind::dataCorrupted, "Not a text length: " + raw);
        }
        options.textLength = *length;
    }
    readSwitch("withStartingLights", options.withStartingLights);
    return options;
}

PracticeOptions PracticeOptions::fromStored(const std::optional<std::string>& json) {
    return storedOrDefault<PracticeOptions>(json);
}

} // namespace keystrel
