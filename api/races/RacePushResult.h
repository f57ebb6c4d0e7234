#pragma once

#include "api/races/RaceUpload.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace keystrel {

// The service's verdict on one pushed race.
struct RacePushResult {
    enum class Status { valid, invalid, conflicted };

    std::string raceId; // as the service writes it
    Status status = Status::invalid;

    // Valid and conflicted races are kept by the service: the synchroniser marks them pushed.
    [[nodiscard]] static bool isAccepted(Status status) noexcept { return status != Status::invalid; }

    // "status" is a number (0 valid, 2 conflicted, any other integer invalid) or a text ("valid" and
    // "conflicted" in any letter case, any other text invalid); anything else fails with DecodingError.
    [[nodiscard]] static RacePushResult decode(const nlohmann::json& json);

    // The answer's "data": an object whose required "results" lists one result per race, in the
    // service's order; one unreadable result fails the whole answer.
    [[nodiscard]] static std::vector<RacePushResult> decodeResults(const nlohmann::json& data);

    friend bool operator==(const RacePushResult&, const RacePushResult&) = default;
};

// What one push gave: the service's verdicts on the races it was sent, and the races that were not sent
// because their uploads could not be written, which the synchroniser refuses one by one.
struct RacePushOutcome {
    std::vector<RacePushResult> results;
    std::vector<UnwritableRace> unwritable;

    friend bool operator==(const RacePushOutcome&, const RacePushOutcome&) = default;
};

} // namespace keystrel
