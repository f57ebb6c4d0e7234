#pragma once

#include "api/client/HTTPTransport.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

namespace keystrel {

// libcurl behind `HTTPTransport`: https only (TLS 1.2 or later) with the peer and host verified, no redirect
// followed, answers
// capped in size, and connections kept open between requests and reused.
class CurlTransport final : public HTTPTransport {
public:
    struct Options {
        std::chrono::milliseconds connectTimeout{30'000};
        // How long the exchange may go without a byte moving either way (whole seconds).
        std::chrono::seconds idleTimeout{30};
        // A larger answer is `APIError::invalidResponse` with its status.
        std::size_t maximumAnswerBytes = std::size_t{32} << 20U;
        // Trusted instead of the system's certificate authorities: a service on this machine, and tests.
        std::optional<std::filesystem::path> certificateAuthorities;
        // Tests only: plain http to a loopback address.
        bool allowsPlainLoopback = false;
        // Stopped when the application quits: every exchange in flight ends at once, and every later one
        // before it starts, with `Cancelled`, whatever its own stop token says.
        std::stop_token closing{};
    };

    explicit CurlTransport(Options options);
    CurlTransport();
    ~CurlTransport() override;

    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    [[nodiscard]] HTTPResponse send(const HTTPRequest& request, std::stop_token stop) override;

private:
    struct Connection;

    std::unique_ptr<Connection> takeConnection();
    void returnConnection(std::unique_ptr<Connection> connection);

    Options options_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

} // namespace keystrel
