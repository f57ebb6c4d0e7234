#pragma once

#include "telemetry/TelemetryUploading.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace keystrel {

// Uploads over https only, with the peer and host verified against the system's certificate authorities (or
// the given bundle, which tests use for their own loopback server).
class CurlTelemetryUploader final : public TelemetryUploading {
public:
    static constexpr std::chrono::seconds timeout{30};

    explicit CurlTelemetryUploader(
        std::optional<std::filesystem::path> certificateAuthorities = std::nullopt);

    int upload(const std::string& body, const std::string& url, std::stop_token stop) override;

private:
    std::optional<std::filesystem::path> certificateAuthorities_;
};

} // namespace keystrel
