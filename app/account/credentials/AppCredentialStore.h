#pragma once

#include "KeychainCredentialStore.h"
#include "api/auth/FallbackCredentialStore.h"
#include "api/auth/FileCredentialStore.h"
#include "core/Preferences.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace keystrel {

// The application's credential store for one service environment: the keyring, or, on a machine without a
// keyring service, "credentials-<environment>.json" in the application's data folder, or only memory where
// the user has no data folder of their own; the preferences keep which of the two saved last.
class AppCredentialStore final : public CredentialStoring {
public:
    // `dataFolder` is the application's own folder ("$XDG_DATA_HOME/Keystrel"), none where there is no
    // private one; `log` takes what the file store reports.
    AppCredentialStore(Preferences& preferences, std::string_view environmentName,
                       const std::optional<std::filesystem::path>& dataFolder,
                       FileCredentialStore::Log log = {});

    [[nodiscard]] std::optional<Credentials> load() override { return chosen_.load(); }
    [[nodiscard]] std::optional<Credentials> recover() override { return chosen_.recover(); }
    void save(const Credentials& credentials) override { chosen_.save(credentials); }
    void remove() override { chosen_.remove(); }

private:
    KeychainCredentialStore keyring_;
    std::unique_ptr<CredentialStoring> file_;
    FallbackCredentialStore chosen_;
};

} // namespace keystrel
