/*
 * Describes the current user for telemetry as an id and text properties, falling back to the local
 * user without an account.
 */
#include "app/account/model/TelemetryUser.h"

#include "api/formats/ServiceJson.h"

namespace keystrel {

namespace {

std::string flag(bool value) {
    return value ? "True" : "False";
}

} // namespace

TelemetryUser telemetryUser(const std::optional<Account>& account, const Uuid& localUserId) {
    if (!account) {
        return {lowerCaseText(localUserId), {{"IsGuest", "True"}}};
    }
    return {lowerCaseText(account->userId),
            {{"IsGuest", flag(account->isGuest)},
             {"CountryCode", account->country},
             {"IsLoggedIn", flag(account->isOnServer && !account->isGuest)},
             {"IsLoginRequired", flag(account->needsSignIn)}}};
}

} // namespace keystrel
