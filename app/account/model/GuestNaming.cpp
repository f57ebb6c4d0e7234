/*
 * Derives a guest's name and country from settings of the computer. The text of a machine-info
 * file is searched for a pretty host name, which then takes precedence over the plain host name
 * and the fallback. The functions work on text passed in and read no files themselves.
 */
#include "app/account/model/GuestNaming.h"

#include "api/client/AsciiText.h"
#include "texts/UnicodeText.h"

#include <algorithm>
#include <cctype>

namespace keystrel {

namespace {

// Quotes are removed only as a matching pair; anything else comes back unchanged. Inside double
// quotes a backslash yields the next character as it stands, so \" becomes a plain quote. Inside
// single quotes backslashes are kept.
std::string unquoted(std::string_view value) {
    if (value.size() < 2 || (value.front() != '"' && value.front() != '\'') ||
        value.back() != value.front()) {
        return std::string(value);
    }
    const char quote = value.front();
    value = value.substr(1, value.size() - 2);
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (quote == '"' && value[i] == '\\' && i + 1 < value.size()) {
            ++i;
        }
        text += value[i];
    }
    return text;
}

} // namespace

std::optional<std::string> prettyHostname(std::string_view machineInfo) {
    constexpr std::string_view key = "PRETTY_HOSTNAME=";
    while (!machineInfo.empty()) {
        // The minimum turns "no line break found" into the end of the text, so a last line without
        // a break is still read.
        const auto end = std::min(machineInfo.find('\n'), machineInfo.size());
        const std::string_view line = trimSpacesAndTabs(machineInfo.substr(0, end));
        machineInfo.remove_prefix(std::min(end + 1, machineInfo.size()));
        if (line.starts_with(key)) {
            std::string name = unquoted(trimSpacesAndTabs(line.substr(key.size())));
            // A blank value does not end the search; a later line with the same key can still
            // supply the name.
            if (!trimSpacesAndTabs(name).empty()) {
                return name;
            }
        }
    }
    return std::nullopt;
}

std::string guestDisplayName(const std::optional<std::string>& prettyName, std::string_view hostName,
                             std::string_view fallback) {
    if (prettyName) {
        return *prettyName;
    }
    if (!hostName.empty() && asciiLowerCased(hostName) != "localhost") {
        return std::string(hostName);
    }
    return std::string(fallback);
}

std::string guestCountry(std::string_view localeRegion) {
    // The casts matter: isalpha and toupper are undefined for negative char values, which bytes
    // beyond ASCII can be.
    const bool isRegion = localeRegion.size() == 2 &&
                          std::isalpha(static_cast<unsigned char>(localeRegion[0])) &&
                          std::isalpha(static_cast<unsigned char>(localeRegion[1]));
    if (!isRegion) {
        return "US";
    }
    std::string region(localeRegion);
    for (char& c : region) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return region;
}

} // namespace keystrel
