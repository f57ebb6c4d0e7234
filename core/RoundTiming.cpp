/*
 * Converts a run's total and sector times to and from JSON; a read that throws leaves the target
 * unchanged.
 */
#include "core/RoundTiming.h"

#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <nlohmann/json.hpp>

namespace keystrel {

void to_json(nlohmann::json& json, const RoundTiming& timing) {
    json = nlohmann::json{{"TotalTime", timing.totalTime}, {"Sectors", timing.sectorTimes}};
}

void from_json(const nlohmann::json& json, RoundTiming& timing) {
    requireObject(json, "a round timing");
    RoundTiming read;
    read.totalTime = requiredMember(json, "TotalTime").get<TimeSpan>();
    const auto& sectors = requiredMember(json, "Sectors");
    // nlohmann iterates a lone value as if it were one element, so without this check a bare
    // string could be read as a single sector.
    if (!sectors.is_array()) {
        throw DecodingError(DecodingError::Kind::typeMismatch,
                            std::string("Expected an array for \"Sectors\", found ") + sectors.type_name());
    }
    read.sectorTimes.reserve(sectors.size());
    for (const auto& sector : sectors) {
        read.sectorTimes.push_back(sector.get<TimeSpan>());
    }
    timing = std::move(read);
}

} // namespace keystrel
