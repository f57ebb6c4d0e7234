/*
 * Reads an Application Insights connection string and builds the address that uploads go to.
 * Parsing splits the text into key and value pairs, demands a UUID as the key and settles on an
 * https endpoint, given or default. The scheme is judged on the text as written, while libcurl's
 * URL functions decide whether the rest parses and later extend the path. A connection obtained
 * from parsing has therefore passed both checks before an upload address is built from it.
 */
#include "telemetry/TelemetryConnection.h"

#include <cctype>
#include <curl/curl.h>
#include <map>
#include <memory>

namespace keystrel {

namespace {

using URLHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::string_view trimmed(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string lowercased(std::string_view text) {
    std::string result;
    for (char c : text) {
        // The cast to `unsigned char` is needed because `std::tolower` is undefined for negative
        // `char` values; `isxdigit`, `isalpha` and `isalnum` below need it too.
        result.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return result;
}

bool isUUID(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The dashes of the 8-4-4-4-12 form, counted from zero; every other position must be a
        // hexadecimal digit of either case.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

std::map<std::string, std::string> pairs(std::string_view connectionString) {
    std::map<std::string, std::string> result;
    while (!connectionString.empty()) {
        auto end = connectionString.find(';');
        auto piece = connectionString.substr(0, end);
        connectionString =
            end == std::string_view::npos ? std::string_view{} : connectionString.substr(end + 1);
        // An "=" that would close an empty first part belongs to nothing; the first one after a non-empty
        // part separates the key from the value.
        std::size_t keyStart = piece.find_first_not_of('=');
        if (keyStart == std::string_view::npos) {
            continue;
        }
        // Only this "=" separates, so a value may contain more of them: "=Key=a=b" gives the key
        // "Key" and the value "a=b".
        auto separator = piece.find('=', keyStart);
        // A part without a separator, or with nothing after it, is skipped and counts as not
        // given.
        if (separator == std::string_view::npos || separator + 1 == piece.size()) {
            continue;
        }
        auto key = trimmed(piece.substr(keyStart, separator - keyStart));
        auto value = trimmed(piece.substr(separator + 1));
        // Lower-casing makes the keys case-insensitive, which is why `parse` looks them up in
        // lower case. The last of several equal keys wins.
        result.insert_or_assign(lowercased(key), std::string(value));
    }
    return result;
}

URLHandle parsedURL(const std::string& text) {
    URLHandle url(curl_url(), curl_url_cleanup);
    // The flag lets libcurl accept schemes it does not support itself, so success here says
    // nothing about https; `parse` checks that separately.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return {nullptr, curl_url_cleanup};
    }
    return url;
}

// The scheme as written: letters, digits, "+", "-" and "." after a leading letter, closed by ":".
std::optional<std::string_view> writtenScheme(std::string_view url) {
    auto colon = url.find(':');
    // An empty text has no colon, so the tests before it keep `url[0]` in range. "localhost:8080"
    // yields "localhost", which `parse` then refuses as not https.
    if (colon == 0 || colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return std::nullopt;
    }
    for (char c : url.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
            return std::nullopt;
        }
    }
    return url.substr(0, colon);
}

} // namespace

std::optional<TelemetryConnection> TelemetryConnection::parse(std::string_view connectionString) {
    auto values = pairs(connectionString);
    auto key = values.find("instrumentationkey");
    if (key == values.end() || !isUUID(key->second)) {
        return std::nullopt;
    }
    std::string endpoint(defaultIngestionEndpoint);
    if (auto given = values.find("ingestionendpoint"); given != values.end()) {
        // A text without a scheme is a relative reference, which has no scheme to be https; a text that does
        // not parse as a URL at all falls back to the default endpoint.
        if (!writtenScheme(given->second)) {
            return std::nullopt;
        }
        // The parsed handle serves only as a test; the endpoint is stored as the text that was
        // given.
        if (parsedURL(given->second)) {
            endpoint = given->second;
        }
    }
    // An optional without a value also compares unequal, so one test covers a missing scheme and a
    // wrong one.
    if (writtenScheme(endpoint) != "https") {
        return std::nullopt;
    }
    return TelemetryConnection{key->second, endpoint};
}

std::string TelemetryConnection::uploadURL() const {
    auto url = parsedURL(ingestionEndpoint);
    char* path = nullptr;
    // libcurl allocates the returned text, so it is copied and then released with `curl_free`; the
    // same holds for the full URL below.
    if (!url || curl_url_get(url.get(), CURLUPART_PATH, &path, 0) != CURLUE_OK) {
        return ingestionEndpoint;
    }
    std::string newPath(path);
    curl_free(path);
    // Adds the slash only where it is missing: "/" becomes "/v2/track" and "/base" becomes
    // "/base/v2/track".
    if (newPath.empty() || newPath.back() != '/') {
        newPath.push_back('/');
    }
    newPath += "v2/track";
    char* full = nullptr;
    // The URL is read back only after the new path was accepted. If either step fails, the
    // endpoint is returned unchanged.
    if (curl_url_set(url.get(), CURLUPART_PATH, newPath.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &full, 0) != CURLUE_OK) {
        return ingestionEndpoint;
    }
    std::string result(full);
    curl_free(full);
    return result;
}

} // namespace keystrel
