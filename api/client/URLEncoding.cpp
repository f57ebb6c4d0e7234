#include "api/client/URLEncoding.h"

namespace keystrel {

namespace {

// Spelled out rather than through <cctype>, whose answers follow the process's locale.
bool isAsciiAlphanumeric(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isUnreserved(unsigned char c) {
    return isAsciiAlphanumeric(c) || c == '-' || c == '_' || c == '~';
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// What a URL path may hold besides the unreserved bytes, and what a query component may hold once "+" "&"
// "=" are taken out, which a server reads as a space and as separators.
constexpr std::string_view pathAlsoKeeps = "./:@!$&'()*+,;=";
constexpr std::string_view queryAlsoKeeps = "./?:@!$'()*,;";

template <typename Keeps> std::string encoded(std::string_view text, Keeps keeps) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (keeps(text, i)) {
            result += static_cast<char>(c);
        } else {
            result += '%';
            result += digits[c >> 4U];
            result += digits[c & 0x0FU];
        }
    }
    return result;
}

} // namespace

std::string percentEncodedPathSegment(std::string_view value) {
    return encoded(value, [](std::string_view text, std::size_t i) {
        return isUnreserved(static_cast<unsigned char>(text[i]));
    });
}

std::string percentEncodedPath(std::string_view path) {
    return encoded(path, [](std::string_view text, std::size_t i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            return i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2]);
        }
        return isUnreserved(c) || pathAlsoKeeps.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

std::string percentEncodedQueryComponent(std::string_view text) {
    return encoded(text, [](std::string_view value, std::size_t i) {
        const auto c = static_cast<unsigned char>(value[i]);
        return isUnreserved(c) || queryAlsoKeeps.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

} // namespace keystrel
