#pragma once

#include "api/ranked/BestRun.h"
#include "api/ranked/ServerText.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace keystrel {

// A ranked race dealt by the service: the text, and the best run on it when there is one.
struct RankedSession {
    ServerText text;
    std::optional<BestRun> best;

    // The answer's "data": "typingText" is required, "textRace" optional. Throws DecodingError.
    [[nodiscard]] static RankedSession decode(const nlohmann::json& data);

    friend bool operator==(const RankedSession&, const RankedSession&) = default;
};

} // namespace keystrel
