/*
 * Builds the account session from the service settings, the user's data folder and the stored
 * credentials, and lends it out as an album loader. make gives null when the settings are absent
 * or unusable, or when there is no data folder; otherwise the returned object owns the session
 * together with the two stores it works on.
 */
#include "ServiceSession.h"

#include "api/APIEnvironment.h"
#include "api/ServiceConfiguration.h"
#include "api/auth/AuthSession.h"
#include "api/auth/PreferencesAccountStore.h"
#include "api/client/CurlTransport.h"
#include "app/account/credentials/AppCredentialStore.h"
#include "core/UserFolders.h"
#include "telemetry/SecretsFile.h"
#include "texts/ResourceBundle.h"
#include "texts/TextResourceError.h"

#include <QLocale>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(shellLog)

namespace keystrel {

// Defined here, where the types behind the unique_ptr members are complete.
ServiceSession::~ServiceSession() = default;

std::shared_ptr<AlbumsLoading> ServiceSession::loader() {
    // The result points at the AuthSession but shares ownership of this whole object, which must
    // therefore already be held by a shared_ptr, as make sees to.
    return {shared_from_this(), session_.get()};
}

Account ServiceSession::restore(const Uuid& localUserId) {
    return session_->restore(localUserId, {});
}

std::shared_ptr<ServiceSession> ServiceSession::make(Preferences& preferences) {
    std::filesystem::path resources;
    try {
        // Resources that cannot be found leave the path empty, and the settings are still looked
        // for with it.
        resources = ResourceBundle::locate("Keystrel").folder();
    } catch (const TextResourceError&) {
    }
    std::optional<ServiceConfiguration> service;
    try {
        service = serviceConfiguration(findSecretsFile(resources));
    } catch (const std::invalid_argument& error) {
        qCCritical(shellLog).noquote()
            << QStringLiteral("Reading the service settings failed: %1").arg(QString::fromUtf8(error.what()));
        return nullptr;
    }
    const auto folder = userDataFolder();
    if (!service || !folder) {
        return nullptr;
    }
    CurlTransport::Options options;
    options.certificateAuthorities = service->certificateAuthorities;
    const std::string culture = APIClient::culture(QLocale().name().toStdString());
    std::optional<APIClient> client;
    client.emplace(service->environment, std::make_shared<CurlTransport>(options),
                   [culture] { return culture; });
    std::shared_ptr<ServiceSession> made(new ServiceSession);
    const std::string environment = APIEnvironment::productionName;
    made->credentials_ = std::make_unique<AppCredentialStore>(preferences, environment, *folder / "Keystrel");
    made->accounts_ = std::make_unique<PreferencesAccountStore>(preferences, environment);
    // The stores are made first because the session is given them; being declared before it, they
    // are also destroyed after it.
    made->session_ =
        std::make_unique<AuthSession>(std::move(client), *made->credentials_, *made->accounts_,
                                      GuestProfile{"Guest", "US"}, systemNow, service->guestMailDomain);
    return made;
}

} // namespace keystrel
