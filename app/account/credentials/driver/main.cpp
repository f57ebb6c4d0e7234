// Drives the real authentication session over the real stores from the command line, as the application
// will once it is wired:
//
//   keystrel-session [--settings FILE] restore | status | sign-in EMAIL PASSWORD | sign-out
//
// The service comes from KEYSTREL_SERVICE_URL (with KEYSTREL_SERVICE_CA for one on this machine) or from
// "ServiceURL" of Secrets.json, the credentials go to the keyring (or $XDG_DATA_HOME/Keystrel where there is
// none), and the account to the settings file, which the preferences store keeps readable by its owner only.
// It prints the account, never a token, password or device id.

#include "AppCredentialStore.h"
#include "api/ServiceConfiguration.h"
#include "api/auth/AuthSession.h"
#include "api/auth/PreferencesAccountStore.h"
#include "api/client/CurlTransport.h"
#include "app/shell/support/QSettingsPreferences.h"
#include "core/Cancelled.h"
#include "core/UserFolders.h"
#include "telemetry/SecretsFile.h"

#include <QCoreApplication>
#include <QLocale>
#include <future>
#include <iostream>

namespace {

using namespace keystrel;

void print(const char* what, const std::optional<Account>& account) {
    if (!account) {
        std::cout << what << ": no account\n";
        return;
    }
    const char* state = !account->isGuest ? (account->needsSignIn ? "session ended" : "signed-in user")
                                          : (account->isOnServer ? "registered guest" : "local guest");
    std::cout << what << ": " << state << " " << account->email << " (" << account->displayName << ", "
              << account->country << "), user " << account->userId.text() << "\n";
}

int usage() {
    std::cerr
        << "usage: keystrel-session [--settings FILE] restore | status | sign-in EMAIL PASSWORD | sign-out\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::vector<std::string> words(argv + 1, argv + argc);
    const auto folder = userDataFolder();
    if (!folder) {
        std::cerr << "There is no data folder: set HOME or XDG_DATA_HOME\n";
        return 1;
    }
    std::string settingsFile = (*folder / "Keystrel" / "settings.ini").string();
    if (words.size() >= 2 && words[0] == "--settings") {
        settingsFile = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    if (words.empty()) {
        return usage();
    }

    std::optional<ServiceConfiguration> service;
    try {
        service = serviceConfiguration(
            Secrets::read(findSecretsFile(QCoreApplication::applicationDirPath().toStdString())));
    } catch (const std::invalid_argument& error) {
        std::cerr << "Reading the service settings failed: " << error.what() << "\n";
    }
    std::optional<APIClient> client;
    if (service) {
        CurlTransport::Options options;
        options.certificateAuthorities = service->certificateAuthorities;
        const std::string culture = APIClient::culture(QLocale().name().toStdString());
        client.emplace(service->environment, std::make_shared<CurlTransport>(options),
                       [culture] { return culture; });
        std::cout << "Service: " << service->environment.baseURL << "\n";
    } else {
        std::cout << "Service: none configured\n";
    }

    QSettingsPreferences preferences(QString::fromStdString(settingsFile));
    const std::string environment = APIEnvironment::productionName;
    AppCredentialStore credentials(preferences, environment, *folder / "Keystrel");
    PreferencesAccountStore accounts(preferences, environment);
    AuthSession session(client, credentials, accounts, GuestProfile{"Guest", "US"}, systemNow,
                        service ? service->guestMailDomain : ServiceConfiguration::defaultGuestMailDomain);

    // As the application's launch task does: off the main thread.
    const auto localUserId = *Uuid::parse("00000000-0000-4000-8000-000000000001");
    try {
        const auto& command = words[0];
        if (command == "status") {
            print("Stored", session.account());
        } else if (command == "restore") {
            print("Restored",
                  std::async(std::launch::async, [&] { return session.restore(localUserId, {}); }).get());
        } else if (command == "sign-in" && words.size() == 3) {
            print("Signed in", session.login(words[1], words[2], {}));
        } else if (command == "sign-out") {
            print("Signed out", session.signOut({}));
        } else {
            return usage();
        }
    } catch (const std::exception& error) {
        std::cerr << "The command failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
