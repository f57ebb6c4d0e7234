#pragma once

#include "api/formats/SyncPage.h"
#include "api/races/PulledRace.h"

#include <string_view>

namespace keystrel {

// Reads the race pull's whole answer ({"data": page}) as it streams in, with the result that
// SyncPage<PulledRace>::decode gives for its "data", but without first holding every keystroke of every
// race as a JSON value, which would cost more than the rest of the read. Throws DecodingError when the
// answer is not JSON, has no "data" (missing or null) or a page that does not read.
[[nodiscard]] SyncPage<PulledRace> readPulledRacePage(std::string_view answer);

} // namespace keystrel
