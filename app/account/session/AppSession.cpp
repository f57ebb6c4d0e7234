#include "AppSession.h"

#include "AccountLog.h"
#include "AppCredentialStore.h"
#include "api/auth/PreferencesAccountStore.h"
#include "api/client/CurlTransport.h"
#include "app/account/model/GuestNaming.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSysInfo>

namespace keystrel {

namespace {

// The session and the stores it refers to, kept together for as long as anyone holds the session.
struct SessionWithStores {
    SessionWithStores(const std::optional<ServiceConfiguration>& service, Preferences& preferences,
                      const std::optional<std::filesystem::path>& dataFolder, GuestProfile guest,
                      const std::string& culture)
        : credentials(preferences, APIEnvironment::productionName, dataFolder,
                      [](const std::string& sentence) {
                          qCWarning(accountLog).noquote() << QString::fromStdString(sentence);
                      }),
          accounts(preferences, APIEnvironment::productionName),
          session(client(service, culture), credentials, accounts, std::move(guest), systemNow,
                  service ? service->guestMailDomain : ServiceConfiguration::defaultGuestMailDomain) {}

    static std::optional<APIClient> client(const std::optional<ServiceConfiguration>& service,
                                           const std::string& culture) {
        if (!service) {
            return std::nullopt;
        }
        CurlTransport::Options options;
        options.certificateAuthorities = service->certificateAuthorities;
        return APIClient(service->environment, std::make_shared<CurlTransport>(options),
                         [culture] { return culture; });
    }

    AppCredentialStore credentials;
    PreferencesAccountStore accounts;
    AuthSession session;
};

} // namespace

std::shared_ptr<AuthSession> makeAppSession(const std::optional<ServiceConfiguration>& service,
                                            Preferences& preferences,
                                            const std::optional<std::filesystem::path>& dataFolder,
                                            GuestProfile guest, std::string culture) {
    auto kept =
        std::make_shared<SessionWithStores>(service, preferences, dataFolder, std::move(guest), culture);
    return {kept, &kept->session};
}

GuestProfile computerGuestProfile() {
    QFile machineInfo(QStringLiteral("/etc/machine-info"));
    const std::string info =
        machineInfo.open(QIODevice::ReadOnly) ? machineInfo.readAll().toStdString() : std::string();
    const QString region = QLocale::territoryToCode(QLocale::system().territory());
    return {guestDisplayName(prettyHostname(info), QSysInfo::machineHostName().toStdString(),
                             QCoreApplication::translate("Account", "Guest").toStdString()),
            guestCountry(region.toStdString())};
}

void trustServiceCertificates(const ServiceConfiguration& service) {
    if (!service.certificateAuthorities) {
        return;
    }
    const auto authorities =
        QSslCertificate::fromPath(QString::fromStdString(service.certificateAuthorities->string()));
    if (authorities.isEmpty()) {
        return;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(authorities);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace keystrel
