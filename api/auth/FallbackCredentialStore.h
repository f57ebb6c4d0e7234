#pragma once

#include "api/auth/CredentialStoring.h"
#include "core/Preferences.h"

#include <string>
#include <string_view>

namespace keystrel {

// The keyring where the machine has one, a private file where it has none. Which of the two saved last is
// kept in the preferences ("credentialStore.<environment>": "keyring" or "file"), and only that one is read:
// when it cannot be reached, that is `CredentialStoreError`, never "no credentials".
class FallbackCredentialStore final : public CredentialStoring {
public:
    FallbackCredentialStore(CredentialStoring& keyring, CredentialStoring& file, Preferences& preferences,
                            std::string_view environmentName);

    [[nodiscard]] std::optional<Credentials> load() override;
    // Without a record of the place: the file, then the keyring; the place found is recorded again.
    [[nodiscard]] std::optional<Credentials> recover() override;
    // Into the keyring; into the file only when this machine has no keyring service. A locked or refusing
    // keyring fails the save rather than move the secrets into a file.
    void save(const Credentials& credentials) override;
    void remove() override;

private:
    CredentialStoring& keyring_;
    CredentialStoring& file_;
    Preferences& preferences_;
    std::string key_;
};

} // namespace keystrel
