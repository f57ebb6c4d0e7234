/*
 * Drives a SyncStatus through jobs, recorded pass outcomes and network changes, and checks the
 * state, counts, usage events and retry texts it shows. The fixture's `now` is the clock of both
 * the status and the in-memory database, so dates move only when a test moves them. A job either
 * calls its done action at once or is held open by the test, which can then change things while a
 * sync runs. The status calls back into the fixture, which therefore has to outlive it.
 */
#include "app/sync/status/RelativeDateText.h"
#include "app/sync/status/SyncStatus.h"
#include "data/AppDatabase.h"
#include "support/QtTestApplication.h"

#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono_literals;
using State = SyncStatus::State;

// A sync status on a clock the test moves, with the usage events it sent.
class SyncStatusTest : public ::testing::Test {
protected:
    // Qt timers and the event loop need an application object before the first status is made.
    SyncStatusTest() { testing::ensureCoreApplication(); }

    // Changes queued before this call are there for the count at creation. Retries are not
    // switched on here; tests about them call setRetries(true) themselves.
    std::unique_ptr<SyncStatus> make(bool isEnabled = true) {
        SyncStatus::Services services;
        services.now = [this] { return now; };
        services.track = [this](std::string_view event) { events.emplace_back(event); };
        services.failed = [this](std::string_view context, const std::exception&) {
            failures.emplace_back(context);
        };
        auto status = std::make_unique<SyncStatus>(isEnabled, "prod", database, services);
        // A requested sync is only counted, so no job starts behind the test's back and the time
        // of the last sync stays put.
        status->setSyncNow([this] { ++syncNowCalls; });
        return status;
    }

    // A job that ends when the test calls the returned action.
    SyncJob heldJob(std::function<void()>& end) {
        // `end` is taken by reference and filled when the status starts the job, so the caller's
        // variable must outlive the run. Reusing it for a later job replaces the earlier action.
        return [&end](std::function<void()> done) { end = std::move(done); };
    }

    // `unlocked` runs on across calls so that no id repeats: 3 changes and then 1 more give fox0
    // to fox3, which is 4 waiting changes.
    void queueChanges(int count) {
        for (int i = 0; i < count; ++i) {
            static_cast<void>(
                database->unlockEntitlements({{"fox" + std::to_string(unlocked++), "test"}}, "avatar"));
        }
    }

    // Stands before the database, whose clock reads it.
    Date now{std::chrono::sys_days{std::chrono::year{2024} / 6 / 1}};
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory([this] { return now; });
    std::vector<std::string> events;
    std::vector<std::string> failures;
    int syncNowCalls = 0;
    int unlocked = 0;
};

TEST_F(SyncStatusTest, OffStartsNothingAndIgnoresTheNetwork) {
    auto status = make(false);
    // With an account on the service, Off can come only from the disabled status.
    status->setIsOnServer(true);
    bool started = false;
    status->run([&](std::function<void()>) { started = true; });
    status->setIsOnline(false);
    status->setIsOnline(true);
    EXPECT_FALSE(started);
    EXPECT_EQ(status->runningJobs(), 0);
    EXPECT_EQ(status->state(), State::Off);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(syncNowCalls, 0);
}

// The changes exist before the status does, so neither the count at creation nor the one on
// request may show them.
TEST_F(SyncStatusTest, ACopyWithoutAServiceCountsNothingAsWaiting) {
    queueChanges(3);
    auto status = make(false);
    status->countPending();
    EXPECT_EQ(status->pending(), 0);
    EXPECT_EQ(status->kept(), 0);
}

TEST_F(SyncStatusTest, CountsOverlappingJobsAsOneSync) {
    auto status = make();
    QSignalSpy runningChanged(status.get(), &SyncStatus::runningJobsChanged);
    std::function<void()> endFirst;
    std::function<void()> endSecond;
    status->run(heldJob(endFirst));
    status->run(heldJob(endSecond));
    EXPECT_EQ(status->state(), State::Syncing);
    // Queued while both jobs run: pending stays 0 after the first end and becomes 2 only when the
    // last job ends and the changes are counted.
    queueChanges(2);
    endFirst();
    EXPECT_EQ(status->state(), State::Syncing);
    EXPECT_EQ(status->lastSynced(), std::nullopt);
    EXPECT_EQ(status->pending(), 0);
    // Sets the two ends apart, so that the last sync is shown to be the end of the second job.
    now += 5s;
    endSecond();
    EXPECT_EQ(events, (std::vector<std::string>{"SyncStarted", "SyncCompleted"}));
    EXPECT_EQ(status->lastSynced(), now);
    EXPECT_EQ(status->pending(), 2);
    // The number of running jobs goes 0, 1, 2, 1, 0, which is four changes.
    EXPECT_EQ(runningChanged.count(), 4);
    EXPECT_EQ(status->state(), State::NotOnServer);
    status->setIsOnServer(true);
    EXPECT_EQ(status->syncState(), (SyncState{SyncState::Kind::waiting, 2}));
}

