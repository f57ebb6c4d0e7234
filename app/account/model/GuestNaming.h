#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The name and country that a new guest account gets from this computer.

// The "PRETTY_HOSTNAME" of a machine-info file (KEY=VALUE lines, the value optionally in double or single
// quotes with backslash escapes); none when it is missing or empty.
[[nodiscard]] std::optional<std::string> prettyHostname(std::string_view machineInfo);

// The pretty host name, else the host name unless it is empty or "localhost", else `fallback` ("Guest" in
// the interface language).
[[nodiscard]] std::string guestDisplayName(const std::optional<std::string>& prettyName,
                                           std::string_view hostName, std::string_view fallback);

// The locale's two-letter region in upper case, or "US" when it names none.
[[nodiscard]] std::string guestCountry(std::string_view localeRegion);

} // namespace keystrel
