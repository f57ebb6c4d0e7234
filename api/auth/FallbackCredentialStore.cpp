/*
 * Chooses between a keyring and a file store by a preference that names the one in use. A save
 * sets that preference, a load follows it, a removal clears it, and recovery rebuilds it by
 * looking in both stores.
 */
#include "api/auth/FallbackCredentialStore.h"

#include "api/auth/CredentialStoreError.h"

namespace keystrel {

namespace {

constexpr auto inKeyring = "keyring";
constexpr auto inFile = "file";

} // namespace

FallbackCredentialStore::FallbackCredentialStore(CredentialStoring& keyring, CredentialStoring& file,
                                                 Preferences& preferences, std::string_view environmentName)
    : keyring_(keyring), file_(file), preferences_(preferences),
      key_("credentialStore." + std::string(environmentName)) {}

std::optional<Credentials> FallbackCredentialStore::load() {
    const auto where = preferences_.stringValue(key_);
    if (where == inKeyring) {
        return keyring_.load();
    }
    if (where == inFile) {
        return file_.load();
    }
    // No record, or a value that is neither of the two names, reads as no credentials without
    // touching either store.
    return std::nullopt;
}

std::optional<Credentials> FallbackCredentialStore::recover() {
    if (preferences_.stringValue(key_)) {
        return load();
    }
    if (auto found = file_.load()) {
        // Recording the place lets the next plain load find the credentials without another
        // search.
        preferences_.setValue(key_, std::string(inFile));
        return found;
    }
    try {
        if (auto found = keyring_.load()) {
            preferences_.setValue(key_, std::string(inKeyring));
            return found;
        }
    } catch (const CredentialStoreError&) {
        // No keyring, or one that cannot be read: nothing to take back from it.
    }
    return std::nullopt;
}

void FallbackCredentialStore::save(const Credentials& credentials) {
    try {
        keyring_.save(credentials);
        preferences_.setValue(key_, std::string(inKeyring));
        // The file copy goes only after the keyring has saved and the record points there, so a
        // failed keyring save leaves the file and the record untouched.
        file_.remove();
    } catch (const CredentialStoreError& error) {
        // A locked keyring may still hold the current credentials, so its error reaches the caller
        // and the record does not move to the file.
        if (error.kind() != CredentialStoreError::Kind::noKeyring) {
            throw;
        }
        file_.save(credentials);
        preferences_.setValue(key_, std::string(inFile));
    }
}

void FallbackCredentialStore::remove() {
    keyring_.remove();
    file_.remove();
    preferences_.removeValue(key_);
}

} // namespace keystrel
