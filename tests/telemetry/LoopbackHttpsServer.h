/*
 * Runs an HTTP or HTTPS server inside the test process, on a thread of its own. The constructor
 * binds the port and returns once the server is running, so url() works at once. Handlers run on
 * the server's threads while the test calls from its own, so the answer settings, the hold flag
 * and the recorded requests share one mutex and one condition variable. To catch a request in
 * flight, a test calls holdAnswers before sending, then waitForRequest, and finally
 * releaseAnswers.
 */
#pragma once

#include "tools/fake-service/SelfSignedCertificate.h"

#include <condition_variable>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace keystrel::testing {

struct ReceivedRequest {
    std::string method;
    std::string path;
    httplib::Headers headers;
    std::string body;
};

// A server on a loopback port of its own, https with the given certificate and plain http without one. It
// records every request and answers each with the set status.
class LoopbackServer {
public:
    explicit LoopbackServer(const SelfSignedCertificate* certificate = nullptr)
        : server_(certificate != nullptr
                      ? std::make_unique<httplib::SSLServer>(certificate->certificate(), certificate->key())
                      : std::make_unique<httplib::Server>()),
          scheme_(certificate != nullptr ? "https" : "http") {
        // The TLS server reports a refused certificate or key through is_valid and not by
        // throwing, so it is turned into an exception here.
        if (!server_->is_valid()) {
            throw std::runtime_error("Starting the loopback server failed: its TLS set-up was refused");
        }
        const auto record = [this](const httplib::Request& request, httplib::Response& response) {
            respond(request, response);
        };
        server_->Post(".*", record);
        server_->Get(".*", record);
        // Binding happens before the thread starts, so port_ is settled before another thread runs
        // and a failure can still be thrown to the caller.
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            throw std::runtime_error("Starting the loopback server failed: no port could be bound");
        }
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Stopping a server that has not begun listening would leave it listening for ever.
        while (!server_->is_running()) {
            std::this_thread::yield();
        }
    }

    ~LoopbackServer() {
        // A handler still waiting in respond would keep the listening thread from finishing, and
        // the join below would hang.
        releaseAnswers();
        server_->stop();
        thread_.join();
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void answer(int status, std::string location = {}) {
        std::scoped_lock guard(mutex_);
        status_ = status;
        location_ = std::move(location);
    }

    // Requests are recorded at once but answered only after `releaseAnswers`.
    void holdAnswers() {
        std::scoped_lock guard(mutex_);
        holding_ = true;
    }

    void releaseAnswers() {
        std::scoped_lock guard(mutex_);
        holding_ = false;
        changed_.notify_all();
    }

    bool waitForRequest() {
        std::unique_lock guard(mutex_);
        // True as soon as at least one request has been recorded, including earlier ones; false
        // after 20 seconds without one.
        return changed_.wait_for(guard, std::chrono::seconds(20), [this] { return !requests_.empty(); });
    }

    [[nodiscard]] std::vector<ReceivedRequest> requests() const {
        std::scoped_lock guard(mutex_);
        // Returns a copy made under the lock, so the caller can inspect it while handlers go on
        // recording.
        return requests_;
    }

    [[nodiscard]] std::string url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void respond(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock guard(mutex_);
        requests_.push_back({request.method, request.path, request.headers, request.body});
        changed_.notify_all();
        // The wait gives up the mutex, so the test can still call requests() or releaseAnswers()
        // while an answer is held. Status and location are read afterwards, so a change made
        // during the hold applies.
        changed_.wait(guard, [this] { return !holding_; });
        response.status = status_;
        if (!location_.empty()) {
            response.set_header("Location", location_);
        }
    }

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    // Signals both a new request and the end of a hold, hence notify_all and a predicate on each
    // wait.
    std::condition_variable changed_;
    int status_ = 200;
    std::string location_;
    bool holding_ = false;
    std::vector<ReceivedRequest> requests_;
};

} // namespace keystrel::testing
