#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

namespace keystrel {

// One JSON POST through libcurl over TLS 1.2 or later, with the peer and host verified against the system's
// certificate authorities (or the given bundle, which tests use for their own loopback servers). A redirect
// is never followed: libcurl would turn the POST into a GET without its body and report the answer to that
// as this one's, so the redirect's own status is the answer. The telemetry uploader and the session rating
// sender share it.
struct CurlPost {
    std::string url;
    std::string body;
    std::chrono::milliseconds timeout{30'000};
    // The schemes the address may have, in libcurl's list form.
    std::string protocols = "https";
    std::optional<std::filesystem::path> certificateAuthorities;
    // A request to stop ends the transfer at once, as a failure.
    std::stop_token stop;

    struct Answer {
        // The HTTP status, 0 for an answer that is not HTTP; none when no answer came.
        std::optional<int> status;
        // Why no answer came.
        std::string error;
    };

    [[nodiscard]] Answer perform() const;
};

} // namespace keystrel
