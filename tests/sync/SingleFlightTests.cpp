/*
 * Drives a single-flight runner through a pass body that the test controls, and checks which
 * passes follow from which requests. Most cases hold the first pass inside a gate, make further
 * requests meanwhile, then open the gate and compare the recorded pull flags with the expected
 * ones. The later tests let passes run freely, block them until they are stopped, or make requests
 * at varying moments to reach the edges between runs. Each pass reports a count of one, so the
 * total of a run's future is its number of passes.
 */
#include "sync/SingleFlight.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace keystrel {
namespace {

using namespace std::chrono_literals;

struct Count {
    int passes = 0;

    // Adds up the reports of a run's passes: "ssss" folds into two passes, so its future yields 1
    // + 1 = 2.
    Count& operator+=(const Count& later) {
        passes += later.passes;
        return *this;
    }
};

// A pass body that records each pass's pull flag and holds every pass until the test lets it go.
class Gate {
public:
    // The wait gives up the mutex, so the test can read the flags or make requests while a pass is
    // held. The end-of-run flag is read only after the release, so a change made during the hold
    // still counts.
    SingleFlight<Count>::Pass pass(bool pull) {
        std::unique_lock lock(mutex_);
        pulls_.push_back(pull);
        changed_.notify_all();
        changed_.wait(lock, [&] { return released_ >= static_cast<int>(pulls_.size()); });
        return {{1}, endsRun_};
    }
    // Returns once the body has been entered, which makes requests after it land during a pass.
    // The ten-second limit turns a pass that does not begin into a failure instead of a hang.
    void waitForPasses(size_t count) {
        std::unique_lock lock(mutex_);
        ASSERT_TRUE(changed_.wait_for(lock, 10s, [&] { return pulls_.size() >= count; }));
    }
    void releaseAll() {
        std::scoped_lock guard(mutex_);
        // Far above the number of passes made in these tests, so later passes go straight through
        // as well.
        released_ = 1'000'000;
        changed_.notify_all();
    }
    void endRuns() {
        std::scoped_lock guard(mutex_);
        endsRun_ = true;
    }
    std::vector<bool> pulls() {
        std::scoped_lock guard(mutex_);
        return pulls_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<bool> pulls_;
    int released_ = 0;
    bool endsRun_ = false;
};

struct RequestCase {
    std::string requests; // 's' sync, 'p' push: the first starts the run, the rest come during its first pass
    // One entry for each expected pass, true where it pulls.
    std::vector<bool> passes;
};

class RequestSequenceTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RequestSequenceTest, FoldsTheRequestsOfAPassIntoOneMore) {
    Gate gate;
    SingleFlight<Count> flight([&](bool pull, std::stop_token) { return gate.pass(pull); });
    const std::string& requests = GetParam().requests;
    auto request = [&](char kind) { return kind == 's' ? flight.sync() : flight.push(); };
    // Only the first request's future is kept: its total must also cover the pass added by the
    // requests folded in later.
    const auto run = request(requests.front());
    gate.waitForPasses(1);
    for (const char kind : requests.substr(1)) {
        request(kind);
    }
    ASSERT_TRUE(flight.running().has_value());
    gate.releaseAll();
    EXPECT_EQ(run.get().passes, static_cast<int>(GetParam().passes.size()));
    EXPECT_EQ(gate.pulls(), GetParam().passes);
    EXPECT_FALSE(flight.running().has_value());
}

// In "ppsp" the first push runs without pulling. The "psp" made meanwhile becomes one further
// pass, which pulls because one of the three is a sync, giving {false, true}.
INSTANTIATE_TEST_SUITE_P(Requests, RequestSequenceTest,
                         ::testing::Values(RequestCase{"s", {true}}, RequestCase{"p", {false}},
                                           RequestCase{"ssss", {true, true}},
                                           RequestCase{"sp", {true, false}}, RequestCase{"ps", {false, true}},
                                           RequestCase{"ppsp", {false, true}},
                                           RequestCase{"pppp", {false, false}},
                                           RequestCase{"sps", {true, true}}));

TEST(SingleFlightTest, ARequestBeforeTheWorkerTakesTheRunUpIsServedByIt) {
    Gate gate;
    gate.releaseAll();
    for (int round = 0; round < 200; ++round) {
        SingleFlight<Count> flight([&](bool pull, std::stop_token) { return gate.pass(pull); });
        flight.push();
        // Waiting here lets the round's pulling pass be recorded before the next round begins. A
        // sync that comes after the push's run has ended starts its own run, which also adds just
        // one pull.
        flight.sync().get();
    }
    // Each round pulled in its last pass, whether the sync came before the first pass or during it.
    const auto pulls = gate.pulls();
    int pullingRounds = 0;
    for (size_t i = 0; i < pulls.size(); ++i) {
        pullingRounds += pulls[i] ? 1 : 0;
    }
    EXPECT_EQ(pullingRounds, 200);
}

// The first pass asks for the run to end, so its total stays 1 despite two requests made during
// it. The final push then makes a single pass that does not pull, even though one of those earlier
// requests was a sync.
TEST(SingleFlightTest, APassThatEndsTheRunLeavesItsRequestsToTheNextRequest) {
    Gate gate;
    gate.endRuns();
    SingleFlight<Count> flight([&](bool pull, std::stop_token) { return gate.pass(pull); });
    const auto first = flight.sync();
    gate.waitForPasses(1);
    flight.sync();
    flight.push();
    gate.releaseAll();
    EXPECT_EQ(first.get().passes, 1);
    flight.push().get();
    EXPECT_EQ(gate.pulls(), (std::vector<bool>{true, false}));
}

TEST(SingleFlightTest, WaitersHearTheEndOfTheRunAfterEveryPassReport) {
    Gate gate;
    SingleFlight<Count> flight([&](bool pull, std::stop_token) { return gate.pass(pull); });
    std::vector<std::string> heard;
    std::mutex heardMutex;
    flight.setPassEnded([&](const Count&) {
        std::scoped_lock guard(heardMutex);
        heard.emplace_back("pass");
    });
    bool calledAtOnce = false;
    // With no run in progress the callback must be called before this returns, since the flag is
    // read on the next line.
    flight.whenFinished([&] { calledAtOnce = true; });
    EXPECT_TRUE(calledAtOnce);
    flight.sync();
    gate.waitForPasses(1);
    flight.push();
    std::promise<void> finished;
    flight.whenFinished([&] {
        {
            std::scoped_lock guard(heardMutex);
            heard.emplace_back("finished");
        }
        finished.set_value();
    });
    gate.releaseAll();
    // The promise is set after the last entry is added, so the list can be read below without its
    // mutex.
    finished.get_future().wait();
    EXPECT_EQ(heard, (std::vector<std::string>{"pass", "pass", "finished"}));
}

TEST(SingleFlightTest, StoppingEndsTheRunAtItsCancellationPointAndStartsNothingMore) {
    std::atomic<int> passes = 0;
    SingleFlight<Count> flight([&](bool, std::stop_token stop) {
        ++passes;
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        // The predicate is always false, so only a stop request ends this wait.
        never.wait(lock, stop, [] { return false; });
        return SingleFlight<Count>::Pass{{1}};
    });
    flight.sync();
    flight.push();
    // Stopping before the body was entered could leave the count at 0 rather than the expected 1.
    while (passes.load() == 0) {
        std::this_thread::sleep_for(1ms);
    }
    bool finished = false;
    flight.whenFinished([&] { finished = true; });
    flight.stop();
    // A plain bool suffices only because the waiters must have been called by the time stopping
    // returns.
    EXPECT_TRUE(finished);
    flight.sync();
    EXPECT_FALSE(flight.running().has_value());
    EXPECT_EQ(passes.load(), 1);
}

// Requests made from another thread while runs begin and end: the last request is always followed by a
// pass that began after it.
TEST(SingleFlightTest, NoRequestIsLostAsARunEnds) {
    std::atomic<int> requested = 0;
    std::atomic<int> seenAtLastPass = -1;
    std::mt19937 random(20);
    SingleFlight<Count> flight([&](bool, std::stop_token) {
        seenAtLastPass = requested.load();
        return SingleFlight<Count>::Pass{{1}};
    });
    for (int round = 0; round < 20'000; ++round) {
        // Counted before the request is made, so a pass that begins in answer to it reads at least
        // this number.
        ++requested;
        (round % 3 == 0) ? flight.sync() : flight.push();
        // About one round in four pauses for 0 to 49 microseconds, so requests fall at different
        // points of a run.
        if (random() % 4 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 50));
        }
    }
    while (const auto running = flight.running()) {
        running->wait();
    }
    EXPECT_EQ(seenAtLastPass.load(), requested.load());
}

} // namespace
} // namespace keystrel
