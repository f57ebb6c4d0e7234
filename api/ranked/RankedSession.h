#pragma once

#include "api/ranked/BestRun.h"
#include "api/ranked/ServerText.h"

#include <optional>

namespace keystrel {

// A ranked race dealt by the service: the text, and the best run on it when there is one.
struct RankedSession {
    ServerText text;
    std::optional<BestRun> best;

    friend bool operator==(const RankedSession&, const RankedSession&) = default;
};

} // namespace keystrel
