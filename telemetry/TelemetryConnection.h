#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// Where and under which key telemetry is sent, read from an Application Insights connection string.
struct TelemetryConnection {
    // Kept as written (after trimming); it reads as a UUID.
    std::string instrumentationKey;
    // An https URL.
    std::string ingestionEndpoint;

    // Used when the connection string names no endpoint.
    static constexpr std::string_view defaultIngestionEndpoint = "https://dc.services.visualstudio.com/";

    // No value for a missing or malformed key, or for an endpoint that is not https.
    [[nodiscard]] static std::optional<TelemetryConnection> parse(std::string_view connectionString);

    // The endpoint with "v2/track" appended to its path, built anew for each upload.
    [[nodiscard]] std::string uploadURL() const;

    bool operator==(const TelemetryConnection&) const = default;
};

} // namespace keystrel
