#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The parts of an absolute URL as libcurl reads it, so that what is checked is what will be sent to.
struct URLParts {
    std::string scheme;
    std::string host;
    std::string port;
    std::string path;
    bool hasUser = false;
    bool hasQuery = false;
    bool hasFragment = false;
};

[[nodiscard]] std::optional<URLParts> urlParts(const std::string& url);

// "localhost", an address of 127.0.0.0/8, or [::1].
[[nodiscard]] bool isLoopbackHost(std::string_view host);

} // namespace keystrel
