/*
 * Maps an optional account's flags to a display state and a guest test.
 */
#include "app/account/model/AccountState.h"

namespace keystrel {

AccountState accountState(const std::optional<Account>& account) {
    if (!account) {
        return AccountState::noAccount;
    }
    // A guest with `needsSignIn` gives `sessionEnded`, yet `showsAsGuest` stays true.
    if (account->needsSignIn) {
        return AccountState::sessionEnded;
    }
    return account->isGuest ? AccountState::guest : AccountState::signedIn;
}

bool showsAsGuest(const std::optional<Account>& account) {
    return !account || account->isGuest;
}

} // namespace keystrel
