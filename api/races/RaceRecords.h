#pragma once

#include "core/DecodingError.h"
#include "core/JsonWriter.h"
#include "core/KeystrokeRecords.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// The keystroke records of a race as the service sends and receives them: lowerCamelCase keys and
// durations as .NET texts, unlike the engine's stored PascalCase records, which never go on the wire. The
// writers throw std::invalid_argument (a float that is not finite, text that is not UTF-8); the readers
// throw DecodingError.

// One keystroke operation; every member is required when read.
struct RaceOperation {
    std::string character;
    int64_t index = 0;
    int64_t type = 0; // 0 write, 1 remove
    int64_t timestamp = 0;
    bool isError = false;

    // The engine's operation without its text index, which the service does not take.
    [[nodiscard]] static RaceOperation of(const TypingOperation& operation);
    [[nodiscard]] static RaceOperation decode(const nlohmann::json& json);

    friend bool operator==(const RaceOperation&, const RaceOperation&) = default;
};

// Reads an operation member by member, as a page streams in; the object reader goes through it too.
// As in a parsed object, the last value of a repeated member counts, so a value that does not read fails
// the operation only in finish(), as a missing member does. Unknown members are ignored.
class RaceOperationReader {
public:
    void member(std::string_view key, const nlohmann::json& value);
    [[nodiscard]] RaceOperation finish() const;

private:
    RaceOperation operation_;
    unsigned seen_ = 0;
    std::array<std::optional<DecodingError>, 5> failures_;
};

// One mistake; its time goes out as a .NET duration text and is read back from one (0 when malformed).
struct RaceMistake {
    std::string word;
    std::string character;
    int64_t index = 0;
    int64_t ticks = 0;

    [[nodiscard]] static RaceMistake of(const Mistake& mistake);
    [[nodiscard]] static RaceMistake decode(const nlohmann::json& json);

    friend bool operator==(const RaceMistake&, const RaceMistake&) = default;
};

// The speed of one word, under the keys "wpMs" and "cpMs".
struct RaceWordSpeed {
    std::string word;
    float wpm = 0;
    float cpm = 0;
    int64_t sequence = 0;

    [[nodiscard]] static RaceWordSpeed of(const WordSpeed& speed);
    [[nodiscard]] static RaceWordSpeed decode(const nlohmann::json& json);

    friend bool operator==(const RaceWordSpeed&, const RaceWordSpeed&) = default;
};

// The speeds of a run; a figure missing from an answer reads as 0.
struct RaceSessionSpeed {
    float wpm = 0;
    float cpm = 0;
    float maxWpm = 0;
    float maxCpm = 0;
    float minWpm = 0;
    float minCpm = 0;

    [[nodiscard]] static RaceSessionSpeed decode(const nlohmann::json& json);

    friend bool operator==(const RaceSessionSpeed&, const RaceSessionSpeed&) = default;
};

// The total and sector times read from a record's "roundTiming". A malformed sector text drops the whole
// timing; a malformed or missing total leaves the sectors.
struct ReceivedRoundTiming {
    std::optional<int64_t> totalTicks;
    std::vector<int64_t> sectorTicks;

    [[nodiscard]] static ReceivedRoundTiming decodeMember(const nlohmann::json& record);

    friend bool operator==(const ReceivedRoundTiming&, const ReceivedRoundTiming&) = default;
};

void writeJson(JsonWriter& writer, const RaceOperation& operation);
void writeJson(JsonWriter& writer, const RaceMistake& mistake);
void writeJson(JsonWriter& writer, const RaceWordSpeed& speed);
void writeJson(JsonWriter& writer, const RaceSessionSpeed& speed);

} // namespace keystrel
