#pragma once

#include "api/auth/CredentialStoring.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <string>
#include <string_view>

namespace keystrel {

// The credentials as one Secret Service (or KWallet) item through QtKeychain: service
// "com.keystrel.linux.auth", key the environment's name. A locked keyring is first unlocked through the
// process's one prompt (`KeyringUnlock`), which is waited for as long as it stays open. QtKeychain's jobs
// need an event loop, so they run on a keyring thread with a loop of its own; each call waits for its job at
// most `jobTimeout`, so that a keyring that does not answer cannot hold the caller for ever. Safe to call
// from any thread but the keyring thread.
class KeychainCredentialStore final : public CredentialStoring {
public:
    static constexpr auto applicationService = "com.keystrel.linux.auth";
    static constexpr std::chrono::seconds jobTimeout{10};

    KeychainCredentialStore(std::string service, std::string_view environmentName);

    // Throws `CredentialStoreError`: `noKeyring` where the session bus offers no keyring service at all, or
    // (when saving) a Secret Service with no collection to write to; `unavailable` for a keyring that is
    // locked (also when the item is there in a locked collection), refuses or does not answer in time.
    [[nodiscard]] std::optional<Credentials> load() override;
    void save(const Credentials& credentials) override;
    void remove() override;

private:
    enum class Job { read, write, remove };
    struct Outcome;

    static QObject* makeJob(Job job, const QString& service, const std::string& data);
    Outcome run(Job job, const std::string& data);

    std::string service_;
    std::string key_;
};

} // namespace keystrel
