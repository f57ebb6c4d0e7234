#pragma once

#include "telemetry/TelemetryEnvelope.h"

#include <chrono>
#include <string>
#include <string_view>

namespace keystrel {

inline constexpr std::size_t telemetryNameLimit = 512;
inline constexpr std::size_t telemetryMessageLimit = 32'768;
inline constexpr std::size_t telemetryPropertyKeyLimit = 150;
inline constexpr std::size_t telemetryPropertyValueLimit = 8'192;

// "2024-03-01T09:05:07.042Z": always UTC with milliseconds, 24 characters.
[[nodiscard]] std::string formatTelemetryTime(std::chrono::system_clock::time_point time);

// Redacts and cuts the properties and texts of one item and wraps it for the ingestion service; never fails.
[[nodiscard]] TelemetryEnvelope buildTelemetryEnvelope(const TelemetryEnvelope::Kind& kind,
                                                       std::string_view instrumentationKey,
                                                       std::chrono::system_clock::time_point time,
                                                       const TelemetryTags& tags,
                                                       const TelemetryProperties& properties);

} // namespace keystrel
