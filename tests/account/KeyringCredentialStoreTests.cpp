#include "AppCredentialStore.h"
#include "KeychainCredentialStore.h"
#include "KeyringUnlock.h"
#include "KeyringWatch.h"
#include "api/auth/CredentialStoreError.h"
#include "support/PrivateBus.h"
#include "support/QtTestApplication.h"
#include "telemetry/TelemetryTestSupport.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <thread>
#include <utility>

namespace keystrel {
namespace {

using namespace std::chrono;
using testing::TemporaryFolder;

// A secret as the Secret Service carries it: the session, its parameters, the value and its type.
struct Secret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Secret& secret) {
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Secret& secret) {
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

} // namespace
} // namespace keystrel

Q_DECLARE_METATYPE(keystrel::Secret)

namespace keystrel {
namespace {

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

// A GNOME keyring of the test's own, on a bus of its own that becomes this process's session bus, in a
// home folder of its own: with the "login" collection made and unlocked, or, never unlocked, with none.
// libsecret ends the process when its session bus goes away, so the keyring and its bus are kept to the end
// of the process (and end with it): one keyring a process, as each test runs in a process of its own.
class PrivateKeyring {
public:
    enum class Login { unlocked, none };

    // The process's keyring, or none when it was made already for another test.
    static PrivateKeyring* forThisProcess(Login login) {
        // Held through a static so that it stays reachable to the end of the process, as it must.
        static PrivateKeyring* kept = nullptr;
        if (kept != nullptr) {
            return nullptr;
        }
        kept = new PrivateKeyring(login);
        return kept;
    }

private:
    explicit PrivateKeyring(Login login) {
        const auto home = QString::fromStdString(folder_.path().string());
        std::filesystem::create_directories(folder_.path() / "run");
        std::filesystem::permissions(folder_.path() / "run", std::filesystem::perms::owner_all);
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.address());
        environment.remove(QStringLiteral("DISPLAY"));
        daemon_.setProcessEnvironment(environment);
        QStringList arguments{QStringLiteral("--foreground"), QStringLiteral("--components=secrets")};
        if (login == Login::unlocked) {
            arguments << QStringLiteral("--unlock");
        }
        daemon_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        daemon_.start(QStringLiteral("gnome-keyring-daemon"), arguments);
        if (!daemon_.waitForStarted(10'000)) {
            return;
        }
        if (login == Login::unlocked) {
            daemon_.write("keystrel-test");
        }
        daemon_.closeWriteChannel();
        auto watcher = bus_.connect(QStringLiteral("keyring-watcher"));
        running = testing::runEventsUntil([&] {
            return watcher.interface()
                ->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"))
                .value();
        });
        bus_.becomeTheSessionBus();
    }

public:
    // Locks the login collection, as the desktop does on a screen lock or as a keyring left locked at log-in.
    bool lock() {
        auto call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
            QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
        call << QVariant::fromValue(QList<QDBusObjectPath>{
            QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/collection/login"))});
        return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
    }

    // Unlocks the login collection with its password, as the desktop's unlock prompt does. GNOME Keyring
    // takes the password without a prompt only through its own interface, over a plain session of this
    // connection.
    bool unlock() {
        qDBusRegisterMetaType<Secret>();
        auto open = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
            QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("OpenSession"));
        open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
        const auto opened = QDBusConnection::sessionBus().call(open);
        if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() != 2) {
            return false;
        }
        const Secret password{opened.arguments().at(1).value<QDBusObjectPath>(),
                              {},
                              "keystrel-test",
                              QStringLiteral("text/plain")};
        auto call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
            QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
            QStringLiteral("UnlockWithMasterPassword"));
        call << QVariant::fromValue(
                    QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/collection/login")))
             << QVariant::fromValue(password);
        return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
    }

    bool running = false;

private:
    TemporaryFolder folder_;
    testing::PrivateBus bus_;
    QProcess daemon_;
};

// A read of the locked keyring waits for its unlock prompt, which this keyring may keep open without showing
// it: it is dismissed, as on quitting, and the read fails as with a locked keyring, not as holding nothing.
void expectLockedRead(CredentialStoring& store) {
    std::thread reading([&] {
        try {
            const auto loaded = store.load();
            ADD_FAILURE() << "a locked keyring read as "
                          << (loaded ? "holding credentials" : "holding nothing");
        } catch (const CredentialStoreError& error) {
            EXPECT_EQ(error.kind(), CredentialStoreError::Kind::unavailable);
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    KeyringUnlock::shared().dismiss();
    reading.join();
}

TEST(PrivateKeyringTest, ALockedKeyringReadsAsUnavailableRatherThanAsHoldingNothing) {
    auto* keyring = PrivateKeyring::forThisProcess(PrivateKeyring::Login::unlocked);
    if (keyring == nullptr) {
        GTEST_SKIP() << "runs in a process of its own";
    }
    ASSERT_TRUE(keyring->running);
    KeychainCredentialStore store(KeychainCredentialStore::applicationService, "prod");
    store.save(sample);
    ASSERT_EQ(store.load(), sample);
    ASSERT_TRUE(keyring->lock());
    expectLockedRead(store);
    // Another environment's item, which is not there at all, still reads as none.
    KeychainCredentialStore development(KeychainCredentialStore::applicationService, "dev");
    EXPECT_EQ(development.load(), std::nullopt);
}

TEST(PrivateKeyringTest, AnUnlockIsToldAndTheCredentialsReadAgainWithoutANewStore) {
    auto* keyring = PrivateKeyring::forThisProcess(PrivateKeyring::Login::unlocked);
    if (keyring == nullptr) {
        GTEST_SKIP() << "runs in a process of its own";
    }
    ASSERT_TRUE(keyring->running);
    TemporaryFolder folder;
    InMemoryPreferences preferences;
    AppCredentialStore store(preferences, "prod", folder.path() / "Keystrel");
    store.save(sample);
    KeyringWatch watch;
    int changes = 0;
    QObject::connect(&watch, &KeyringWatch::changed, [&] { ++changes; });
    ASSERT_TRUE(keyring->lock());
    ASSERT_TRUE(testing::runEventsUntil([&] { return changes > 0; })) << "the lock is told too";
    expectLockedRead(store);
    changes = 0;
    ASSERT_TRUE(keyring->unlock());
    ASSERT_TRUE(testing::runEventsUntil([&] { return changes > 0; })) << "the unlock was not told";
    EXPECT_EQ(store.load(), sample);
    EXPECT_EQ(preferences.stringValue("credentialStore.prod"), "keyring") << "nothing moved to the file";
}

TEST(PrivateKeyringTest, AKeyringWithoutALoginCollectionLeavesTheCredentialsToThePrivateFile) {
    auto* keyring = PrivateKeyring::forThisProcess(PrivateKeyring::Login::none);
    if (keyring == nullptr) {
        GTEST_SKIP() << "runs in a process of its own";
    }
    ASSERT_TRUE(keyring->running);
    TemporaryFolder folder;
    InMemoryPreferences preferences;
    AppCredentialStore store(preferences, "prod", folder.path() / "Keystrel");
    store.save(sample);
    EXPECT_EQ(preferences.stringValue("credentialStore.prod"), "file");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Keystrel" / "credentials-prod.json"));
    AppCredentialStore restarted(preferences, "prod", folder.path() / "Keystrel");
    EXPECT_EQ(restarted.load(), sample);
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
