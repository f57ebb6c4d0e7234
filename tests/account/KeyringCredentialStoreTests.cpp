#include "AppCredentialStore.h"
#include "KeychainCredentialStore.h"
#include "api/auth/CredentialStoreError.h"
#include "telemetry/TelemetryTestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono;
using testing::TemporaryFolder;

const Credentials sample{"access.token.text", "refresh-token", Date{sys_days{year{2030} / March / 5}}};

// Where a test needs the real keyring, with-keyring.sh starts a session bus and an unlocked throw-away
// GNOME keyring for it and says so.
bool hasTestKeyring() {
    return std::getenv("KEYSTREL_TEST_KEYRING") != nullptr;
}

void leaveTheSessionBus() {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::unsetenv("DISPLAY");
}

TEST(KeychainCredentialStore, ReadsUnavailableRatherThanEmptyWithoutASessionBus) {
    leaveTheSessionBus();
    KeychainCredentialStore store(KeychainCredentialStore::applicationService, "prod");
    try {
        static_cast<void>(store.load());
        FAIL() << "a keyring that cannot be reached read as holding nothing";
    } catch (const CredentialStoreError& error) {
        EXPECT_EQ(error.kind(), CredentialStoreError::Kind::noKeyring);
        EXPECT_TRUE(error.isUnavailable());
    }
    EXPECT_THROW(store.save(sample), CredentialStoreError);
    EXPECT_NO_THROW(store.remove());
}

TEST(AppCredentialStore, KeepsTheCredentialsInAPrivateFileWhereThereIsNoKeyring) {
    leaveTheSessionBus();
    TemporaryFolder folder;
    InMemoryPreferences preferences;
    AppCredentialStore store(preferences, "prod", folder.path() / "Keystrel");
    EXPECT_EQ(store.load(), std::nullopt);
    store.save(sample);
    EXPECT_EQ(store.load(), sample);
    EXPECT_EQ(preferences.stringValue("credentialStore.prod"), "file");
    const auto file = folder.path() / "Keystrel" / "credentials-prod.json";
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms(0600));
    store.remove();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(RealKeyring, SavesReadsAndRemovesTheItemOfItsEnvironment) {
    if (!hasTestKeyring()) {
        GTEST_SKIP() << "runs under with-keyring.sh";
    }
    KeychainCredentialStore production(KeychainCredentialStore::applicationService, "prod");
    KeychainCredentialStore development(KeychainCredentialStore::applicationService, "dev");
    EXPECT_EQ(production.load(), std::nullopt);
    production.save(sample);
    EXPECT_EQ(production.load(), sample);
    EXPECT_EQ(development.load(), std::nullopt);

    auto changed = sample;
    changed.accessToken = "renewed";
    production.save(changed);
    EXPECT_EQ(production.load(), changed);
    production.remove();
    EXPECT_EQ(production.load(), std::nullopt);
    EXPECT_NO_THROW(production.remove());
}

TEST(RealKeyring, IsWhereTheApplicationKeepsTheCredentials) {
    if (!hasTestKeyring()) {
        GTEST_SKIP() << "runs under with-keyring.sh";
    }
    TemporaryFolder folder;
    InMemoryPreferences preferences;
    AppCredentialStore store(preferences, "prod", folder.path() / "Keystrel");
    store.save(sample);
    EXPECT_EQ(preferences.stringValue("credentialStore.prod"), "keyring");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Keystrel" / "credentials-prod.json"));
    AppCredentialStore restarted(preferences, "prod", folder.path() / "Keystrel");
    EXPECT_EQ(restarted.load(), sample);
    restarted.remove();
    EXPECT_EQ(store.load(), std::nullopt);
}

} // namespace
} // namespace keystrel
