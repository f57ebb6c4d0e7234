#pragma once

#include "KeychainCredentialStore.h"
#include "api/auth/FallbackCredentialStore.h"
#include "api/auth/FileCredentialStore.h"
#include "core/Preferences.h"

#include <filesystem>
#include <string_view>

namespace keystrel {

// The application's credential store for one service environment: the keyring, or, on a machine without a
// keyring service, "credentials-<environment>.json" in the application's data folder; the preferences keep
// which of the two saved last.
class AppCredentialStore final : public CredentialStoring {
public:
    // `dataFolder` is the application's own folder ("$XDG_DATA_HOME/Keystrel").
    AppCredentialStore(Preferences& preferences, std::string_view environmentName,
                       const std::filesystem::path& dataFolder);

    [[nodiscard]] std::optional<Credentials> load() override { return chosen_.load(); }
    [[nodiscard]] std::optional<Credentials> recover() override { return chosen_.recover(); }
    void save(const Credentials& credentials) override { chosen_.save(credentials); }
    void remove() override { chosen_.remove(); }

private:
    KeychainCredentialStore keyring_;
    FileCredentialStore file_;
    FallbackCredentialStore chosen_;
};

} // namespace keystrel
