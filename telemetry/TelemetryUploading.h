#pragma once

#include <stop_token>
#include <string>

namespace keystrel {

// The transport of telemetry batches.
class TelemetryUploading {
public:
    virtual ~TelemetryUploading() = default;

    // Posts one JSON body and answers the HTTP status, or 0 for an answer that is not HTTP. Throws
    // `TelemetryError` when no answer arrives, including when `stop` is requested during the upload.
    virtual int upload(const std::string& body, const std::string& url, std::stop_token stop) = 0;
};

} // namespace keystrel
