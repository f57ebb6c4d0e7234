/*
 * Checks the order in which SyncPass starts the profile, the synchronisers and the status job, and
 * what it waits for. All fakes write to one shared log, so the order across objects can be
 * compared as a single list. Nothing finishes by itself: a test calls finish() on a fake to let
 * the pass go on, then takes the log to see what that step caused. No threads or event loop are
 * involved.
 */
#include "app/support/SyncPass.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace keystrel {
namespace {

using Log = std::vector<std::string>;

// A synchroniser whose runs end only when the test says so.
class FakeSynchroniser final : public Synchronising {
public:
    FakeSynchroniser(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    void sync() override {
        log_.push_back(name_ + " sync");
        running_ = true;
    }
    void push() override {
        log_.push_back(name_ + " push");
        running_ = true;
    }
    // An idle synchroniser answers at once, inside this call; a running one keeps the callback
    // until finish().
    void whenFinished(std::function<void()> done) override {
        if (!running_) {
            done();
            return;
        }
        waiters_.push_back(std::move(done));
    }
    void finish() {
        log_.push_back(name_ + " finished");
        running_ = false;
        // The run is marked as over and the list emptied before any waiter is called, so a waiter
        // may start a new run or register again without disturbing this loop.
        for (auto& waiter : std::exchange(waiters_, {})) {
            waiter();
        }
    }

private:
    std::string name_;
    Log& log_;
    bool running_ = false;
    std::vector<std::function<void()>> waiters_;
};

class FakeStatus final : public SyncStatusing {
public:
    explicit FakeStatus(Log& log) : log_(log) {}
    void run(SyncJob job) override {
        const int number = ++jobs_;
        log_.push_back("job " + std::to_string(number) + " started");
        // The job runs inside this call and gets a callback that remembers its own number, so
        // overlapping jobs log their ends correctly.
        job([this, number] { log_.push_back("job " + std::to_string(number) + " ended"); });
    }
    void countPending() override { log_.push_back("count"); }

private:
    Log& log_;
    int jobs_ = 0;
};

class FakeProfile final : public ProfileSyncing {
public:
    explicit FakeProfile(Log& log) : log_(log) {}
    void syncProfile(std::function<void()> done) override {
        log_.push_back("profile");
        done_ = std::move(done);
    }
    // The callback is taken out before it runs, so it may start another profile sync. It needs a
    // syncProfile before it, as calling an empty std::function throws.
    void finish() { std::exchange(done_, nullptr)(); }
    [[nodiscard]] bool isKeyringLocked() const override { return keyringLocked; }

    bool keyringLocked = false;

private:
    Log& log_;
    std::function<void()> done_;
};

class SyncPassTest : public ::testing::Test {
protected:
    // The log comes first because the fakes hold references to it, and the pass comes last because
    // it points to the fakes.
    Log log;
    FakeProfile profile{log};
    FakeStatus status{log};
    FakeSynchroniser texts{"texts", log}, races{"races", log}, albums{"albums", log},
        entitlements{"rewards", log}, customization{"card", log};
    SyncPass pass{{&profile, &status, &texts, &races, &albums, &entitlements, &customization}};

    // Emptying the log on each look means that an expectation lists only what happened since the
    // previous one.
    Log take() { return std::exchange(log, {}); }
};

TEST_F(SyncPassTest, TheFullPassRunsTextsFirstThenAwaitsTheRestInOrder) {
    pass.runAllSyncs();
    EXPECT_EQ(take(), (Log{"profile"}));
    profile.finish();
    EXPECT_EQ(take(), (Log{"job 1 started", "texts sync"}));
    texts.finish();
    EXPECT_EQ(take(), (Log{"texts finished", "races sync", "albums sync", "rewards sync", "card sync"}));
    // Finishing out of order: the job waits for each in turn.
    customization.finish();
    albums.finish();
    entitlements.finish();
    EXPECT_EQ(take(), (Log{"card finished", "albums finished", "rewards finished"}));
    // The other three are idle by now, so once the races finish the remaining waits are answered
    // at once and the job ends in the same call.
    races.finish();
    EXPECT_EQ(take(), (Log{"races finished", "job 1 ended"}));
}

TEST_F(SyncPassTest, AKeyringFoundLockedByTheProfileEndsThePassThere) {
    pass.runAllSyncs();
    // The flag is set after the pass has started, so it must be read when the profile finishes and
    // not before.
    profile.keyringLocked = true;
    profile.finish();
    EXPECT_EQ(take(), (Log{"profile"}));
    // A second pass with the keyring open shows that the early end left nothing blocking.
    pass.runAllSyncs();
    profile.keyringLocked = false;
    profile.finish();
    EXPECT_EQ(take(), (Log{"profile", "job 1 started", "texts sync"}));
}

TEST_F(SyncPassTest, ALocalChangeRunsItsHookThenRecountsThenPushes) {
    pass.handleLocalChange([this] { log.push_back("achievements"); }, SyncKind::races);
    EXPECT_EQ(take(), (Log{"achievements", "count", "job 1 started", "races push"}));
    races.finish();
    EXPECT_EQ(take(), (Log{"races finished", "job 1 ended"}));

    // Granted rewards are pushed without a recount. Job 2 is left unfinished on purpose: job 3
    // starts all the same, so pushes do not wait for each other.
    pass.handleRewardsGranted();
    EXPECT_EQ(take(), (Log{"job 2 started", "rewards push"}));
    pass.handleLocalChange({}, SyncKind::texts);
    EXPECT_EQ(take(), (Log{"count", "job 3 started", "texts push"}));
}

TEST_F(SyncPassTest, AnAccountChangeSyncsAndReloadsTheAnnouncementsAtOnce) {
    pass.handleAccountChange([this] { log.push_back("announcements"); });
    EXPECT_EQ(take(), (Log{"profile", "announcements"}));
}

TEST_F(SyncPassTest, MissingPartsCountAsFinished) {
    // Without a profile the pass goes straight to the job, and without texts straight to the
    // races.
    SyncPass partial({nullptr, &status, nullptr, &races, nullptr, nullptr, nullptr});
    partial.runAllSyncs();
    EXPECT_EQ(take(), (Log{"job 1 started", "races sync"}));
    races.finish();
    EXPECT_EQ(take(), (Log{"races finished", "job 1 ended"}));

    // Without a status nothing can run as a job: the profile is still synced, but no synchroniser
    // starts and a local change leaves no trace.
    SyncPass disabled({&profile, nullptr, &texts, &races, &albums, &entitlements, &customization});
    disabled.runAllSyncs();
    profile.finish();
    disabled.handleLocalChange({}, SyncKind::albums);
    EXPECT_EQ(take(), (Log{"profile"}));
}

} // namespace
} // namespace keystrel
