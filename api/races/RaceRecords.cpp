#include "api/races/RaceRecords.h"

#include "api/formats/DotNetFormat.h"
#include "api/formats/ServiceJson.h"

namespace keystrel {

RaceOperation RaceOperation::of(const TypingOperation& operation) {
    return {operation.character, operation.index, static_cast<int64_t>(operation.type), operation.timestamp,
            operation.isError};
}

RaceOperation RaceOperation::decode(const nlohmann::json& json) {
    requireObject(json, "a race operation");
    return {stringMember(json, "character"), integerMember(json, "index"), integerMember(json, "type"),
            integerMember(json, "timestamp"), booleanMember(json, "isError")};
}

RaceMistake RaceMistake::of(const Mistake& mistake) {
    return {mistake.word, mistake.character, mistake.index, mistake.timeSpan.ticks};
}

RaceMistake RaceMistake::decode(const nlohmann::json& json) {
    requireObject(json, "a race mistake");
    RaceMistake mistake{optionalString(json, "word").value_or(""),
                        optionalString(json, "character").value_or(""),
                        optionalInteger(json, "index").value_or(0), 0};
    if (auto text = optionalString(json, "timeSpan")) {
        mistake.ticks = DotNetFormat::parseTimeSpan(*text).value_or(0);
    }
    return mistake;
}

RaceWordSpeed RaceWordSpeed::of(const WordSpeed& speed) {
    return {speed.word, speed.wpm, speed.cpm, speed.sequence};
}

RaceWordSpeed RaceWordSpeed::decode(const nlohmann::json& json) {
    requireObject(json, "a word speed");
    return {optionalString(json, "word").value_or(""), optionalFloat(json, "wpMs").value_or(0),
            optionalFloat(json, "cpMs").value_or(0), optionalInteger(json, "sequence").value_or(0)};
}

RaceSessionSpeed RaceSessionSpeed::decode(const nlohmann::json& json) {
    requireObject(json, "a session speed");
    return {optionalFloat(json, "wpm").value_or(0),    optionalFloat(json, "cpm").value_or(0),
            optionalFloat(json, "maxWpm").value_or(0), optionalFloat(json, "maxCpm").value_or(0),
            optionalFloat(json, "minWpm").value_or(0), optionalFloat(json, "minCpm").value_or(0)};
}

ReceivedRoundTiming ReceivedRoundTiming::decodeMember(const nlohmann::json& record) {
    const auto* timing = presentMember(record, "roundTiming");
    if (!timing) {
        return {};
    }
    requireObject(*timing, "a round timing");
    const auto total = optionalString(*timing, "totalTime");
    ReceivedRoundTiming received;
    for (const auto& text : optionalStrings(*timing, "sectorTimes")) {
        auto ticks = DotNetFormat::parseTimeSpan(text);
        if (!ticks) {
            return {};
        }
        received.sectorTicks.push_back(*ticks);
    }
    if (total) {
        received.totalTicks = DotNetFormat::parseTimeSpan(*total);
    }
    return received;
}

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
    for (const auto& [key, value] : figures) {
        writer.key(key);
        writer.shortestNumber(value, key);
    }
    writer.endObject();
}

} // namespace keystrel
