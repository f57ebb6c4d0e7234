#pragma once

#include "api/ranked/RankedSession.h"

#include <stop_token>
#include <string>

namespace keystrel {

// How the practice model asks the service for a ranked race. The call blocks, so the model runs it on its
// worker; it throws APIError when the request fails and may give up early once `stop` is requested.
class RankedRaceDealing {
public:
    virtual ~RankedRaceDealing() = default;
    // `wpm` is the user's recent ranked speed.
    [[nodiscard]] virtual RankedSession startRankedSession(const std::string& languageCode, float wpm,
                                                           std::stop_token stop) = 0;
};

} // namespace keystrel
