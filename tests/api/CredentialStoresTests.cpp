/*
 * Covers where credentials and accounts are kept on disk, in the keyring and in the preferences.
 * The file store is tested on real temporary folders for permissions, damaged or oversized files
 * and failed writes. The fallback store puts the keyring first, uses the file where no keyring
 * exists, and remembers its choice in the preferences so that later loads ask the right place.
 * Through all of them runs one distinction: nothing stored gives an empty result, while a store
 * that cannot be trusted or reached throws.
 */
#include "ServiceTestSupport.h"
#include "api/auth/FallbackCredentialStore.h"
#include "api/auth/FileCredentialStore.h"
#include "api/auth/PreferencesAccountStore.h"

#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace keystrel {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// The token texts are plain words, so a test can search an error message for them.
const Credentials sample{"access", "refresh", testNow() + std::chrono::days(30)};

// The mask keeps the set-id and sticky bits as well as the nine access bits, so a mode such as
// 01777 compares in full.
fs::perms permissionsOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::mask;
}

TEST(FileCredentialStore, KeepsTheCredentialsInAPrivateFileOfTheUsersFolder) {
    TemporaryFolder folder;
    const auto keystrel = folder.path() / "Keystrel";
    fs::create_directories(keystrel);
    // Differs from the 0700 the store gives folders it makes itself, so a changed mode would show.
    // The group may read here but not write, which the store accepts.
    fs::permissions(keystrel, fs::perms(0750));
    FileCredentialStore store(keystrel, "prod");
    EXPECT_EQ(store.file(), keystrel / "credentials-prod.json");

    EXPECT_EQ(store.load(), std::nullopt);
    store.save(sample);
    EXPECT_EQ(store.load(), sample);
    EXPECT_EQ(permissionsOf(store.file()), fs::perms(0600));
    EXPECT_EQ(permissionsOf(keystrel), fs::perms(0750)) << "the mode of a folder it did not make changed";
    // One entry means that only the credentials file remains in the folder after the save.
    EXPECT_EQ(std::distance(fs::directory_iterator(keystrel), fs::directory_iterator()), 1)
        << "a temporary file was left behind";

    store.remove();
    EXPECT_EQ(store.load(), std::nullopt);
    // Removing what is already gone is no error.
    EXPECT_NO_THROW(store.remove());
}

TEST(FileCredentialStore, MakesMissingFoldersAndReplacesAnUnreadableFile) {
    TemporaryFolder folder;
    FileCredentialStore store(folder.path() / "data" / "Keystrel", "dev");
    store.save(sample);
    EXPECT_EQ(permissionsOf(folder.path() / "data" / "Keystrel"), fs::perms(0700));
    // Cuts the JSON off in the middle, like an interrupted write. It loads as nothing stored, and
    // the next save replaces it.
    std::ofstream(store.file(), std::ios::trunc) << "{\"accessToken\": ";
    EXPECT_EQ(store.load(), std::nullopt);
    store.save(sample);
    EXPECT_EQ(store.load(), sample);
}

TEST(FileCredentialStore, RefusesAFolderOtherUsersCanWriteToAndLeavesItsMode) {
    // Each mode lets other users write: the sticky bit of 01777 does not excuse it, and 0703
    // grants it without read access.
    for (const auto mode : {fs::perms(01777), fs::perms(0777), fs::perms(0703)}) {
        TemporaryFolder folder;
        const auto shared = folder.path() / "tmp";
        fs::create_directories(shared);
        fs::permissions(shared, mode);
        FileCredentialStore store(shared, "prod");
        try {
            store.save(sample);
            FAIL() << "the save into a shared folder claimed success";
        } catch (const CredentialStoreError& error) {
            EXPECT_EQ(error.kind(), CredentialStoreError::Kind::failed);
        }
        // The refusal comes before anything is written, so no secret is left in the shared folder.
        EXPECT_FALSE(fs::exists(store.file()));
        EXPECT_EQ(permissionsOf(shared), mode);
        fs::permissions(shared, fs::perms(0700));
    }
}

