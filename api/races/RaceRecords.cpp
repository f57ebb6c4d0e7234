/*
 * Converts the keystroke records of a race from the engine's types to the ones used on the wire,
 * and those to and from JSON. An operation is read strictly: its members pass through
 * RaceOperationReader, which gathers values and errors until finish decides. Mistakes and speeds
 * are read leniently, with empty text or zero for what is absent. The writers emit their keys in a
 * fixed order.
 */
#include "api/races/RaceRecords.h"

#include "api/formats/DotNetFormat.h"
#include "api/formats/ServiceJson.h"
#include "core/DecodingError.h"

#include <algorithm>
#include <iterator>

namespace keystrel {

RaceOperation RaceOperation::of(const TypingOperation& operation) {
    // The enum's own number goes on the wire, so renumbering its enumerators would change what the
    // service receives.
    return {operation.character, operation.index, static_cast<int64_t>(operation.type), operation.timestamp,
            operation.isError};
}

RaceOperation RaceOperation::decode(const nlohmann::json& json) {
    requireObject(json, "a race operation");
    RaceOperationReader reader;
    for (auto member = json.begin(); member != json.end(); ++member) {
        reader.member(member.key(), *member);
    }
    return reader.finish();
}

namespace {

// A key's position here is also its case in member, its bit in seen_ and its slot in failures_. A
// new or moved key must change the switch and the size of failures_ with it.
constexpr std::string_view operationKeys[] = {"character", "index", "type", "timestamp", "isError"};

} // namespace

void RaceOperationReader::member(std::string_view key, const nlohmann::json& value) {
    const auto known = std::find(std::begin(operationKeys), std::end(operationKeys), key);
    if (known == std::end(operationKeys)) {
        return;
    }
    const auto index = static_cast<size_t>(known - std::begin(operationKeys));
    try {
        switch (index) {
        case 0:
            operation_.character = stringValue(value, key);
            break;
        case 1:
            operation_.index = integerValue(value, key);
            break;
        case 2:
            operation_.type = integerValue(value, key);
            break;
        case 3:
            operation_.timestamp = integerValue(value, key);
            break;
        // This is index 4, isError. A sixth key without a case of its own would land here too and
        // overwrite the flag.
        default:
            operation_.isError = booleanValue(value, key);
            break;
        }
        // Reached only when the value was read. For timestamp, index 3, it sets bit 8 and clears
        // the error that an earlier repeat of the key may have left.
        seen_ |= 1U << index;
        failures_[index].reset();
    } catch (const DecodingError& error) {
        // A bad repeat also cancels an earlier good value. operation_ still holds that old value,
        // but finish throws before returning it as long as the failure stands.
        seen_ &= ~(1U << index);
        failures_[index] = error;
    }
}

RaceOperation RaceOperationReader::finish() const {
    // Checks in the order of operationKeys, not of arrival, so the error reported does not depend
    // on how the members were sorted: a missing index is reported before an unreadable type.
    for (size_t i = 0; i < std::size(operationKeys); ++i) {
        // The failure has to be tested before the bit. A member that failed has its bit cleared as
        // well, and would otherwise be reported as a missing key.
        if (failures_[i]) {
            throw *failures_[i];
        }
        if ((seen_ & (1U << i)) == 0) {
            throw DecodingError(DecodingError::Kind::keyNotFound,
                                "Key not found: \"" + std::string(operationKeys[i]) + "\"");
        }
    }
    return operation_;
}

RaceMistake RaceMistake::of(const Mistake& mistake) {
    return {mistake.word, mistake.character, mistake.index, mistake.timeSpan.ticks};
}

RaceMistake RaceMistake::decode(const nlohmann::json& json) {
    requireObject(json, "a race mistake");
    RaceMistake mistake{optionalStringMember(json, "word").value_or(""),
                        optionalStringMember(json, "character").value_or(""),
                        optionalIntegerMember(json, "index").value_or(0), 0};
    if (auto text = optionalStringMember(json, "timeSpan")) {
        mistake.ticks = DotNetFormat::parseTimeSpan(*text).value_or(0);
    }
    return mistake;
}

RaceWordSpeed RaceWordSpeed::of(const WordSpeed& speed) {
    return {speed.word, speed.wpm, speed.cpm, speed.sequence};
}

RaceWordSpeed RaceWordSpeed::decode(const nlohmann::json& json) {
    requireObject(json, "a word speed");
    return {optionalStringMember(json, "word").value_or(""), optionalFloatMember(json, "wpMs").value_or(0),
            optionalFloatMember(json, "cpMs").value_or(0),
            optionalIntegerMember(json, "sequence").value_or(0)};
}

RaceSessionSpeed RaceSessionSpeed::decode(const nlohmann::json& json) {
    requireObject(json, "a session speed");
    // The values fill the struct by position, so they must follow the order in which its fields
    // are declared. All six are floats, so the compiler would not notice two of them swapped.
    return {optionalFloatMember(json, "wpm").value_or(0),    optionalFloatMember(json, "cpm").value_or(0),
            optionalFloatMember(json, "maxWpm").value_or(0), optionalFloatMember(json, "maxCpm").value_or(0),
            optionalFloatMember(json, "minWpm").value_or(0), optionalFloatMember(json, "minCpm").value_or(0)};
}

ReceivedRoundTiming ReceivedRoundTiming::decodeMember(const nlohmann::json& record) {
    const auto* timing = presentMember(record, "roundTiming");
    // Without a timing both the total and the sectors are empty, which a caller cannot tell from a
    // timing dropped for a malformed sector.
    if (!timing) {
        return {};
    }
    requireObject(*timing, "a round timing");
    const auto total = optionalStringMember(*timing, "totalTime");
    ReceivedRoundTiming received;
    for (const auto& text : optionalStringsMember(*timing, "sectorTimes")) {
        auto ticks = DotNetFormat::parseTimeSpan(text);
        if (!ticks) {
            // Skipping just the bad entry would shift the ones after it: with three sectors and
            // the second malformed, the third would take the second's place.
            return {};
        }
        received.sectorTicks.push_back(*ticks);
    }
    // A total that is missing stays unset instead of becoming 0, so it cannot pass for a run that
    // took no time.
    if (total) {
        received.totalTicks = DotNetFormat::parseTimeSpan(*total);
    }
    return received;
}

// The writer is driven step by step: each key must be followed by exactly one value before the
// next key or the end of the object.
void writeJson(JsonWriter& writer, const RaceOperation& operation) {
    writer.beginObject();
    writer.key("character");
    writer.string(operation.character);
    writer.key("index");
    writer.integer(operation.index);
    writer.key("type");
    writer.integer(operation.type);
    writer.key("timestamp");
    writer.integer(operation.timestamp);
    writer.key("isError");
    writer.boolean(operation.isError);
    writer.endObject();
}

void writeJson(JsonWriter& writer, const RaceMistake& mistake) {
    writer.beginObject();
    writer.key("word");
    writer.string(mistake.word);
    writer.key("character");
    writer.string(mistake.character);
    writer.key("index");
    writer.integer(mistake.index);
    writer.key("timeSpan");
    writer.string(DotNetFormat::timeSpanText(mistake.ticks));
    writer.endObject();
}

void writeJson(JsonWriter& writer, const RaceWordSpeed& speed) {
    writer.beginObject();
    writer.key("word");
    writer.string(speed.word);
    writer.key("wpMs");
    writer.shortestNumber(speed.wpm, "wpMs");
    writer.key("cpMs");
    writer.shortestNumber(speed.cpm, "cpMs");
    writer.key("sequence");
    writer.integer(speed.sequence);
    writer.endObject();
}

void writeJson(JsonWriter& writer, const RaceSessionSpeed& speed) {
    writer.beginObject();
    const std::pair<const char*, float> figures[] = {{"wpm", speed.wpm},       {"cpm", speed.cpm},
                                                     {"maxWpm", speed.maxWpm}, {"maxCpm", speed.maxCpm},
                                                     {"minWpm", speed.minWpm}, {"minCpm", speed.minCpm}};
    // The array's order is the order of the keys in the output.
    for (const auto& [key, value] : figures) {
        writer.key(key);
        writer.shortestNumber(value, key);
    }
    writer.endObject();
}

} // namespace keystrel
