#include "AppCredentialStore.h"

namespace keystrel {

AppCredentialStore::AppCredentialStore(Preferences& preferences, std::string_view environmentName,
                                       const std::filesystem::path& dataFolder)
    : keyring_(KeychainCredentialStore::applicationService, environmentName),
      file_(dataFolder, environmentName), chosen_(keyring_, file_, preferences, environmentName) {}

} // namespace keystrel