TEST(FileCredentialStore, LoadsNothingFromAFolderOtherUsersCanChange) {
    TemporaryFolder folder;
    FileCredentialStore own(folder.path() / "Keystrel", "prod");
    own.save(sample);
    // Opened up only after a good save, so the file itself is intact and the folder's mode alone
    // causes the refusal. 0770 shows that write access for the group is enough.
    for (const auto mode : {fs::perms(01777), fs::perms(0777), fs::perms(0770)}) {
        fs::permissions(folder.path() / "Keystrel", mode);
        try {
            static_cast<void>(own.load());
            FAIL() << "credentials were read from a shared folder";
        } catch (const CredentialStoreError& error) {
            // Reported as unavailable rather than empty, so a caller does not conclude that there
            // are no credentials.
            EXPECT_TRUE(error.isUnavailable());
            EXPECT_NE(std::string(error.what()).find("may be changed by other users"), std::string::npos);
        }
    }
}

// Read by every caller at once (the restore and the first requests of a start), the file is still set aside
// once, under one name, and said once.
TEST(FileCredentialStore, SetsAnOversizedFileAsideAndSaysSoOnce) {
    TemporaryFolder folder;
    // The callback may run on any of the loading threads, so the list needs its own lock.
    std::mutex logging;
    std::vector<std::string> logged;
    FileCredentialStore store(folder.path(), "prod", [&](const std::string& line) {
        std::scoped_lock guard(logging);
        logged.push_back(line);
    });
    // One byte over the limit, the smallest size that must be refused.
    std::ofstream(store.file()) << std::string(FileCredentialStore::maximumBytes + 1, ' ');
    std::vector<std::future<std::optional<Credentials>>> loads;
    // Eight loads may all find the oversized file together. One of them moves it and logs; the
    // others must settle for an empty result without an error.
    for (int i = 0; i < 8; ++i) {
        loads.push_back(std::async(std::launch::async, [&] { return store.load(); }));
    }
    for (auto& load : loads) {
        EXPECT_EQ(load.get(), std::nullopt);
    }
    EXPECT_EQ(store.load(), std::nullopt);
    // A second move would have had to choose this name, so its absence shows that the file was set
    // aside once.
    EXPECT_FALSE(fs::exists(store.file().string() + ".unreadable-2"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "Reading the credentials file " + store.file().string() +
                             " failed: it is larger than 64 KiB; it was moved to " + store.file().string() +
                             ".unreadable");
    // The full size shows that the content was moved, not cut short.
    EXPECT_EQ(fs::file_size(store.file().string() + ".unreadable"), FileCredentialStore::maximumBytes + 1);
    store.save(sample);
    EXPECT_EQ(store.load(), sample);
}

// A save that comes before any load (a guest registered on this start) keeps the oversized file too, and says
// so once.
TEST(FileCredentialStore, ASaveSetsAnOversizedFileAsideRatherThanReplaceItUnseen) {
    TemporaryFolder folder;
    std::vector<std::string> logged;
    FileCredentialStore store(folder.path(), "prod",
                              [&](const std::string& line) { logged.push_back(line); });
    std::ofstream(store.file()) << std::string(FileCredentialStore::maximumBytes + 1, ' ');
    store.save(sample);
    // The second save finds an ordinary file in place, so it moves nothing and adds no line to the
    // log.
    store.save(sample);
    EXPECT_EQ(store.load(), sample);
    EXPECT_EQ(fs::file_size(store.file().string() + ".unreadable"), FileCredentialStore::maximumBytes + 1);
    EXPECT_EQ(logged, std::vector<std::string>{"Reading the credentials file " + store.file().string() +
                                               " failed: it is larger than 64 KiB; it was moved to " +
                                               store.file().string() + ".unreadable"});
}

TEST(FileCredentialStore, FailsASaveItCannotWrite) {
    TemporaryFolder folder;
    // A plain file in the folder's place makes the save fail even for root, whom permission bits
    // would not stop.
    std::ofstream(folder.path() / "occupied") << "a file where the folder should be";
    FileCredentialStore store(folder.path() / "occupied", "prod");
    try {
        store.save(sample);
        FAIL() << "the save claimed success";
    } catch (const CredentialStoreError& error) {
        EXPECT_EQ(error.kind(), CredentialStoreError::Kind::failed);
        // The message may end up in a log, so it must not contain the refresh token, whose text is
        // "refresh" in the sample.
        EXPECT_EQ(std::string(error.what()).find("refresh"), std::string::npos);
    }
}

class FallbackStoreTest : public ::testing::Test {
protected:
    MemoryCredentialStore keyring;
    MemoryCredentialStore file;
    InMemoryPreferences preferences;
    // Declared last because it is built from the three members above. Tests change those
    // afterwards and the store sees it, so they must live as long as it does.
    FallbackCredentialStore store{keyring, file, preferences, "prod"};
};

TEST_F(FallbackStoreTest, ReadsNothingBeforeTheFirstSaveWithoutAskingTheKeyring) {
    // Asking an unreachable keyring would throw. The empty result shows that without a remembered
    // choice the load does not ask it.
    keyring.makeUnreachable();
    EXPECT_EQ(store.load(), std::nullopt);
}

TEST_F(FallbackStoreTest, SavesIntoTheKeyringAndDropsAFileCopy) {
    // A copy left from a time without a keyring; the save must drop it, or old secrets would stay
    // on disk.
    file.put(sample);
    store.save(sample);
    EXPECT_EQ(keyring.stored(), sample);
    EXPECT_EQ(file.stored(), std::nullopt);
    EXPECT_EQ(preferences.stringValue("credentialStore.prod"), "keyring");
    EXPECT_EQ(store.load(), sample);
}

TEST_F(FallbackStoreTest, FallsBackToTheFileOnlyWhereThereIsNoKeyring) {
    // No keyring at all is the one failure here that lets the file take over, and the choice is
    // remembered for the next load.
    keyring.makeUnreachable(CredentialStoreError::Kind::noKeyring);
    store.save(sample);
    EXPECT_EQ(file.stored(), sample);
    EXPECT_EQ(preferences.stringValue("credentialStore.prod"), "file");
    EXPECT_EQ(store.load(), sample);
}

TEST_F(FallbackStoreTest, LeavesALockedKeyringsSecretsOutOfTheFile) {
    // A keyring that exists but is unavailable may come back, so the save fails instead of writing
    // its secrets to a file. No choice is recorded either.
    keyring.makeUnreachable(CredentialStoreError::Kind::unavailable);
    EXPECT_THROW(store.save(sample), CredentialStoreError);
    EXPECT_EQ(file.stored(), std::nullopt);
    EXPECT_EQ(preferences.stringValue("credentialStore.prod"), std::nullopt);
}

TEST_F(FallbackStoreTest, ReportsTheRememberedStoreUnreachableRatherThanEmpty) {
    store.save(sample);
    // The preferences already name the keyring, so the load must ask it and pass its error on. An
    // empty result would look like a user without credentials.
    keyring.makeUnreachable();
    try {
        static_cast<void>(store.load());
        FAIL() << "an unreachable keyring read as holding nothing";
    } catch (const CredentialStoreError& error) {
        EXPECT_TRUE(error.isUnavailable());
        EXPECT_TRUE(error.isQuiet());
    }
}

TEST_F(FallbackStoreTest, RemovesFromBothAndForgetsWhichItWas) {
    store.save(sample);
    // Put there after the save, because saving into the keyring drops the file copy and would
    // leave only one store to clear.
    file.put(sample);
    store.remove();
    EXPECT_EQ(keyring.stored(), std::nullopt);
    EXPECT_EQ(file.stored(), std::nullopt);
    EXPECT_EQ(preferences.stringValue("credentialStore.prod"), std::nullopt);
}

TEST(PreferencesAccountStore, KeepsTheAccountPerEnvironment) {
    InMemoryPreferences preferences;
    PreferencesAccountStore production(preferences, "prod");
    // The third argument replaces the "account" part of the key, so "dev" with "backup" gives
    // backup.dev.
    PreferencesAccountStore development(preferences, "dev", "backup");
    EXPECT_EQ(production.key(), "account.prod");
    EXPECT_EQ(development.key(), "backup.dev");

    const Account user = testUser();
    production.save(user);
    EXPECT_EQ(production.load(), user);
    EXPECT_EQ(development.load(), std::nullopt);

    // A number is no valid `userId`, so the account loads as nothing, but the load leaves the
    // stored text as it was.
    preferences.setValue("account.prod", std::string("{\"userId\": 1}"));
    EXPECT_EQ(production.load(), std::nullopt);
    EXPECT_EQ(preferences.stringValue("account.prod"), "{\"userId\": 1}");
    // An explicit removal deletes the value even though it could not be read as an account.
    production.remove();
    EXPECT_EQ(preferences.value("account.prod"), std::nullopt);
}

} // namespace
} // namespace keystrel
