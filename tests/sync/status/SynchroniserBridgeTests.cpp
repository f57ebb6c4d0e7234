/*
 * Puts a synchroniser with failing pulls behind a SynchroniserBridge and checks that the status
 * knows of the failure before the end of the run is told. The passes go through a SingleFlight,
 * and the test runs the event loop until the callback arrives on the main thread.
 */
#include "app/sync/bridge/SynchroniserBridge.h"
#include "support/QtTestApplication.h"
#include "sync/SingleFlight.h"

#include <QThread>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

// A synchroniser whose every pass fails to pull.
class FailingPulls {
public:
    struct Report {
        SyncHealth health;
        Report& operator+=(const Report& later) {
            health += later.health;
            return *this;
        }
    };

    void sync() { flight_.sync(); }
    void push() { flight_.push(); }
    void whenFinished(std::function<void()> done) { flight_.whenFinished(std::move(done)); }
    void setPassEnded(std::function<void(const Report&)> passEnded) {
        flight_.setPassEnded(std::move(passEnded));
    }

private:
    SingleFlight<Report> flight_{[](bool pull, std::stop_token) {
        Report report;
        report.health.push = SyncHealth::Outcome::clean;
        if (pull) {
            // Only a pass that pulls fails, which is why the test calls sync() and not push().
            report.health.pull = SyncHealth::Outcome::failed;
        }
        return SingleFlight<Report>::Pass{report};
    }};
};

TEST(SynchroniserBridgeTest, TellsTheStatusOfEachPassOnTheMainThreadBeforeTheRunEnds) {
    testing::ensureCoreApplication();
    SyncStatus status(true, "dev", nullptr);
    status.setIsOnServer(true);
    FailingPulls synchroniser;
    SynchroniserBridge bridge(synchroniser, SyncKind::texts, status);
    bool finished = false;
    bool failedWhenFinished = false;
    bridge.sync();
    bridge.whenFinished([&] {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        finished = true;
        // Read inside the callback, because a look after the event loop could not tell which came
        // first.
        failedWhenFinished = status.hasFailures();
    });
    ASSERT_TRUE(testing::runEventsUntil([&] { return finished; }));
    EXPECT_TRUE(failedWhenFinished);
    EXPECT_EQ(status.state(), SyncStatus::State::Failed);
}

} // namespace
} // namespace keystrel
