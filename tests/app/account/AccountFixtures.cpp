/*
 * Builds account models for QML tests, each on a real session that talks to one shared fake
 * service. A state name decides which account is stored, whether the keyring can be read and
 * whether the session gets a client at all. The stores are filled before the session and model are
 * made, and the whole set is kept until the fixtures go. Sign-ins can be held at the service and
 * released later, to show a page while it waits.
 */
#include "AccountFixtures.h"

#include "api/auth/CredentialStoreError.h"
#include "api/client/CurlTransport.h"
#include "core/Preferences.h"

#include <QQmlEngine>
#include <chrono>
#include <fstream>
#include <thread>

namespace keystrel {

// What one model stands on, declared from the bottom up. Members are destroyed in reverse order,
// so the preferences outlive the account store that was built on them.
struct AccountFixtures::Kept {
    InMemoryPreferences preferences;
    std::unique_ptr<CredentialStoring> credentials;
    std::unique_ptr<PreferencesAccountStore> accounts;
    std::shared_ptr<AuthSession> session;
    std::unique_ptr<AccountModel> model;

    // The session's renewals write to the stores above: the session ends, once the work that still holds it
    // is done, before they go.
    ~Kept() {
        // The model was given the session too, so it goes before the count is looked at.
        model.reset();
        // A count of 1 means that this is the last holder. The wait gives up after 500 rounds of
        // 10 ms, about five seconds, so stuck work cannot hang the test run.
        for (int wait = 0; wait < 500 && session.use_count() > 1; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        session.reset();
    }
};

namespace {

// A keyring whose collection is locked: nothing can be read from it or written to it.
class LockedKeyring final : public CredentialStoring {
public:
    std::optional<Credentials> load() override {
        throw CredentialStoreError(CredentialStoreError::Kind::unavailable, "The keyring is locked");
    }
    void save(const Credentials&) override {
        throw CredentialStoreError(CredentialStoreError::Kind::unavailable, "The keyring is locked");
    }
    // Unlike loading and saving, removing does nothing and raises no error.
    void remove() override {}
};

const Uuid localUser = *Uuid::parse("2C3D4E5F-6A7B-4C8D-9E0F-112233445566");

Account storedAccount(const QString& state) {
    Account account;
    account.userId = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    account.deviceId = "0b1e2a3c-4d5e-4f60-8172-a3b4c5d6e7f8";
    account.email = "ada.lovelace@example.com";
    account.username = account.email;
    account.displayName = "Ada Lovelace";
    account.country = "gb";
    account.isOnServer = true;
    // The two flags are independent: "guestSessionEnded" sets both, "sessionEnded" just the
    // second. A state not named in this function, such as "signedIn", gives the plain registered
    // account.
    account.isGuest = state == "guest" || state == "guestSessionEnded";
    account.needsSignIn = state == "sessionEnded" || state == "guestSessionEnded";
    if (account.isGuest) {
        account.displayName = "Ada's Laptop";
        account.email = "guest-240305140709-0b1e2a3c@guests.keystrel.invalid";
    }
    // A name as a hostile service might send it: drawn as markup, it would fetch and show the picture.
    if (state == "markup") {
        account.displayName = "<img src=\"image://probe/account\" width=40 height=40>Quiet <b>Lake</b>";
    }
    if (state == "longNames") {
        account.displayName = "Augusta Ada King, Countess of Lovelace and Baroness Wentworth";
        account.email = "augusta.ada.king.countess.of.lovelace@analytical-engine-society.example.org";
    }
    return account;
}

} // namespace

AccountFixtures::AccountFixtures(QObject* parent)
    : QObject(parent), service_(testing::FakeService::Options{}) {
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before a transport reads it to verify the fake service's certificate.
    std::ofstream(folder_.filePath(QStringLiteral("authorities.pem")).toStdString())
        << service_.certificatePem();
}

AccountFixtures::~AccountFixtures() = default;

AccountModel* AccountFixtures::account(const QString& state) {
    auto kept = std::make_unique<Kept>();
    // Numbered by the models made so far: the first gets folder "0", the second "1". As kept
    // models are not removed, no two share a credentials file.
    const std::filesystem::path folder =
        std::filesystem::path(folder_.path().toStdString()) / std::to_string(kept_.size());
    if (state == "keyringLocked") {
        kept->credentials = std::make_unique<LockedKeyring>();
    } else {
        kept->credentials = std::make_unique<FileCredentialStore>(folder, "prod");
    }
    kept->accounts = std::make_unique<PreferencesAccountStore>(kept->preferences, "prod");
    if (state != "noAccount") {
        kept->accounts->save(storedAccount(state));
    }
    // Left empty for "noService", which is how the session learns that it has no service.
    std::optional<APIClient> client;
    if (state != "noService") {
        CurlTransport::Options options;
        options.certificateAuthorities = folder_.filePath(QStringLiteral("authorities.pem")).toStdString();
        client.emplace(APIEnvironment::production(service_.baseURL()),
                       std::make_shared<CurlTransport>(options), [] { return std::string("en-US"); });
    }
    kept->session = std::make_shared<AuthSession>(std::move(client), *kept->credentials, *kept->accounts,
                                                  GuestProfile{"Ada's Laptop", "GB"}, systemNow,
                                                  "guests.keystrel.invalid");
    kept->model = std::make_unique<AccountModel>(kept->session, localUser);
    AccountModel* model = kept->model.get();
    // QML may take over and delete a parentless object returned from an invokable method, while
    // Kept already owns this one.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    kept_.push_back(std::move(kept));
    return model;
}

void AccountFixtures::start(AccountModel* account) {
    account->start();
}

void AccountFixtures::syncProfile(AccountModel* account) {
    account->syncProfile([] {});
}

void AccountFixtures::holdSignIn() {
    service_.script("api/v2/auth/login", testing::Fault::hold());
}

void AccountFixtures::release() {
    service_.releaseHeld();
}

int AccountFixtures::signInCount() const {
    return static_cast<int>(service_.requests("api/v2/auth/login").size());
}

} // namespace keystrel

namespace {

void registerAccountFixtures() {
    qmlRegisterSingletonType<keystrel::AccountFixtures>(
        "Keystrel.AccountFixtures", 1, 0, "AccountFixtures",
        [](QQmlEngine*, QJSEngine*) { return new keystrel::AccountFixtures; });
}

} // namespace

// Runs as the application object is constructed, so the type is registered before an engine loads
// a file that imports it.
Q_COREAPP_STARTUP_FUNCTION(registerAccountFixtures)
