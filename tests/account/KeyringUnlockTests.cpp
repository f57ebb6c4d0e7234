#include "FakeSecretService.h"
#include "KeychainCredentialStore.h"
#include "KeyringUnlock.h"
#include "api/auth/CredentialStoreError.h"
#include "support/PrivateBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace keystrel {
namespace {

using namespace std::chrono;

const Credentials sample{"access.token.text", "refresh-token", Date{sys_days{year{2030} / March / 5}}};

// A fake Secret Service on a bus of its own that is this process's session bus. libsecret ends the process
// when its session bus goes away, so both are kept to the end of the process: one a process, as each test
// runs in a process of its own.
struct FakeKeyring {
    static FakeKeyring* forThisProcess() {
        // Held through a static so that it stays reachable to the end of the process, as it must.
        static FakeKeyring* kept = nullptr;
        if (kept != nullptr) {
            return nullptr;
        }
        kept = new FakeKeyring;
        return kept;
    }

    FakeKeyring() : service(bus.address()) {
        bus.becomeTheSessionBus();
        // The session bus delivers signals (a prompt's answer among them) once the main thread has run its
        // events, as the application's does at once.
        static_cast<void>(QDBusConnection::sessionBus().isConnected());
        QCoreApplication::processEvents();
    }

    testing::PrivateBus bus;
    testing::FakeSecretService service;
};

// Each call on a thread of its own, all at once, as the application's loads at start-up; the credentials
// each read, or none where it failed with a locked keyring.
std::vector<std::optional<Credentials>> loadTogether(KeychainCredentialStore& store, int count) {
    std::vector<std::optional<Credentials>> loaded(static_cast<std::size_t>(count));
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            try {
                loaded[static_cast<std::size_t>(i)] = store.load();
            } catch (const CredentialStoreError& error) {
                EXPECT_EQ(error.kind(), CredentialStoreError::Kind::unavailable);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    return loaded;
}

TEST(KeyringUnlockTest, EveryLoadOfALockedKeyringWaitsForTheOnePromptAndReadsThroughIt) {
    auto* keyring = FakeKeyring::forThisProcess();
    if (keyring == nullptr) {
        GTEST_SKIP() << "runs in a process of its own";
    }
    ASSERT_TRUE(keyring->service.isRunning());
    KeychainCredentialStore store(KeychainCredentialStore::applicationService, "prod");
    store.save(sample);
    ASSERT_EQ(store.load(), sample);
    EXPECT_EQ(keyring->service.promptCalls(), 0) << "an unlocked keyring asks nothing";

    keyring->service.setLocked(true);
    keyring->service.answerPrompts(milliseconds(500), true);
    for (const auto& loaded : loadTogether(store, 6)) {
        EXPECT_EQ(loaded, sample);
    }
    EXPECT_EQ(keyring->service.unlockCalls(), 1);
    EXPECT_EQ(keyring->service.promptCalls(), 1);
}

TEST(KeyringUnlockTest, ACancelledPromptIsNotRaisedAgainUntilTheUserAsks) {
    auto* keyring = FakeKeyring::forThisProcess();
    if (keyring == nullptr) {
        GTEST_SKIP() << "runs in a process of its own";
    }
    ASSERT_TRUE(keyring->service.isRunning());
    KeychainCredentialStore store(KeychainCredentialStore::applicationService, "prod");
    store.save(sample);
    keyring->service.setLocked(true);
    keyring->service.answerPrompts(milliseconds(200), false);
    for (const auto& loaded : loadTogether(store, 4)) {
        EXPECT_EQ(loaded, std::nullopt);
    }
    EXPECT_EQ(keyring->service.promptCalls(), 1);
    // Nothing asks again by itself: not a load, not a save, not a removal.
    EXPECT_THROW(static_cast<void>(store.load()), CredentialStoreError);
    EXPECT_THROW(store.save(sample), CredentialStoreError);
    store.remove();
    EXPECT_EQ(keyring->service.unlockCalls(), 1);
    EXPECT_EQ(keyring->service.promptCalls(), 1);

    KeyringUnlock::shared().allowPrompt();
    keyring->service.answerPrompts(milliseconds(0), true);
    EXPECT_EQ(store.load(), sample) << "the item was kept through the removal that could not reach it";
    EXPECT_EQ(keyring->service.promptCalls(), 2);
}

// A sign-in saves its credentials through the unlock it raised; the user may take longer to answer than a
// keyring job is given.
TEST(KeyringUnlockTest, ASaveWaitsForAnUnlockThatTakesLongerThanAKeyringJob) {
    auto* keyring = FakeKeyring::forThisProcess();
    if (keyring == nullptr) {
        GTEST_SKIP() << "runs in a process of its own";
    }
    ASSERT_TRUE(keyring->service.isRunning());
    KeychainCredentialStore store(KeychainCredentialStore::applicationService, "prod");
    keyring->service.setLocked(true);
    keyring->service.answerPrompts(KeychainCredentialStore::jobTimeout + seconds(2), true);
    const auto started = steady_clock::now();
    EXPECT_NO_THROW(store.save(sample));
    EXPECT_GT(steady_clock::now() - started, KeychainCredentialStore::jobTimeout);
    EXPECT_FALSE(keyring->service.isLocked());
    EXPECT_EQ(store.load(), sample);
    EXPECT_EQ(keyring->service.promptCalls(), 1);
}

} // namespace
} // namespace keystrel
