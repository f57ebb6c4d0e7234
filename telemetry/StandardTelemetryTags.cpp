/*
 * Gathers the facts about the running Linux system that telemetry carries and turns them, with the
 * application's version, into a fixed set of tags. The machine is read in one place, which hands
 * raw texts to pure converters, so these work on any text without touching the file system. Each
 * converter has a fallback for absent or unusable input, so a tag value is never left empty for
 * lack of a source.
 */
#include "telemetry/StandardTelemetryTags.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace keystrel {

namespace {

// The system's own small files, of which no more than their head is needed.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    // One bounded read serves regular and sysfs files alike, without relying on the size a file
    // reports. A short read sets the stream's fail state, so `gcount`, not the state, tells how
    // much of the buffer is real.
    constexpr std::size_t head = 64 * 1024;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string contents(head, '\0');
    file.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    contents.resize(static_cast<std::size_t>(file.gcount()));
    return contents;
}

std::string_view trimmed(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // The result is a view into the argument's storage, so that storage must outlive it.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// os-release values may be quoted and may escape quotes, "$", "`" and "\" with a backslash.
std::string unquoted(std::string_view value) {
    // The length test keeps a lone quote character from counting as its own closing quote.
    if (value.size() < 2 || (value.front() != '"' && value.front() != '\'') ||
        value.back() != value.front()) {
        return std::string(value);
    }
    value = value.substr(1, value.size() - 2);
    std::string result;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash in last place has nothing to escape and is kept.
        if (value[i] == '\\' && i + 1 < value.size()) {
            ++i;
        }
        result.push_back(value[i]);
    }
    return result;
}

std::optional<std::string> osReleaseValue(std::string_view contents, std::string_view key) {
    std::optional<std::string> found;
    std::istringstream lines{std::string(contents)};
    for (std::string line; std::getline(lines, line);) {
        auto text = trimmed(line);
        // The length is tested first so that the "=" lookup stays in range. Requiring "=" right
        // after the key keeps VERSION from matching a VERSION_ID line, and a later line for the
        // same key replaces an earlier one.
        if (text.size() > key.size() && text.starts_with(key) && text[key.size()] == '=') {
            found = unquoted(text.substr(key.size() + 1));
        }
    }
    return found;
}

// Invalid UTF-8 becomes U+FFFD so that the tag can always be encoded.
std::string validUTF8(std::string_view bytes) {
    std::string result;
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // The length is checked before the continuation bytes are read, so a sequence cut off at
        // the end of the text never reads past it.
        bool valid = length > 0 && i + length <= bytes.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        }
        if (valid) {
            result.append(bytes.substr(i, length));
            i += length;
        } else {
            result.append("\xEF\xBF\xBD");
            // Only one byte is skipped, so the bytes behind a bad lead are examined afresh: 0xC3
            // followed by "A" gives U+FFFD and then "A".
            ++i;
        }
    }
    return result;
}

} // namespace

std::string osVersionFromOSRelease(std::string_view contents) {
    auto name = osReleaseValue(contents, "NAME");
    if (!name || name->empty()) {
        return "Linux";
    }
    auto version = osReleaseValue(contents, "VERSION_ID");
    // Without a VERSION_ID the name stands alone, with no trailing space.
    return validUTF8(version && !version->empty() ? *name + " " + *version : *name);
}

std::string deviceModelFromDMI(const std::optional<std::string>& productName) {
    auto model = productName ? trimmed(*productName) : std::string_view{};
    return model.empty() ? "PC" : validUTF8(model);
}

std::string localeIdentifierFromPOSIX(std::string_view posixLocale) {
    // Encoding and modifier are cut off before the comparison, so "C.UTF-8" counts as "C", and
    // "de_DE.UTF-8" goes on as "de_DE" to become "de-DE".
    auto name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return "en-US";
    }
    std::string identifier;
    for (char c : name) {
        bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (c == '_' || c == '-') {
            identifier.push_back('-');
        } else if (letterOrDigit) {
            identifier.push_back(c);
        } else {
            return "en-US";
        }
    }
    return identifier;
}

SystemFacts currentSystemFacts() {
    auto osRelease = readFile("/etc/os-release");
    // The second path is tried only when the first cannot be opened; an empty first file is taken
    // as it is and leads to "Linux".
    if (!osRelease) {
        osRelease = readFile("/usr/lib/os-release");
    }
    std::string_view locale;
    // This is the POSIX order of precedence, and a variable set to nothing counts as unset. The
    // view points into the environment, so it is converted before this function returns.
    for (auto variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    return {osVersionFromOSRelease(osRelease.value_or("")),
            deviceModelFromDMI(readFile("/sys/class/dmi/id/product_name")),
            localeIdentifierFromPOSIX(locale)};
}

TelemetryTags standardTelemetryTags(const AppVersionInfo& app, const SystemFacts& system) {
    // With short version 1.4 and build 27 the version tag reads "1.4 (27)"; with neither it reads
    // "0 (0)".
    return {
        {"ai.cloud.role", "Keystrel.Linux"},
        {"ai.application.ver", app.shortVersion.value_or("0") + " (" + app.buildVersion.value_or("0") + ")"},
        {"ai.device.os", "Linux"},
        {"ai.device.osVersion", system.osVersion},
        {"ai.device.type", "PC"},
        {"ai.device.model", system.deviceModel},
        {"ai.device.locale", system.locale},
        {"ai.internal.sdkVersion", "keystrel-linux:1"},
    };
}

} // namespace keystrel
