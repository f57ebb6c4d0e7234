#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

namespace keystrel {

// The request scheme that every synchroniser follows: at most one run at a time, on the synchroniser's own
// worker thread, and one pending pair of flags (pull, again) that folds every request made while a run goes
// into one more pass of that run. `sync` asks for a pass that pulls, `push` for one that only pushes; a
// `sync` during a run makes the next pass pull, a `push` leaves that as it was.
//
// The requests, the pending flags and the run's check at the end of each pass share one mutex, so a request
// made while a run ends is served either by that run or by the next: it is never lost. The body and every
// callback run on the worker; `Report` is a value with `+=`, which sums the passes of one run.
template <class Report> class SingleFlight {
public:
    struct Pass {
        Report report;
        // The run ends after this pass and leaves the pending requests to the next run.
        bool endsRun = false;
    };
    // One pass; it must not throw, and it stops early when `stop` is triggered.
    using PassBody = std::function<Pass(bool pull, std::stop_token stop)>;
    using PassEnded = std::function<void(const Report&)>;

    explicit SingleFlight(PassBody body)
        : body_(std::move(body)), worker_([this](std::stop_token stop) { work(std::move(stop)); }) {}
    ~SingleFlight() { stop(); }

    SingleFlight(const SingleFlight&) = delete;
    SingleFlight& operator=(const SingleFlight&) = delete;

    // Each gives the run that serves the request, whose report the caller may wait for.
    std::shared_future<Report> sync() { return request(true); }
    std::shared_future<Report> push() { return request(false); }

    // Hears the report of each pass before the run goes on or ends.
    void setPassEnded(PassEnded passEnded) {
        std::scoped_lock guard(mutex_);
        passEnded_ = std::move(passEnded);
    }

    // The run in progress, whose report is the sum of its passes; none while idle.
    [[nodiscard]] std::optional<std::shared_future<Report>> running() const {
        std::scoped_lock guard(mutex_);
        return running_;
    }

    // Calls `done` once the run in progress has ended with the passes it owes; at once, on the caller's
    // thread, when none runs.
    void whenFinished(std::function<void()> done) {
        {
            std::scoped_lock guard(mutex_);
            if (running_) {
                waiters_.push_back(std::move(done));
                return;
            }
        }
        done();
    }

    // Stops the run in progress at its next cancellation point and joins the worker; requests made later
    // start nothing. The waiters of a run that never started are called all the same.
    void stop() {
        {
            std::scoped_lock guard(mutex_);
            stopped_ = true;
        }
        worker_.request_stop();
        if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) {
            worker_.join();
        }
    }

private:
    std::shared_future<Report> request(bool pull) {
        std::scoped_lock guard(mutex_);
        if (stopped_) {
            std::promise<Report> none;
            none.set_value(Report{});
            return none.get_future().share();
        }
        if (running_) {
            pending_.again = true;
            pending_.pull = pending_.pull || pull;
            return *running_;
        }
        // Cleared here rather than when the worker takes the run up, so that a request made in between is
        // served by it.
        pending_ = {};
        promise_.emplace();
        running_ = promise_->get_future().share();
        firstPull_ = pull;
        wake_.notify_one();
        return *running_;
    }

    void work(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [this] { return firstPull_.has_value(); }) && !stop.stop_requested()) {
            bool pull = *std::exchange(firstPull_, std::nullopt);
            Report total{};
            for (;;) {
                PassEnded passEnded = passEnded_;
                lock.unlock();
                Pass pass = body_(pull, stop);
                total += pass.report;
                if (passEnded) {
                    passEnded(pass.report);
                }
                lock.lock();
                if (pass.endsRun || !pending_.again || stop.stop_requested()) {
                    break;
                }
                pull = pending_.pull;
                pending_ = {};
            }
            finish(lock, total);
        }
        if (promise_) {
            finish(lock, Report{});
        }
    }

    // Ends the run under `lock`, then hands out its report outside it.
    void finish(std::unique_lock<std::mutex>& lock, const Report& report) {
        running_.reset();
        firstPull_.reset();
        std::promise<Report> promise = std::move(*promise_);
        promise_.reset();
        std::vector<std::function<void()>> waiters = std::exchange(waiters_, {});
        lock.unlock();
        promise.set_value(report);
        for (auto& waiter : waiters) {
            waiter();
        }
        lock.lock();
    }

    struct Pending {
        bool pull = false;
        bool again = false;
    };

    PassBody body_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    PassEnded passEnded_;
    bool stopped_ = false;
    Pending pending_;
    std::optional<bool> firstPull_;
    std::optional<std::promise<Report>> promise_;
    std::optional<std::shared_future<Report>> running_;
    std::vector<std::function<void()>> waiters_;
    // Last, so that it stops before anything it uses goes away.
    std::jthread worker_;
};

} // namespace keystrel
