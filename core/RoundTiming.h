#pragma once

#include "core/TimeSpan.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace keystrel {

// The total time and the time of each sector of a run.
struct RoundTiming {
    TimeSpan totalTime;
    std::vector<TimeSpan> sectorTimes;

    friend bool operator==(const RoundTiming&, const RoundTiming&) = default;
};

// JSON form: {"TotalTime": "<span>", "Sectors": ["<span>", ...]}. The reader throws DecodingError.
void to_json(nlohmann::json& json, const RoundTiming& timing);
void from_json(const nlohmann::json& json, RoundTiming& timing);

} // namespace keystrel
