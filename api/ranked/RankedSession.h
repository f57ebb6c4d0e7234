#pragma once

#include "api/ranked/BestRun.h"
#include "api/ranked/ServerText.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace keystrel {

// A ranked race dealt by the service: the text, and the best run on it when there is one.
struct RankedSession {
    ServerText text;
    std::optional<BestRun> best;

    // The answer's "data": "typingText" is required, "textRace" optional. Throws DecodingError.
    [[nodiscard]] static RankedSession decode(const nlohmann::json& data);

    friend bool operator==(const RankedSession&, const RankedSession&) = default;
};

// The query of the ranked start: "languageCode" as given and "wpm" in the service's number form; a speed
// that is not finite goes out as "0", which the service can read.
[[nodiscard]] std::vector<std::pair<std::string, std::string>>
rankedStartQuery(const std::string& languageCode, float wpm);

} // namespace keystrel
