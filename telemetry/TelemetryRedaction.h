#pragma once

#include "telemetry/TelemetryEnvelope.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace keystrel {

// Lower-cased property keys whose values never leave the application in any form.
[[nodiscard]] const std::unordered_set<std::string>& sensitiveTelemetryKeys();

[[nodiscard]] bool isSensitiveTelemetryKey(std::string_view key);

// Replaces every match of [A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,} by "[email]", leftmost first and
// without overlaps, exactly as a backtracking regular-expression engine would.
[[nodiscard]] std::string replaceEmailAddresses(std::string_view text);

// Drops sensitive keys and hides e-mail addresses in the values; keys are kept as written.
[[nodiscard]] TelemetryProperties redactTelemetryProperties(const TelemetryProperties& properties);

} // namespace keystrel
