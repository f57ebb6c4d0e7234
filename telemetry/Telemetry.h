#pragma once

#include "core/Preferences.h"
#include "telemetry/SecretsFile.h"
#include "telemetry/StandardTelemetryTags.h"
#include "telemetry/TelemetryConnection.h"
#include "telemetry/TelemetryEnvelope.h"
#include "telemetry/TelemetryLog.h"
#include "telemetry/TelemetryUploading.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace keystrel {

// The usage-telemetry client: turns events, page views and caught failures into envelopes, queues them,
// uploads them in batches and keeps the unsent ones on disk between launches. Without a connection it is
// inert. Every operation may be called from any thread and none reports a failure to its caller.
class Telemetry {
public:
    static constexpr std::size_t capacity = 500;
    static constexpr std::size_t batchSize = 50;
    static constexpr std::chrono::seconds flushPeriod{30};
    // The largest store file read back: a full queue of ordinary items is a small part of it. A larger one is
    // set aside with one log line; the queue written at quit drops its oldest items to stay within it.
    static constexpr std::size_t maximumStoreBytes = std::size_t{4} << 20U;

    struct Options {
        // Inert without one.
        std::optional<TelemetryConnection> connection;
        std::shared_ptr<TelemetryUploading> uploader;
        // Whether the user lets usage data be shared; asked at every use.
        std::function<bool()> isAllowed = [] { return true; };
        std::optional<std::filesystem::path> storeFile;
        std::function<std::chrono::system_clock::time_point()> now = [] {
            return std::chrono::system_clock::now();
        };
        TelemetryLog log;
        TelemetryTags standardTags;
    };

    explicit Telemetry(Options options);
    ~Telemetry();
    Telemetry(const Telemetry&) = delete;
    Telemetry& operator=(const Telemetry&) = delete;

    // The process-wide client; inert until start-up replaces it.
    [[nodiscard]] static std::shared_ptr<Telemetry> shared();
    static void setShared(std::shared_ptr<Telemetry> telemetry);

    // The live client for the secrets (none without a connection string among them). Sharing is
    // allowed unless "settings.shareUsageData" holds false; the queue is kept under `dataFolder`.
    [[nodiscard]] static std::shared_ptr<Telemetry>
    make(const Secrets& secrets, std::shared_ptr<Preferences> preferences, const AppVersionInfo& app,
         const std::optional<std::filesystem::path>& dataFolder);

    // Reloads the kept envelopes, flushes once and then every 30 seconds on a background thread.
    void start();

    // Measurements and metric values that are not finite numbers cannot be sent: such a measurement is left
    // out of its event and such a metric is not recorded. Reaching 50 queued envelopes wakes the flush loop
    // that `start` runs.
    void track(const TelemetryEnvelope::Kind& kind, const TelemetryProperties& properties = {});
    // `context` is the sentence the caller logs ("Pushing a text failed"). Quiet errors are not recorded.
    void trackError(const std::exception& error, std::string_view context,
                    TelemetryProperties properties = {});
    void trackPageView(std::string_view page, Preferences& preferences);
    // Sets the user of all later items.
    void setUser(std::string_view userId, const TelemetryProperties& properties);

    // Ends the flush loop and waits for it; an upload in flight is abandoned and its batch kept in the queue,
    // so that `persistPending` writes it. Called when the application quits.
    void stop();

    // Forgets every unsent envelope, in memory and on disk.
    void discardPending();
    // Keeps the unsent envelopes on disk; called when the application is about to quit.
    void persistPending();
    // Uploads the queue batch by batch; returns at once while another flush runs.
    void flush(std::stop_token stop = {});

    [[nodiscard]] std::vector<TelemetryEnvelope> queuedEnvelopes() const;

private:
    void reloadKept();
    void requestFlush();
    void flushLoop(std::stop_token stop);
    void putBack(const std::vector<TelemetryEnvelope>& batch);
    void removeStoreFile() const;

    const std::optional<TelemetryConnection> connection_;
    const std::shared_ptr<TelemetryUploading> uploader_;
    const std::function<bool()> isAllowed_;
    const std::optional<std::filesystem::path> storeFile_;
    const std::function<std::chrono::system_clock::time_point()> now_;
    const TelemetryLog log_;

    mutable std::mutex lock_;
    std::deque<TelemetryEnvelope> queue_;
    TelemetryTags tags_;
    TelemetryProperties globals_;
    bool isFlushing_ = false;

    std::mutex wakeLock_;
    std::condition_variable_any wake_;
    bool flushRequested_ = false;
    // Last, so that it stops before the members it uses go away.
    std::jthread timer_;
};

} // namespace keystrel
