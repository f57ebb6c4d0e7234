#pragma once

#include "api/auth/Account.h"

#include <optional>

namespace keystrel {

// What the views show of the current account, read from its flags.
enum class AccountState {
    // Nothing was stored and the launch has not made the guest yet.
    noAccount,
    guest,
    // The service no longer takes the refresh token: the user must sign in again.
    sessionEnded,
    signedIn,
};

// The ended session first, then the guest: the toolbar badge, the card's message, its picture entry and the
// account actions test in this order, so a guest whose session ended shows as ended.
[[nodiscard]] AccountState accountState(const std::optional<Account>& account);

// No account or a guest, whatever its session: the toolbar tooltip and the identity test only this, so an
// ended session of a registered account still shows its name and address.
[[nodiscard]] bool showsAsGuest(const std::optional<Account>& account);

} // namespace keystrel
