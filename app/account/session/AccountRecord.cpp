/*
 * Copies a stored account's fields into a value that QML can read, converting the texts to
 * QString.
 */
#include "AccountRecord.h"

#include "api/auth/Account.h"
#include "app/support/TextConversion.h"

namespace keystrel {

AccountRecord AccountRecord::of(const std::optional<Account>& account) {
    if (!account) {
        // The member defaults make this an invalid record with empty texts and false flags.
        return {};
    }
    return {.isValid = true,
            .userId = qText(account->userId.text()),
            .email = qText(account->email),
            .username = qText(account->username),
            .displayName = qText(account->displayName),
            .country = qText(account->country),
            .isGuest = account->isGuest,
            .isOnServer = account->isOnServer,
            .needsSignIn = account->needsSignIn};
}

} // namespace keystrel
