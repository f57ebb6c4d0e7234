#pragma once

#include "api/APIEnvironment.h"
#include "telemetry/SecretsFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// Where the service is and how guests are named on it. Nothing of it is compiled in: a copy of Keystrel
// without it works offline, with a local guest, and opens no connection.
struct ServiceConfiguration {
    // Guests get e-mail addresses at this domain; the reserved ".invalid" top-level domain of the default
    // guarantees that a guest address never reaches a real mailbox.
    static constexpr auto defaultGuestMailDomain = "guests.keystrel.invalid";

    APIEnvironment environment;
    std::string guestMailDomain = defaultGuestMailDomain;
    // A certificate bundle to trust instead of the system's, for a service on this machine only.
    std::optional<std::filesystem::path> certificateAuthorities;
};

// Reads an environment variable; none when it is unset or empty.
using EnvironmentVariable = std::function<std::optional<std::string>(std::string_view name)>;

[[nodiscard]] std::optional<std::string> processEnvironmentVariable(std::string_view name);

// The production service named by `KEYSTREL_SERVICE_URL`, else by "ServiceURL" of the secrets file, with
// "GuestMailDomain" of the secrets file. `KEYSTREL_SERVICE_CA` names a certificate bundle and is taken only
// for a loopback host. None when no address is configured; throws `std::invalid_argument` naming the fault
// when a configured value is unusable (not https, a path, a CA bundle for a remote host, a malformed domain).
[[nodiscard]] std::optional<ServiceConfiguration>
serviceConfiguration(const Secrets& secrets,
                     const EnvironmentVariable& variable = processEnvironmentVariable);

} // namespace keystrel
