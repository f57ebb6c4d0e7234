#pragma once

#include <QDBusObjectPath>
#include <QList>
#include <QMap>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace keystrel {

// The one unlock prompt of the process for the desktop's keyring (the Secret Service). Every read, write and
// removal of the credentials comes here first: when what it needs is locked, the first caller opens the
// unlock prompt and every other caller waits for that same answer, for as long as the prompt stays open (a
// user may take a while to type a password). After the user cancels it (or a prompt that could not be shown
// went away), none opens again until the user asks for it (`allowPrompt`: an Unlock or Sign In action); the
// calls meanwhile fail as with a locked keyring. A
// desktop without a Secret Service (no keyring, or KWallet, which asks in its own way) passes at once. Safe
// to call from any thread.
class KeyringUnlock {
public:
    using Attributes = QMap<QString, QString>;

    // The process's one gate, which closes an open prompt when the application quits.
    static KeyringUnlock& shared();

    KeyringUnlock() = default;
    KeyringUnlock(const KeyringUnlock&) = delete;
    KeyringUnlock& operator=(const KeyringUnlock&) = delete;

    // Returns once what the call needs is unlocked: the items of `item` (none stored: nothing to unlock),
    // or, for a write, the default collection. Throws `CredentialStoreError` (`unavailable`) when the user
    // cancelled the prompt, or the keyring could not be unlocked, now or earlier without asking since.
    void prepare(const Attributes& item, bool writes);
    // The user asked for an account action: a keyring found locked may ask to be unlocked again.
    void allowPrompt();
    // Closes the prompt that is open, as when the application quits; its waiters fail as with a locked
    // keyring, and none opens again until `allowPrompt`.
    void dismiss();

private:
    enum class Answer { unlocked, cancelled, failed };

    Answer unlock(const QList<QDBusObjectPath>& objects);

    std::mutex mutex_;
    std::condition_variable answered_;
    bool prompting_ = false;
    bool declined_ = false;
    // Counts the prompts that ended, so that a waiter knows the one it waited for did.
    std::uint64_t answers_ = 0;
};

} // namespace keystrel
