/*
 * Builds the query that starts a ranked race, sending 0 for a speed that is NaN or infinite.
 */
#include "api/ranked/RankedStartQuery.h"

#include "api/formats/DotNetFormat.h"

#include <cmath>

namespace keystrel {

APIClient::Query rankedStartQuery(const std::string& languageCode, float wpm) {
    return {{"languageCode", languageCode},
            {"wpm", DotNetFormat::numberText(std::isfinite(wpm) ? wpm : 0.0F)}};
}

} // namespace keystrel
