#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace keystrel {

struct HTTPRequest {
    std::string method;
    std::string url;
    // Sent in this order.
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent only when `hasBody`; a request without a body still announces its empty length.
    std::string body;
    bool hasBody = false;
    // The whole exchange, from connecting to the last byte of the answer.
    std::chrono::milliseconds timeout{60'000};
};

struct HTTPResponse {
    int status = 0;
    std::string body;
};

// The one exchangeable step that performs a request. Implementations are safe to call from any thread.
class HTTPTransport {
public:
    virtual ~HTTPTransport() = default;

    // Throws `APIError::offline` when no answer could be had (no connection, refused certificate, time-out;
    // `isTimedOut()` tells the last apart), `APIError::invalidResponse` with the status for an answer that it
    // will not take in, and `Cancelled` once `stop` is triggered.
    [[nodiscard]] virtual HTTPResponse send(const HTTPRequest& request, std::stop_token stop) = 0;
};

} // namespace keystrel
