#pragma once

#include <functional>

namespace keystrel {

// A sync job: asynchronous work that calls `done` on the main thread when it has ended. Jobs never fail;
// each synchroniser logs and reports its own errors.
using SyncJob = std::function<void(std::function<void()> done)>;

// One kind of data exchanged with the service. Each keeps one running task: a request made while it runs
// is served by one more run of the same task.
class Synchronising {
public:
    virtual ~Synchronising() = default;
    // Requests a run that pulls and pushes (for the card style: with a pull).
    virtual void sync() = 0;
    // Requests a run that only pushes.
    virtual void push() = 0;
    // Calls `done` when the running task, with the extra runs it owes, has ended; at once when none runs.
    virtual void whenFinished(std::function<void()> done) = 0;
};

// The sync state: counts running jobs and the changes waiting to be pushed.
class SyncStatusing {
public:
    virtual ~SyncStatusing() = default;
    // Starts the job, or does nothing while sync is disabled.
    virtual void run(SyncJob job) = 0;
    virtual void countPending() = 0;
};

// Refreshes the user's profile from the service; never fails.
class ProfileSyncing {
public:
    virtual ~ProfileSyncing() = default;
    virtual void syncProfile(std::function<void()> done) = 0;
    // Whether the last refresh found the keyring that holds the sign-in locked.
    [[nodiscard]] virtual bool isKeyringLocked() const { return false; }
};

// Who takes part in a sync pass. A missing synchroniser counts as finished at once; without a status no job
// runs, as while sync is disabled; without a profile the pass starts at once.
struct SyncContext {
    ProfileSyncing* account = nullptr;
    SyncStatusing* status = nullptr;
    Synchronising* texts = nullptr;
    Synchronising* races = nullptr;
    Synchronising* albums = nullptr;
    Synchronising* entitlements = nullptr;
    Synchronising* customization = nullptr;
};

enum class SyncKind { races, albums, entitlements, texts };

// Which synchronisers run, when, in which order and what is awaited. All on the main thread.
class SyncPass {
public:
    explicit SyncPass(SyncContext context) : context_(context) {}

    // The full pass: the profile, then the texts to their end, then races, albums, rewards and card style
    // started together and awaited in that order. A profile refresh that found the keyring locked ends the
    // pass there: every synchroniser's call would read the keyring again, and each read may ask the user
    // to unlock it.
    void runAllSyncs();
    // The job of the full pass, which `runAllSyncs` hands to the status.
    void syncEverything(std::function<void()> done);
    // Pushes one kind and waits for its synchroniser.
    [[nodiscard]] SyncJob pushJob(SyncKind kind);
    // A local change: runs the hook, recounts the pending changes, then runs the kind's push.
    void handleLocalChange(const std::function<void()>& hook, SyncKind kind);
    // Rewards were granted: their push runs without a recount first.
    void handleRewardsGranted();
    // The account changed: the full pass, then the announcements of the new account at once.
    void handleAccountChange(const std::function<void()>& reloadAnnouncements);

private:
    [[nodiscard]] Synchronising* synchroniser(SyncKind kind) const;
    void run(SyncJob job) const;

    SyncContext context_;
};

} // namespace keystrel
