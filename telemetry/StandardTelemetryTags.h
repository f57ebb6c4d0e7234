#pragma once

#include "telemetry/TelemetryEnvelope.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The application's own version texts; a missing one is sent as "0".
struct AppVersionInfo {
    std::optional<std::string> shortVersion;
    std::optional<std::string> buildVersion;
};

// What the tags say about the running system.
struct SystemFacts {
    std::string osVersion;
    std::string deviceModel;
    std::string locale;
};

// "Debian GNU/Linux 12" from the NAME and VERSION_ID lines of an os-release file; "Linux" without a NAME.
[[nodiscard]] std::string osVersionFromOSRelease(std::string_view contents);

// The DMI product name, or "PC" when it is unreadable or empty.
[[nodiscard]] std::string deviceModelFromDMI(const std::optional<std::string>& productName);

// The BCP 47 form ("en-US") of a POSIX locale name ("en_US.UTF-8"); "en-US" for the C locale or none.
[[nodiscard]] std::string localeIdentifierFromPOSIX(std::string_view posixLocale);

// Reads os-release, DMI and the locale environment of this machine.
[[nodiscard]] SystemFacts currentSystemFacts();

[[nodiscard]] TelemetryTags standardTelemetryTags(const AppVersionInfo& app, const SystemFacts& system);

} // namespace keystrel
