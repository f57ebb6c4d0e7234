/*
 * Splits a URL with libcurl's own parser and tells whether a host names the local machine.
 * `urlParts` gives nothing when libcurl rejects the text, whereas a part the URL lacks becomes an
 * empty string, from which the three presence flags are derived.
 */
#include "api/client/URLParts.h"

#include "api/client/AsciiText.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <memory>

namespace keystrel {

namespace {

std::string part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || text == nullptr) {
        return {};
    }
    std::string copy(text);
    // libcurl allocates the text it hands out, so it must be copied first and then freed with
    // `curl_free`.
    curl_free(text);
    return copy;
}

} // namespace

std::optional<URLParts> urlParts(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    CURLU* handle = parsed.get();
    return URLParts{part(handle, CURLUPART_SCHEME),
                    part(handle, CURLUPART_HOST),
                    part(handle, CURLUPART_PORT),
                    part(handle, CURLUPART_PATH),
                    !part(handle, CURLUPART_USER).empty() || !part(handle, CURLUPART_PASSWORD).empty(),
                    !part(handle, CURLUPART_QUERY).empty(),
                    !part(handle, CURLUPART_FRAGMENT).empty()};
}

bool isLoopbackHost(std::string_view host) {
    const std::string text = asciiLowerCased(host);
    if (text == "localhost") {
        return true;
    }
    // Only address literals count: a name such as "127.example.net" may resolve anywhere.
    in_addr ipv4{};
    if (inet_pton(AF_INET, text.c_str(), &ipv4) == 1) {
        return (ntohl(ipv4.s_addr) >> 24U) == 127U;
    }
    in6_addr ipv6{};
    // The brackets are stripped for `inet_pton`: "[::1]" is read as "::1".
    return text.size() > 2 && text.front() == '[' && text.back() == ']' &&
           inet_pton(AF_INET6, text.substr(1, text.size() - 2).c_str(), &ipv6) == 1 &&
           IN6_IS_ADDR_LOOPBACK(&ipv6);
}

} // namespace keystrel
