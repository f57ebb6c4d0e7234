/*
 * Keeps one account as text in the preferences under a key fixed at construction; accountJson and
 * accountFromJson do the conversion.
 */
#include "api/auth/PreferencesAccountStore.h"

namespace keystrel {

PreferencesAccountStore::PreferencesAccountStore(Preferences& preferences, std::string_view environmentName,
                                                 std::string_view keyPrefix)
    : preferences_(preferences), key_(std::string(keyPrefix) + "." + std::string(environmentName)) {}

std::optional<Account> PreferencesAccountStore::load() {
    const auto stored = preferences_.stringValue(key_);
    // Without a stored entry accountFromJson is not called, and the caller gets no account rather
    // than an exception.
    return stored ? accountFromJson(*stored) : std::nullopt;
}

void PreferencesAccountStore::save(const Account& account) {
    preferences_.setValue(key_, accountJson(account));
}

void PreferencesAccountStore::remove() {
    preferences_.removeValue(key_);
}

} // namespace keystrel
