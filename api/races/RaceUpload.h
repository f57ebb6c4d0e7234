#pragma once

#include "api/races/RaceRecords.h"
#include "data/db/Date.h"
#include "data/db/Uuid.h"
#include "data/records/TypingRace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// One finished run as the race push sends it, signed over its race payload.
struct RaceUpload {
    using Operation = RaceOperation;
    using Mistake = RaceMistake;
    using WordSpeed = RaceWordSpeed;
    using SessionSpeed = RaceSessionSpeed;

    // Sent as .NET duration texts.
    struct RoundTiming {
        int64_t totalTicks = 0;
        std::vector<int64_t> sectorTicks;

        friend bool operator==(const RoundTiming&, const RoundTiming&) = default;
    };

    Uuid id; // sent in lower case, while the other identifiers go out in upper case
    Uuid userId;
    std::string languageCode;
    std::string languageName;
    bool isOffline = true;
    std::string typingTextContent;
    std::string typingTextTitle;
    int64_t charactersCount = 0;
    int64_t wordsCount = 0;
    Uuid typingTextId;
    std::vector<WordSpeed> wordsSpeed;
    std::vector<Operation> operations;
    std::vector<Mistake> mistakes;
    SessionSpeed sessionSpeed;
    Date createdAt;
    std::optional<Date> startingAt;
    Date finishedAt;
    RoundTiming roundTiming;
    float accuracy = 0;
    std::optional<int64_t> position;
    RaceStatus status = RaceStatus::finished;
    std::string signature;

    friend bool operator==(const RaceUpload&, const RaceUpload&) = default;
};

// The JSON object of one upload; "startingAt" and "position" only when they hold a value. Throws
// std::invalid_argument for a figure that is not finite or a text that is not UTF-8.
void writeJson(JsonWriter& writer, const RaceUpload& upload);

// A race whose upload could not be written, and why.
struct UnwritableRace {
    Uuid raceId;
    std::string reason;

    friend bool operator==(const UnwritableRace&, const UnwritableRace&) = default;
};

// The body of one push: a JSON array of every upload that could be written, in the order given. A race
// that cannot be written is left out alone and named, so that the synchroniser can refuse that race
// instead of failing every push.
struct RacePushBody {
    std::string json;
    std::vector<Uuid> sent;
    std::vector<UnwritableRace> unwritable;

    [[nodiscard]] static RacePushBody of(const std::vector<RaceUpload>& uploads);
};

} // namespace keystrel
