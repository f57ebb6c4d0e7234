#include "telemetry/TelemetryRedaction.h"

#include <algorithm>

namespace keystrel {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiAlphanumeric(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9');
}
bool isLocalPartCharacter(char c) {
    return isAsciiAlphanumeric(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}
bool isDomainCharacter(char c) {
    return isAsciiAlphanumeric(c) || c == '.' || c == '-';
}

std::string lowercased(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return result;
}

} // namespace

const std::unordered_set<std::string>& sensitiveTelemetryKeys() {
    static const std::unordered_set<std::string> keys = [] {
        std::unordered_set<std::string> set;
        for (auto key : {"Email", "EmailAddress", "UserEmail", "Name", "DisplayName", "FullName", "Username",
                         "UserName", "Password", "NewPassword", "ConfirmPassword", "ResetCode",
                         "ResetPasswordCode", "Token", "AccessToken", "RefreshToken",
                         // A guest's device id is also its password on the service.
                         "DeviceId"}) {
            set.insert(lowercased(key));
        }
        return set;
    }();
    return keys;
}

bool isSensitiveTelemetryKey(std::string_view key) {
    return sensitiveTelemetryKeys().contains(lowercased(key));
}

// The pattern is matched by hand rather than with std::regex, whose recursive matcher can exhaust the stack
// on the long texts (up to 32,768 characters) that messages may hold. Every match needs an "@": its local
// part is the longest run of local-part characters before it, and its domain is the longest domain run after
// it whose last "." is followed by at least two letters, which is where the greedy engine would settle.
std::string replaceEmailAddresses(std::string_view text) {
    std::string result;
    std::size_t copied = 0;
    std::size_t at = text.find('@');
    while (at != std::string_view::npos) {
        std::size_t start = at;
        while (start > copied && isLocalPartCharacter(text[start - 1])) {
            --start;
        }
        std::size_t domainEnd = at + 1;
        while (domainEnd < text.size() && isDomainCharacter(text[domainEnd])) {
            ++domainEnd;
        }
        std::size_t dot = std::string_view::npos;
        for (std::size_t candidate = domainEnd; candidate >= at + 5; --candidate) {
            std::size_t position = candidate - 3;
            if (text[position] == '.' && isAsciiLetter(text[position + 1]) &&
                isAsciiLetter(text[position + 2])) {
                dot = position;
                break;
            }
        }
        if (start == at || dot == std::string_view::npos) {
            at = text.find('@', at + 1);
            continue;
        }
        std::size_t end = dot + 1;
        while (end < domainEnd && isAsciiLetter(text[end])) {
            ++end;
        }
        result.append(text.substr(copied, start - copied));
        result.append("[email]");
        copied = end;
        at = text.find('@', end);
    }
    result.append(text.substr(copied));
    return result;
}

TelemetryProperties redactTelemetryProperties(const TelemetryProperties& properties) {
    TelemetryProperties redacted;
    for (const auto& [key, value] : properties) {
        if (!isSensitiveTelemetryKey(key)) {
            redacted.emplace(key, replaceEmailAddresses(value));
        }
    }
    return redacted;
}

} // namespace keystrel
