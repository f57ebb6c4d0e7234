/*
 * Turns an upload into one blocking `CurlPost`: a status the server gave is returned as it is,
 * even 500, while a transfer without an answer, a stopped one included, becomes a thrown
 * `TelemetryError`.
 */
#include "telemetry/CurlTelemetryUploader.h"

#include "telemetry/CurlPost.h"
#include "telemetry/TelemetryError.h"

namespace keystrel {

CurlTelemetryUploader::CurlTelemetryUploader(std::optional<std::filesystem::path> certificateAuthorities)
    : certificateAuthorities_(std::move(certificateAuthorities)) {}

int CurlTelemetryUploader::upload(const std::string& body, const std::string& url, std::stop_token stop) {
    CurlPost post{url, body, timeout, "https", certificateAuthorities_, std::move(stop)};
    const CurlPost::Answer answer = post.perform();
    if (!answer.status) {
        throw TelemetryError(answer.error);
    }
    return *answer.status;
}

} // namespace keystrel