TEST_F(SyncStatusTest, AFailedDirectionHoldsTheStateAndTheLastSyncUntilItRunsClean) {
    auto status = make();
    status->setIsOnServer(true);
    std::function<void()> end;
    status->run(heldJob(end));
    // The first outcome is the pull and the second the push. Each kind now has one failed
    // direction, so a status that kept a single result for both kinds would lose one.
    status->recordPass(SyncKind::races, {SyncHealth::Outcome::clean, SyncHealth::Outcome::failed});
    status->recordPass(SyncKind::albums, {SyncHealth::Outcome::failed, SyncHealth::Outcome::clean});
    end();
    EXPECT_EQ(status->state(), State::Failed);
    EXPECT_EQ(status->lastSynced(), std::nullopt);

    // A push of the races alone leaves the albums' pull failed.
    status->run(heldJob(end));
    // The clean push replaces the failed one, and notRun leaves the races' pull at its earlier
    // clean outcome.
    status->recordPass(SyncKind::races, {SyncHealth::Outcome::notRun, SyncHealth::Outcome::clean});
    end();
    EXPECT_EQ(status->state(), State::Failed);
    status->run(heldJob(end));
    status->recordPass(SyncKind::albums, {SyncHealth::Outcome::clean, SyncHealth::Outcome::clean});
    end();
    EXPECT_EQ(status->state(), State::Synced);
    EXPECT_EQ(status->lastSynced(), now);
    // Offline says more than a failure.
    status->recordPass(SyncKind::texts, {SyncHealth::Outcome::failed, SyncHealth::Outcome::notRun});
    status->setIsOnline(false);
    EXPECT_EQ(status->state(), State::Offline);
}

TEST_F(SyncStatusTest, SyncsWhenTheNetworkComesBackLongAfterTheLastSync) {
    auto status = make();
    // Being told online while already online is no return of the network, so nothing is asked for.
    status->setIsOnline(true);
    EXPECT_EQ(syncNowCalls, 0);
    status->setIsOnline(false);
    status->setIsOnline(true);
    EXPECT_EQ(syncNowCalls, 1) << "never synced";

    status->run([](std::function<void()> done) { done(); });
    const Date synced = now;
    // The limit is passed only after 120 s: a return at exactly 120 s leaves the count at 1, and
    // one at 121 s makes it 2. Both times are measured from the same last sync.
    for (const auto& [after, calls] : {std::pair{120s, 1}, std::pair{121s, 2}}) {
        now = synced + after;
        status->setIsOnline(false);
        status->setIsOnline(true);
        EXPECT_EQ(syncNowCalls, calls) << after.count();
    }

    std::function<void()> end;
    status->run(heldJob(end));
    // An hour is well past the limit, so only the running job can hold the request back. Its end
    // does not make up for it either.
    now += 1h;
    status->setIsOnline(false);
    status->setIsOnline(true);
    end();
    EXPECT_EQ(syncNowCalls, 2) << "a job was running";
}

TEST_F(SyncStatusTest, CountsTheWaitingChangesAtCreationAndOnRequest) {
    queueChanges(3);
    auto status = make();
    EXPECT_EQ(status->pending(), 3);
    QSignalSpy pendingChanged(status.get(), &SyncStatus::pendingChanged);
    status->countPending();
    // A count that finds the same number sends no signal.
    EXPECT_EQ(pendingChanged.count(), 0);
    queueChanges(1);
    status->countPending();
    EXPECT_EQ(status->pending(), 4);
    EXPECT_EQ(pendingChanged.count(), 1);
}

