#pragma once

#include "api/ServiceConfiguration.h"
#include "api/auth/AuthSession.h"
#include "core/Preferences.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace keystrel {

// The application's one authentication session against the configured service (none: a local guest that
// never connects), with the stores that it keeps the account and the credentials in: the keyring, or a
// private file in `dataFolder` on a machine without one (only memory without a private data folder), and
// the account in the preferences under "account.prod". Every model that needs the service shares it; the
// stores live as long as it does. Once `closing` is stopped, every request to the service ends at once.
[[nodiscard]] std::shared_ptr<AuthSession>
makeAppSession(const std::optional<ServiceConfiguration>& service, Preferences& preferences,
               const std::optional<std::filesystem::path>& dataFolder, GuestProfile guest,
               std::string culture, std::stop_token closing);

// The name and country a new guest gets: this computer's pretty name (machine-info), else its host name
// unless that is empty or "localhost", else "Guest"; the locale's region, else "US".
[[nodiscard]] GuestProfile computerGuestProfile();

} // namespace keystrel
