/*
 * Builds the authentication session together with the stores it works on, and gathers the guest
 * profile from the computer. makeAppSession places the stores and the session in one shared object
 * but hands out a pointer to the session alone. Without a configured service no client is made,
 * and the session is given none along with the default guest mail domain.
 */
#include "AppSession.h"

#include "AccountLog.h"
#include "AppCredentialStore.h"
#include "api/auth/PreferencesAccountStore.h"
#include "api/client/CurlTransport.h"
#include "app/account/model/GuestNaming.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSysInfo>

namespace keystrel {

namespace {

// The session and the stores it refers to, kept together for as long as anyone holds the session.
struct SessionWithStores {
    SessionWithStores(const std::optional<ServiceConfiguration>& service, Preferences& preferences,
                      const std::optional<std::filesystem::path>& dataFolder, GuestProfile guest,
                      const std::string& culture, const std::stop_token& closing)
        : credentials(preferences, APIEnvironment::productionName, dataFolder,
                      [](const std::string& sentence) {
                          // Without noquote, Qt would put the sentence in quotation marks and
                          // escape some of its characters.
                          qCWarning(accountLog).noquote() << QString::fromStdString(sentence);
                      }),
          accounts(preferences, APIEnvironment::productionName),
          session(client(service, culture, closing), credentials, accounts, std::move(guest), systemNow,
                  service ? service->guestMailDomain : ServiceConfiguration::defaultGuestMailDomain) {}

    static std::optional<APIClient> client(const std::optional<ServiceConfiguration>& service,
                                           const std::string& culture, const std::stop_token& closing) {
        if (!service) {
            return std::nullopt;
        }
        CurlTransport::Options options;
        options.certificateAuthorities = service->certificateAuthorities;
        options.closing = closing;
        // The lambda keeps its own copy of the culture, because the client outlives the reference
        // passed in here.
        return APIClient(service->environment, std::make_shared<CurlTransport>(options),
                         [culture] { return culture; });
    }

    // The order of these members matters: the session is given both stores, so they are
    // constructed before it and destroyed after it.
    AppCredentialStore credentials;
    PreferencesAccountStore accounts;
    AuthSession session;
};

} // namespace

std::shared_ptr<AuthSession> makeAppSession(const std::optional<ServiceConfiguration>& service,
                                            Preferences& preferences,
                                            const std::optional<std::filesystem::path>& dataFolder,
                                            GuestProfile guest, std::string culture,
                                            std::stop_token closing) {
    auto kept = std::make_shared<SessionWithStores>(service, preferences, dataFolder, std::move(guest),
                                                    culture, closing);
    // This aliasing pointer points at the session but shares ownership of the whole object, so the
    // stores go only when the last copy of the pointer does.
    return {kept, &kept->session};
}

GuestProfile computerGuestProfile() {
    // A few lines of the system's; no more than their head is read.
    constexpr qint64 head = 64 * 1024;
    QFile machineInfo(QStringLiteral("/etc/machine-info"));
    // A file that can't be opened counts as empty text, which leaves the name to the host name or
    // "Guest".
    const std::string info =
        machineInfo.open(QIODevice::ReadOnly) ? machineInfo.read(head).toStdString() : std::string();
    const QString region = QLocale::territoryToCode(QLocale::system().territory());
    return {guestDisplayName(prettyHostname(info), QSysInfo::machineHostName().toStdString(),
                             QCoreApplication::translate("Account", "Guest").toStdString()),
            guestCountry(region.toStdString())};
}

} // namespace keystrel
