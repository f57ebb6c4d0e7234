#pragma once

#include "api/races/RaceRecords.h"
#include "data/db/Uuid.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// The best run on a dealt text: who typed it, how fast, every keystroke and its times, so that it can be
// raced as a ghost.
struct BestRun {
    struct Racer {
        std::optional<Uuid> userId;
        std::string displayName;
        // Lower case; empty when the service sends none.
        std::string countryCode;
        std::optional<std::string> profilePicture;
        float wpm = 0;
        std::optional<std::string> avatarId;

        // Throws DecodingError for a member of the wrong kind; an id or picture address that does not
        // read is left out instead.
        [[nodiscard]] static Racer decode(const nlohmann::json& json);

        friend bool operator==(const Racer&, const Racer&) = default;
    };

    // One keystroke of the run, read as the race pull reads it.
    using Operation = RaceOperation;

    Racer racer;
    float wpm = 0;
    std::vector<Operation> operations;
    std::optional<int64_t> totalTicks;
    // One per sector of the text, when the service kept them.
    std::vector<int64_t> sectorTicks;

    // Throws DecodingError; "userDetails" is required. A malformed sector time drops the whole timing.
    [[nodiscard]] static BestRun decode(const nlohmann::json& json);

    friend bool operator==(const BestRun&, const BestRun&) = default;
};

} // namespace keystrel
