#pragma once

#include "api/albums/AlbumsLoading.h"
#include "api/auth/Account.h"
#include "core/Preferences.h"

#include <functional>
#include <memory>

namespace keystrel {

class AppCredentialStore;
class AuthSession;
class PreferencesAccountStore;

// The one session with the service, over the keyring (or its file) and the stored account, when a service
// is configured; the album models see it as their loader. Until the account model takes it over, start-up
// restores it here and tells who the account is.
class ServiceSession : public std::enable_shared_from_this<ServiceSession> {
public:
    // None when no service is configured or the configuration is unusable (logged).
    [[nodiscard]] static std::shared_ptr<ServiceSession> make(Preferences& preferences);
    ~ServiceSession();

    // The session as the album models reach it, keeping its stores alive for as long as anyone holds it.
    [[nodiscard]] std::shared_ptr<AlbumsLoading> loader();
    // Makes a local guest for `localUserId` when no account is stored, then asks for a token; blocking.
    Account restore(const Uuid& localUserId);

private:
    ServiceSession() = default;

    std::unique_ptr<AppCredentialStore> credentials_;
    std::unique_ptr<PreferencesAccountStore> accounts_;
    std::unique_ptr<AuthSession> session_;
};

} // namespace keystrel
