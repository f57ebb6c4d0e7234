#pragma once

#include "api/client/APIClient.h"

#include <string>

namespace keystrel {

// The query of the ranked start: "languageCode" as given and "wpm" in the service's number form; a speed
// that is not finite goes out as "0", which the service can read.
[[nodiscard]] APIClient::Query rankedStartQuery(const std::string& languageCode, float wpm);

} // namespace keystrel
