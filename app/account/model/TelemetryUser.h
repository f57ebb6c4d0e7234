#pragma once

#include "api/auth/Account.h"
#include "telemetry/TelemetryEnvelope.h"

#include <optional>
#include <string>

namespace keystrel {

// Who later telemetry items are about.
struct TelemetryUser {
    std::string userId;
    TelemetryProperties properties;

    friend bool operator==(const TelemetryUser&, const TelemetryUser&) = default;
};

// The account's lower-case id with whether it is a guest, its country, whether it is signed in (a user the
// service knows) and whether it must sign in again; without an account, the local user as a guest. The
// device id is never among them: a guest's device id is its password on the service.
[[nodiscard]] TelemetryUser telemetryUser(const std::optional<Account>& account, const Uuid& localUserId);

} // namespace keystrel