// A locked keyring stops every call until the user unlocks it: it is said before an unreachable service and
// before the failures it caused, and no try of its own is planned (each read of it may ask the user).
TEST_F(SyncStatusTest, ALockedKeyringIsSaidFirstAndPlansNoTry) {
    auto status = make();
    status->setRetries(true);
    status->setIsOnServer(true);
    // Recorded before the lock, so that the state is already Failed and the lock has something to
    // outrank.
    status->recordPass(SyncKind::races, {SyncHealth::Outcome::failed, SyncHealth::Outcome::failed});
    QSignalSpy stateChanged(status.get(), &SyncStatus::stateChanged);
    status->setKeyringLocked(true);
    EXPECT_EQ(status->state(), State::KeyringLocked);
    EXPECT_EQ(stateChanged.count(), 1);
    // A job that ends without trouble neither lifts the lock nor plans a retry, though retries are
    // on.
    status->run([](std::function<void()> done) { done(); });
    EXPECT_EQ(status->state(), State::KeyringLocked);
    EXPECT_EQ(status->nextRetry(), std::nullopt);
    EXPECT_TRUE(status->canSyncNow());
    status->setKeyringLocked(false);
    // The failures were kept under the lock and show again once it is gone.
    EXPECT_EQ(status->state(), State::Failed);
}

TEST_F(SyncStatusTest, TellsEachSyncThatGotThroughAndNoneThatMetAnOutageOrALockedKeyring) {
    auto status = make();
    status->setRetries(true);
    status->setIsOnServer(true);
    int reached = 0;
    status->setOnReached([&] { ++reached; });
    status->run([&](std::function<void()> done) {
        // Noted before done(), while the job still runs, so this sync counts as one that met an
        // outage.
        status->noteUnreachable();
        done();
    });
    EXPECT_EQ(reached, 0);
    status->setKeyringLocked(true);
    status->run([](std::function<void()> done) { done(); });
    EXPECT_EQ(reached, 0);
    status->setKeyringLocked(false);
    status->run([](std::function<void()> done) { done(); });
    status->run([](std::function<void()> done) { done(); });
    // Only the last two jobs count, one call each. The outage of the first job does not stick to
    // later ones.
    EXPECT_EQ(reached, 2);
}

TEST_F(SyncStatusTest, TheWaitAndTheLastSyncFollowTheClockOnlyWhileWatched) {
    auto status = make();
    status->setRetries(true);
    status->setIsOnServer(true);
    status->run([](std::function<void()> done) { done(); });
    const Date synced = now;
    // Noted outside a job, this still plans the first retry, 15 s ahead on the test's clock.
    status->noteUnreachable();
    ASSERT_EQ(status->nextRetryText(), "15 s");
    EXPECT_EQ(status->lastSyncedText(),
              QString::fromStdString(relativeDateText(synced, now, QLocale().name().toStdString())));
    // The spies start after the retry is planned, so its own signal is not among those counted
    // below.
    QSignalSpy waitChanged(status.get(), &SyncStatus::nextRetryChanged);
    QSignalSpy lastSyncedChanged(status.get(), &SyncStatus::lastSyncedTextChanged);

    now += 4s;
    // Real time passes here while `now` stands still, which gives a running ticker the chance to
    // show itself.
    testing::runEventsFor(1200ms);
    EXPECT_EQ(waitChanged.count(), 0) << "ticked while nobody watched";
    EXPECT_EQ(lastSyncedChanged.count(), 0);

    status->setWatched(true);
    EXPECT_EQ(waitChanged.count(), 1) << "what moved unseen shows at once";
    // 15 s less the 4 s that passed unwatched.
    EXPECT_EQ(status->nextRetryText(), "11 s");
    EXPECT_EQ(lastSyncedChanged.count(), 1);
    now += 2s;
    ASSERT_TRUE(testing::runEventsUntil([&] { return waitChanged.count() > 1; }, 3s));
    EXPECT_EQ(status->nextRetryText(), "9 s");
    EXPECT_EQ(status->lastSyncedText(),
              QString::fromStdString(relativeDateText(synced, now, QLocale().name().toStdString())));
    EXPECT_EQ(lastSyncedChanged.count(), 2);

    status->setWatched(false);
    // Read after watching stops, since the number of ticks until then depends on real time.
    const auto told = waitChanged.count();
    now += 2s;
    testing::runEventsFor(1200ms);
    EXPECT_EQ(waitChanged.count(), told) << "the clock went on after the views closed";
}

} // namespace
} // namespace keystrel
