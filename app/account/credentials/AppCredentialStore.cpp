/*
 * Puts together the credential store of one environment: a keyring store, a second store for when
 * there is no keyring, and the store that chooses between them.
 */
#include "AppCredentialStore.h"

#include "api/auth/InMemoryCredentialStore.h"

namespace keystrel {

namespace {

// Without a folder the credentials last only as long as the process, and `log` is dropped unused.
std::unique_ptr<CredentialStoring> fileStore(std::string_view environmentName,
                                             const std::optional<std::filesystem::path>& dataFolder,
                                             FileCredentialStore::Log log) {
    if (!dataFolder) {
        return std::make_unique<InMemoryCredentialStore>();
    }
    return std::make_unique<FileCredentialStore>(*dataFolder, environmentName, std::move(log));
}

} // namespace

// Members are initialised in the order of their declaration, so `chosen_` has to stay declared
// after `keyring_` and `file_`, which it is given here.
AppCredentialStore::AppCredentialStore(Preferences& preferences, std::string_view environmentName,
                                       const std::optional<std::filesystem::path>& dataFolder,
                                       FileCredentialStore::Log log)
    : keyring_(KeychainCredentialStore::applicationService, environmentName),
      file_(fileStore(environmentName, dataFolder, std::move(log))),
      chosen_(keyring_, *file_, preferences, environmentName) {}

} // namespace keystrel
