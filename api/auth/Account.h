#pragma once

#include "data/db/Uuid.h"

#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// Who the user is to the service and to the application: a local guest, a guest the service knows, a
// signed-in user, or a user whose session ended (`needsSignIn`).
struct Account {
    Uuid userId;
    // For a guest also its password on the service: never log or show it.
    std::string deviceId;
    std::string email;
    std::string username;
    std::string displayName;
    std::string country;
    bool isGuest = true;
    bool isOnServer = false;
    std::optional<std::string> profilePicture;
    bool needsSignIn = false;
    // The public-profile visibility and statistical-digest settings as last learned from the service.
    std::optional<bool> showsDetails;
    std::optional<bool> sendsUpdates;

    bool operator==(const Account&) const = default;
};

// The stored form: JSON with the id in upper case (read in either case), the three optional fields left out
// when absent.
[[nodiscard]] std::string accountJson(const Account& account);
// None when the text is not a readable account (a required key missing, a value of the wrong type, an id that
// is not a UUID).
[[nodiscard]] std::optional<Account> accountFromJson(std::string_view json);

} // namespace keystrel
