/*
 * Gives telemetry tests a client that needs neither the network nor a shared folder: uploads go to
 * a scripted uploader, log lines to a list in memory, and the fixture's queue file to a temporary
 * folder. The fixture wires these into one Telemetry, which calls back into them, while the test
 * reads copies of what they recorded, taken under their mutexes. The client's callbacks point into
 * the fixture, so a client must be gone before the fixture is destroyed.
 */
#pragma once

#include "telemetry/Telemetry.h"
#include "telemetry/TelemetryError.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace keystrel::testing {

inline const TelemetryConnection testConnection{"0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8",
                                                "https://ingest.example/"};

// Answers each upload with the next scripted status (200 when the script is empty); -1 throws as a network
// failure would.
class ScriptedUploader final : public TelemetryUploading {
public:
    // With {500, 200} the first upload gets 500 and the second 200; a third also gets 200, because
    // the script has run out.
    explicit ScriptedUploader(std::deque<int> statuses = {}) : statuses_(std::move(statuses)) {}

    // Runs inside the first upload, while the batch is out of the queue.
    void duringFirstUpload(std::function<void()> action) { duringFirstUpload_ = std::move(action); }

    int upload(const std::string& body, const std::string& url, std::stop_token) override {
        // The exchange empties the member, so the action runs once. It runs before the mutex is
        // taken, which lets it call bodies() without a deadlock, though this upload is not in that
        // list yet. The member is read without a lock, so set it before uploads start.
        if (auto action = std::exchange(duringFirstUpload_, nullptr)) {
            action();
        }
        std::unique_lock guard(mutex_);
        // Recorded before the status is looked at, so an attempt that ends in an exception counts
        // as an upload too.
        bodies_.push_back(body);
        urls_.push_back(url);
        changed_.notify_all();
        int status = 200;
        if (!statuses_.empty()) {
            status = statuses_.front();
            statuses_.pop_front();
        }
        if (status < 0) {
            throw TelemetryError("no connection");
        }
        return status;
    }

    std::vector<std::string> bodies() const {
        std::scoped_lock guard(mutex_);
        return bodies_;
    }
    std::vector<std::string> urls() const {
        std::scoped_lock guard(mutex_);
        return urls_;
    }
    // Counts uploads since construction, not since this call, so it returns at once when enough
    // have arrived. False means ten seconds passed. True says that the request came in, not that
    // the client has already acted on its status.
    bool waitForUploads(std::size_t count) {
        std::unique_lock guard(mutex_);
        return changed_.wait_for(guard, std::chrono::seconds(10), [&] { return bodies_.size() >= count; });
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> duringFirstUpload_;
    std::deque<int> statuses_;
    std::vector<std::string> bodies_;
    std::vector<std::string> urls_;
};

struct LogLine {
    TelemetryLog::Level level;
    std::string message;
    bool operator==(const LogLine&) const = default;
};

class CapturedLog {
public:
    TelemetryLog log() {
        // The callback holds a bare this, so the CapturedLog must outlive whatever still logs
        // through it.
        return TelemetryLog([this](TelemetryLog::Level level, const std::string& message) {
            std::scoped_lock guard(mutex_);
            lines_.push_back({level, message});
        });
    }
    std::vector<LogLine> lines() const {
        std::scoped_lock guard(mutex_);
        return lines_;
    }
    void clear() {
        std::scoped_lock guard(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

// A folder of its own for each test, removed afterwards; tests run in parallel processes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "keystrel-telemetry-XXXXXX").string();
        // mkdtemp replaces the six X in place, hence the writable buffer, and creates the folder
        // in the same step, so two processes cannot end up with the same one.
        path_ = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Two owners of one path would mean that the first to go removes the folder under the other.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A client that queues its items in memory and logs nothing, for the models that record usage.
inline std::shared_ptr<Telemetry> quietTelemetry() {
    Telemetry::Options options;
    options.connection = testConnection;
    options.uploader = std::make_shared<ScriptedUploader>();
    options.log = TelemetryLog([](TelemetryLog::Level, const std::string&) {});
    return std::make_shared<Telemetry>(std::move(options));
}

// The names of the queued events, in their order.
inline std::vector<std::string> queuedEventNames(const Telemetry& telemetry) {
    std::vector<std::string> names;
    for (const auto& envelope : telemetry.queuedEnvelopes()) {
        // Envelopes without a name are skipped, so the result can be shorter than the queue.
        if (envelope.data.baseData.name) {
            names.push_back(*envelope.data.baseData.name);
        }
    }
    return names;
}

inline std::chrono::system_clock::time_point fixedTime() {
    using namespace std::chrono;
    // 2024-03-01 09:05:07.042 UTC. The fields after the year need leading zeros, so a formatter
    // that drops the padding gives a different string.
    return sys_days{year{2024} / March / 1} + hours{9} + minutes{5} + seconds{7} + milliseconds{42};
}

// A send-mode client on a scripted uploader, with its queue file in a folder of its own.
class TelemetryFixture : public ::testing::Test {
protected:
    std::shared_ptr<Telemetry> makeTelemetry() {
        Telemetry::Options options;
        options.connection = testConnection;
        options.uploader = uploader;
        // Reads the flag when the client asks, so a test can change allowed after the client is
        // made; it is atomic because the asking thread may be another one.
        options.isAllowed = [this] { return allowed.load(); };
        options.storeFile = storeFile();
        options.now = fixedTime;
        options.log = log.log();
        options.standardTags = {{"ai.cloud.role", "Keystrel.Linux"}};
        return std::make_shared<Telemetry>(std::move(options));
    }

    std::filesystem::path storeFile() const {
        // The temporary folder starts out empty, so the two directories in between have to be
        // created before the file can be written. Clients made by the same test share this path,
        // and a second one can find what the first left.
        return folder.path() / "Keystrel" / "Telemetry" / "pending.json";
    }

    TemporaryFolder folder;
    std::shared_ptr<ScriptedUploader> uploader = std::make_shared<ScriptedUploader>();
    std::atomic<bool> allowed{true};
    CapturedLog log;
};

} // namespace keystrel::testing
