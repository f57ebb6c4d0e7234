#include "core/KeystrokeRecords.h"

#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <nlohmann/json.hpp>

namespace keystrel {

void to_json(nlohmann::json& json, const TypingOperation& operation) {
    json = nlohmann::json{{"Character", operation.character},
                          {"Index", operation.index},
                          {"Type", static_cast<int>(operation.type)},
                          {"Timestamp", operation.timestamp},
                          {"IsError", operation.isError},
                          {"TextIndex", operation.textIndex}};
}

void from_json(const nlohmann::json& json, TypingOperation& operation) {
    requireObject(json, "a typing operation");
    TypingOperation read;
    read.character = stringMember(json, "Character");
    read.index = integerMember(json, "Index");
    const int64_t type = integerMember(json, "Type");
    if (type != 0 && type != 1) {
        throw DecodingError(DecodingError::Kind::dataCorrupted,
                            "Not a typing operation type: " + std::to_string(type));
    }
    read.type = static_cast<TypingOperationType>(type);
    read.timestamp = integerMember(json, "Timestamp");
    read.isError = booleanMember(json, "IsError");
    // Logs written before operations knew their text position lack it.
    auto textIndex = json.find("TextIndex");
    read.textIndex =
        textIndex == json.end() || textIndex->is_null() ? -1 : integerValue(*textIndex, "TextIndex");
    operation = std::move(read);
}

void to_json(nlohmann::json& json, const Mistake& mistake) {
    json = nlohmann::json{{"Word", mistake.word},
                          {"Character", mistake.character},
                          {"Index", mistake.index},
                          {"TimeSpan", mistake.timeSpan}};
}

void from_json(const nlohmann::json& json, Mistake& mistake) {
    requireObject(json, "a mistake");
    Mistake read;
    read.word = stringMember(json, "Word");
    read.character = stringMember(json, "Character");
    read.index = integerMember(json, "Index");
    read.timeSpan = requiredMember(json, "TimeSpan").get<TimeSpan>();
    mistake = std::move(read);
}

void to_json(nlohmann::json& json, const WordSpeed& speed) {
    json = nlohmann::json{{"Word", speed.word},
                          {"WPMs", floatNumber(speed.wpm, "WPMs")},
                          {"CPMs", floatNumber(speed.cpm, "CPMs")},
                          {"Sequence", speed.sequence}};
}

void from_json(const nlohmann::json& json, WordSpeed& speed) {
    requireObject(json, "a word speed");
    WordSpeed read;
    read.word = stringMember(json, "Word");
    read.wpm = floatMember(json, "WPMs");
    read.cpm = floatMember(json, "CPMs");
    read.sequence = integerMember(json, "Sequence");
    speed = std::move(read);
}

} // namespace keystrel
