#pragma once

#include "api/races/RaceRecords.h"
#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// A race of the account as the race pull sends it. Read leniently: apart from the id and the members of
// each operation, a missing or null member takes a default.
struct PulledRace {
    using Operation = RaceOperation;
    using Mistake = RaceMistake;
    using WordSpeed = RaceWordSpeed;
    using SessionSpeed = RaceSessionSpeed;

    Uuid id;
    std::string languageCode;
    bool isOffline = true;
    std::string typingTextContent;
    std::string typingTextTitle;
    std::optional<int64_t> charactersCount;
    std::optional<int64_t> wordsCount;
    std::optional<Uuid> typingTextId;
    std::vector<WordSpeed> wordsSpeed;
    std::vector<Operation> operations;
    std::vector<Mistake> mistakes;
    std::optional<SessionSpeed> sessionSpeed;
    std::optional<Date> syncDate; // when the service last changed the race
    std::optional<Date> createdAt;
    std::optional<Date> startingAt;
    std::optional<Date> finishedAt;
    std::optional<int64_t> totalTicks;
    std::vector<int64_t> sectorTicks;
    float accuracy = 0;
    std::optional<int64_t> position;
    // The RaceStatus number as the service sent it, without a range check; 3 (finished) when it is
    // missing or unreadable, as a status may be sent as a number or as its lower-cased case name.
    int64_t status = 3;

    // Throws DecodingError; an "id" that is not a UUID is "Not a race id".
    [[nodiscard]] static PulledRace decode(const nlohmann::json& json);

    friend bool operator==(const PulledRace&, const PulledRace&) = default;
};

} // namespace keystrel
