/*
 * Converts typing operations, mistakes and word speeds to and from JSON. The writers send members
 * straight to a JsonWriter, whose output keeps the order of the calls, so a new member must be put
 * at its sorted place. The readers check for an object, fill a local record and move it into the
 * target as the last step, so a read that throws leaves the target as it was.
 */
#include "core/KeystrokeRecords.h"

#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <nlohmann/json.hpp>

namespace keystrel {

void writeJson(JsonWriter& writer, const TypingOperation& operation) {
    writer.beginObject();
    writer.key("Character");
    writer.string(operation.character);
    writer.key("Index");
    writer.integer(operation.index);
    writer.key("IsError");
    writer.boolean(operation.isError);
    // Sorted by byte value: TextIndex comes before Timestamp because e precedes i.
    writer.key("TextIndex");
    writer.integer(operation.textIndex);
    writer.key("Timestamp");
    writer.integer(operation.timestamp);
    writer.key("Type");
    writer.integer(static_cast<int64_t>(operation.type));
    writer.endObject();
}

void from_json(const nlohmann::json& json, TypingOperation& operation) {
    requireObject(json, "a typing operation");
    TypingOperation read;
    read.character = stringMember(json, "Character");
    read.index = integerMember(json, "Index");
    const int64_t type = integerMember(json, "Type");
    // Checked before the cast, while the number still has 64 bits: 4294967296 would otherwise
    // narrow to 0 and pass for a write.
    if (type != 0 && type != 1) {
        throw DecodingError(DecodingError::Kind::dataCorrupted,
                            "Not a typing operation type: " + std::to_string(type));
    }
    read.type = static_cast<TypingOperationType>(type);
    read.timestamp = integerMember(json, "Timestamp");
    read.isError = booleanMember(json, "IsError");
    // Logs written before operations knew their text position lack it.
    auto textIndex = json.find("TextIndex");
    // Absent and null both give -1, the same as the field's default; anything else goes through
    // integerValue.
    read.textIndex =
        textIndex == json.end() || textIndex->is_null() ? -1 : integerValue(*textIndex, "TextIndex");
    operation = std::move(read);
}

void writeJson(JsonWriter& writer, const Mistake& mistake) {
    writer.beginObject();
    writer.key("Character");
    writer.string(mistake.character);
    writer.key("Index");
    writer.integer(mistake.index);
    writer.key("TimeSpan");
    // The time span is stored as a JSON string, not as a number.
    writer.string(TimeSpan::dotNetText(mistake.timeSpan));
    writer.key("Word");
    writer.string(mistake.word);
    writer.endObject();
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

void requireWritable(const WordSpeed& speed) {
    // WPMs is checked first although CPMs is written first, so when both are bad the error names
    // WPMs.
    JsonWriter::requireFinite(speed.wpm, "WPMs");
    JsonWriter::requireFinite(speed.cpm, "CPMs");
}

void writeJson(JsonWriter& writer, const WordSpeed& speed) {
    // Runs before the object is opened, so a refused speed leaves the writer untouched.
    // jsonArrayText checks the whole list beforehand, but a direct call relies on this line.
    requireWritable(speed);
    writer.beginObject();
    writer.key("CPMs");
    writer.number(speed.cpm, "CPMs");
    writer.key("Sequence");
    writer.integer(speed.sequence);
    // Capitals sort before small letters, so WPMs goes ahead of Word.
    writer.key("WPMs");
    writer.number(speed.wpm, "WPMs");
    writer.key("Word");
    writer.string(speed.word);
    writer.endObject();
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
