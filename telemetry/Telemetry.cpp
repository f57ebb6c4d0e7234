/*
 * Queues telemetry in memory and sends it in batches from one background thread, with a file that
 * carries the unsent rest to the next launch. Recording stamps each item with a copy of the
 * current tags and global properties, so later changes touch only later items. A flush takes a
 * batch off the front of the queue, uploads it without holding the lock, and puts it back if the
 * failure may pass. One mutex guards the queue, tags, globals and flushing flag; a second guards
 * only the wake-up flag, and the two are never held together. At quit `stop` has to come before
 * `persistPending`, because a batch being uploaded is not in the queue.
 */
#include "telemetry/Telemetry.h"

#include "core/RandomUuid.h"
#include "core/SetAsideFile.h"
#include "telemetry/CurlTelemetryUploader.h"
#include "telemetry/PrivateFile.h"
#include "telemetry/QuietError.h"
#include "telemetry/SecretsFile.h"
#include "telemetry/TelemetryEnvelopeBuilder.h"
#include "telemetry/TelemetryError.h"
#include "telemetry/TelemetryRedaction.h"
#include "telemetry/UserFolders.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <typeinfo>
#include <unistd.h>

namespace keystrel {

namespace {

// Answers after which `flush` puts the batch back for a later try; any other answer outside 200 to
// 299 loses the batch.
constexpr int transientStatuses[] = {408, 429, 439, 500, 502, 503, 504};

std::string demangled(const char* name) {
    int status = 0;
    // The demangler returns memory from `malloc`, hence `std::free` as the deleter. If it fails,
    // the mangled name is used.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                         std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

// System errors name their category and code, like "generic 2", rather than the one type they all share.
std::string exceptionTypeOf(const std::exception& error) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        return std::string(system->code().category().name()) + " " + std::to_string(system->code().value());
    }
    // `typeid` on a reference to a polymorphic type yields the dynamic type, so the thrown class
    // is named and not `std::exception`.
    return demangled(typeid(error).name());
}

// Must stay out of line and be called directly by `trackError`: the loop skips exactly two frames,
// and inlining or an extra helper in between would shift which ones are lost.
[[gnu::noinline]] std::string callStackWithoutOwnFrame() {
    void* frames[128];
    int count = backtrace(frames, 128);
    // `backtrace_symbols` returns a single allocation holding the array and its strings, so only
    // the array is freed. If it returns null, the stack is left empty.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), std::free);
    std::string stack;
    // The first two frames are this helper and `Telemetry::trackError`.
    for (int i = 2; symbols && i < count; ++i) {
        if (!stack.empty()) {
            stack.push_back('\n');
        }
        stack += symbols.get()[i];
    }
    return stack;
}

bool isMainThread() {
    // On Linux the first thread of a process has a thread id equal to the process id.
    return gettid() == getpid();
}

// The body together with exactly the envelopes it encodes, so that `flush` puts back only those
// and an unencodable one is not tried again.
struct EncodedBatch {
    std::string body;
    std::vector<TelemetryEnvelope> envelopes;
};

// An envelope that cannot be encoded must not hold back the ones behind it, so it alone is dropped.
EncodedBatch encodeSendable(const std::vector<TelemetryEnvelope>& envelopes, const TelemetryLog& log) {
    // The whole batch is encoded in one go first; only when that fails is each envelope tried
    // alone to find the ones to leave out.
    try {
        return {encodeTelemetryEnvelopes(envelopes), envelopes};
    } catch (const TelemetryError&) {
        std::vector<TelemetryEnvelope> sendable;
        for (const auto& envelope : envelopes) {
            try {
                static_cast<void>(encodeTelemetryEnvelopes({envelope}));
                sendable.push_back(envelope);
            } catch (const TelemetryError& error) {
                log.error(std::string("Encoding a telemetry item failed: ") + error.what());
            }
        }
        return {encodeTelemetryEnvelopes(sendable), sendable};
    }
}

std::mutex sharedLock;
std::shared_ptr<Telemetry> sharedInstance;

} // namespace

Telemetry::Telemetry(Options options)
    : connection_(std::move(options.connection)), uploader_(std::move(options.uploader)),
      isAllowed_(std::move(options.isAllowed)), storeFile_(std::move(options.storeFile)),
      now_(std::move(options.now)), log_(std::move(options.log)), tags_(std::move(options.standardTags)) {
    // Each client draws its own session id, which replaces one given among the standard tags. The
    // same text goes into the globals, so tag and property agree.
    tags_["ai.session.id"] = uuidText(randomUuid(), UuidCase::upper);
    globals_ = {{"Platform", "Linux"}, {"SessionId", tags_["ai.session.id"]}};
}

Telemetry::~Telemetry() = default;

std::shared_ptr<Telemetry> Telemetry::shared() {
    // The lock is held while the placeholder is made, so two first callers get the same one.
    // `std::mutex` is not recursive, so nothing that `make` calls may come back here.
    std::scoped_lock guard(sharedLock);
    if (!sharedInstance) {
        sharedInstance = make(Secrets{}, nullptr, {}, std::nullopt);
    }
    return sharedInstance;
}

void Telemetry::setShared(std::shared_ptr<Telemetry> telemetry) {
    std::scoped_lock guard(sharedLock);
    sharedInstance = std::move(telemetry);
}

std::shared_ptr<Telemetry> Telemetry::make(const Secrets& secrets, std::shared_ptr<Preferences> preferences,
                                           const AppVersionInfo& app,
                                           const std::optional<std::filesystem::path>& dataFolder) {
    Options options;
    if (auto connectionString = secrets.value("ApplicationInsightsConnectionString")) {
        // A connection string that does not parse leaves the connection empty, which makes the
        // client inert just as a missing one does.
        options.connection = TelemetryConnection::parse(*connectionString);
    }
    options.uploader = std::make_shared<CurlTelemetryUploader>();
    options.standardTags = standardTelemetryTags(app, currentSystemFacts());
    if (options.connection && preferences) {
        // The callback shares ownership of the preferences, so they live at least as long as the
        // client that asks them.
        options.isAllowed = [preferences] {
            return preferences->boolValue("settings.shareUsageData").value_or(true);
        };
    }
    if (options.connection && dataFolder) {
        options.storeFile = telemetryFolder(*dataFolder) / "pending.json";
    }
    return std::make_shared<Telemetry>(std::move(options));
}

void Telemetry::start() {
    if (!connection_) {
        return;
    }
    // Reloading comes before the thread starts, so the loop's first flush already finds the kept
    // items.
    reloadKept();
    timer_ = std::jthread([this](std::stop_token stop) { flushLoop(stop); });
}

void Telemetry::reloadKept() {
    if (!storeFile_) {
        return;
    }
    std::ifstream file(*storeFile_, std::ios::binary);
    if (!file) {
        return;
    }
    // Once sharing is off, items kept by an earlier launch are deleted without being read.
    if (!isAllowed_()) {
        file.close();
        removeStoreFile();
        return;
    }
    // One byte past the cap tells a file that is too large, whatever size it claims.
    std::string contents(maximumStoreBytes + 1, '\0');
    file.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    contents.resize(static_cast<std::size_t>(file.gcount()));
    file.close();
    if (contents.size() > maximumStoreBytes) {
        const auto movedTo = setAsideFile(*storeFile_);
        // Takes away whatever the move left under the store's name, so that the next launch does
        // not meet the same file again.
        removeStoreFile();
        log_.error("Reading the kept telemetry failed: " + storeFile_->string() + " is larger than " +
                   std::to_string(maximumStoreBytes >> 20U) + " MiB" +
                   (movedTo ? "; it was moved to " + movedTo->string() : std::string()));
        return;
    }
    // Removed before decoding, so a file that cannot be decoded is reported once and not at every
    // launch. From here on the items exist only in memory until `persistPending` writes them
    // again.
    removeStoreFile();
    std::vector<TelemetryEnvelope> kept;
    try {
        kept = decodeTelemetryEnvelopes(contents);
    } catch (const TelemetryError& error) {
        log_.error("Reading the kept telemetry failed: " + storeFile_->string() + ": " + error.what());
        return;
    }
    std::scoped_lock guard(lock_);
    // Kept items are older than those already tracked, so they go in front. With 480 kept and 30
    // queued, the ten oldest are then dropped to get back to 500.
    queue_.insert(queue_.begin(), kept.begin(), kept.end());
    while (queue_.size() > capacity) {
        queue_.pop_front();
    }
}

void Telemetry::flushLoop(std::stop_token stop) {
    flush(stop);
    while (!stop.stop_requested()) {
        {
            std::unique_lock guard(wakeLock_);
            // Returns on a request, on a stop or after the period. The flag also catches a request
            // made while `flush` was running, when nobody was waiting to be notified. The lock is
            // released before the next flush, so `requestFlush` does not wait for an upload.
            wake_.wait_for(guard, stop, flushPeriod, [this] { return flushRequested_; });
            flushRequested_ = false;
        }
        if (stop.stop_requested()) {
            return;
        }
        flush(stop);
    }
}

void Telemetry::requestFlush() {
    {
        // Setting the flag under the lock keeps the loop from missing it between testing the
        // condition and falling asleep.
        std::scoped_lock guard(wakeLock_);
        flushRequested_ = true;
    }
    wake_.notify_all();
}

void Telemetry::track(const TelemetryEnvelope::Kind& kind, const TelemetryProperties& properties) {
    if (!connection_) {
        return;
    }
    // A copy, because unusable measurements are erased from it and the caller's item is const.
    auto item = kind;
    if (auto* event = std::get_if<TelemetryEnvelope::EventKind>(&item)) {
        std::erase_if(event->measurements, [this](const auto& measurement) {
            if (std::isfinite(measurement.second)) {
                return false;
            }
            log_.error("Recording telemetry failed: the measurement \"" + measurement.first +
                       "\" is not a finite number");
            return true;
        });
    } else if (auto* metric = std::get_if<TelemetryEnvelope::MetricKind>(&item);
               metric != nullptr && !std::isfinite(metric->value)) {
        log_.error("Recording telemetry failed: the metric \"" + metric->name + "\" is not a finite number");
        return;
    }

    // Asked before taking `lock_`, so the supplied callback never runs while the lock is held.
    bool allowed = isAllowed_();
    TelemetryTags tags;
    TelemetryProperties merged;
    {
        std::scoped_lock guard(lock_);
        // Switching sharing off also clears what was queued before, at the next item tracked.
        if (!allowed) {
            queue_.clear();
            return;
        }
        tags = tags_;
        merged = globals_;
    }
    for (const auto& [key, value] : properties) {
        // The item's own value wins over a global one with the same key.
        merged.insert_or_assign(key, value);
    }
    auto envelope = buildTelemetryEnvelope(item, connection_->instrumentationKey, now_(), tags, merged);
    bool shouldFlush = false;
    {
        std::scoped_lock guard(lock_);
        queue_.push_back(std::move(envelope));
        while (queue_.size() > capacity) {
            queue_.pop_front();
        }
        // Stays true for each further item until a flush shortens the queue; repeated requests
        // merge into the one flag.
        shouldFlush = queue_.size() >= batchSize;
    }
    if (shouldFlush) {
        requestFlush();
    }
}

void Telemetry::trackError(const std::exception& error, std::string_view context,
                           TelemetryProperties properties) {
    if (!connection_) {
        return;
    }
    // The cast goes sideways from `std::exception`, so it finds `QuietError` as another base of
    // the thrown object.
    if (const auto* quiet = dynamic_cast<const QuietError*>(&error); quiet != nullptr && quiet->isQuiet()) {
        return;
    }
    auto type = exceptionTypeOf(error);
    auto stack = callStackWithoutOwnFrame();
    // These three keys overwrite the same keys passed by the caller. Thread and stack are taken
    // here because they describe the calling thread, not the one that uploads.
    properties.insert_or_assign("Context", std::string(context));
    properties.insert_or_assign("ExceptionType", type);
    properties.insert_or_assign("OnUIThread", isMainThread() ? "True" : "False");
    TelemetryEnvelope::ExceptionDetails details{
        1, 0, type, std::string(context) + ": " + error.what(), false, std::move(stack), std::nullopt};
    track(TelemetryEnvelope::ExceptionKind{std::move(details), TelemetryEnvelope::Severity::error},
          properties);
}

void Telemetry::trackPageView(std::string_view page, Preferences& preferences) {
    if (!connection_) {
        return;
    }
    // Tracked before `CurrentPage` changes, so the page view itself still carries the page the
    // user came from, and items after it carry the new one.
    track(TelemetryEnvelope::EventKind{"PageViewed: " + std::string(page), {}});
    {
        std::scoped_lock guard(lock_);
        globals_.insert_or_assign("CurrentPage", std::string(page));
    }
    preferences.setValue("telemetry.lastPage", std::string(page));
}

void Telemetry::setUser(std::string_view userId, const TelemetryProperties& properties) {
    auto redacted = redactTelemetryProperties(properties);
    std::scoped_lock guard(lock_);
    tags_.insert_or_assign("ai.user.id", std::string(userId));
    tags_.insert_or_assign("ai.user.authUserId", std::string(userId));
    // Sensitive globals of the previous user are erased first; otherwise any key the new
    // properties lack would stay attached to the new user's items. Other globals remain unless
    // overwritten.
    std::erase_if(globals_, [](const auto& global) { return isSensitiveTelemetryKey(global.first); });
    for (auto& [key, value] : redacted) {
        globals_.insert_or_assign(key, std::move(value));
    }
}

void Telemetry::flush(std::stop_token stop) {
    if (!connection_) {
        return;
    }
    {
        std::scoped_lock guard(lock_);
        // Testing and setting the flag under one lock lets only one of several concurrent callers
        // go on.
        if (isFlushing_) {
            return;
        }
        isFlushing_ = true;
    }
    // Clears the flag on every way out, exceptions included. Its destructor takes `lock_`, so no
    // return below may happen while that lock is held; the guards in the loop therefore sit in
    // blocks of their own.
    struct FlushingReset {
        Telemetry& telemetry;
        ~FlushingReset() {
            std::scoped_lock guard(telemetry.lock_);
            telemetry.isFlushing_ = false;
        }
    } reset{*this};

    // Permission is asked again before each batch, so withdrawing it ends the flush after the
    // current one.
    while (isAllowed_()) {
        std::vector<TelemetryEnvelope> batch;
        {
            std::scoped_lock guard(lock_);
            auto count = std::min(queue_.size(), batchSize);
            batch.assign(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
        }
        if (batch.empty()) {
            return;
        }
        auto encoded = encodeSendable(batch, log_);
        {
            std::scoped_lock guard(lock_);
            // The queue may have been cleared while the batch was encoded without the lock, so the
            // count is limited to what is there; erasing past the end would be undefined
            // behaviour.
            queue_.erase(queue_.begin(),
                         queue_.begin() + static_cast<std::ptrdiff_t>(std::min(batch.size(), queue_.size())));
        }
        // All of this batch was unencodable and is already out of the queue, so the loop moves on
        // to the next one.
        if (encoded.envelopes.empty()) {
            continue;
        }
        int status = 0;
        try {
            status = uploader_->upload(encoded.body, connection_->uploadURL(), stop);
        } catch (const std::exception&) {
            // Returning instead of trying again leaves the next attempt to a later flush, so an
            // unreachable service is not called in a tight loop.
            putBack(encoded.envelopes);
            return;
        }
        if (std::ranges::find(transientStatuses, status) != std::end(transientStatuses)) {
            putBack(encoded.envelopes);
            log_.standard("Telemetry deferred: the service answered " + std::to_string(status));
            return;
        }
        // A refusal would likely repeat for the same body, so the batch is not put back and the
        // loop goes on with the next one.
        if (status < 200 || status > 299) {
            log_.error("Telemetry refused: the service answered " + std::to_string(status));
        }
    }
}

void Telemetry::stop() {
    // The test makes a call without `start`, or a second call, do nothing. The stop request wakes
    // the waiting loop and reaches a running upload through its token; the join then ensures that
    // a returned batch is back in the queue. Not to be called from the loop's own thread, which
    // cannot join itself.
    if (timer_.joinable()) {
        timer_.request_stop();
        timer_.join();
    }
}

void Telemetry::putBack(const std::vector<TelemetryEnvelope>& batch) {
    std::scoped_lock guard(lock_);
    // The batch is older than anything tracked during the upload, so it returns to the front. Here
    // the newest items give way, unlike in `track`: 50 put back before 480 make 530, and the last
    // 30 go.
    queue_.insert(queue_.begin(), batch.begin(), batch.end());
    while (queue_.size() > capacity) {
        queue_.pop_back();
    }
}

void Telemetry::discardPending() {
    {
        std::scoped_lock guard(lock_);
        queue_.clear();
    }
    removeStoreFile();
}

void Telemetry::persistPending() {
    if (!storeFile_) {
        return;
    }
    std::vector<TelemetryEnvelope> pending;
    {
        std::scoped_lock guard(lock_);
        pending.assign(queue_.begin(), queue_.end());
    }
    // An older file is removed too, so the next launch does not reload items that are no longer
    // pending.
    if (pending.empty() || !isAllowed_()) {
        removeStoreFile();
        return;
    }
    try {
        std::error_code error;
        createPrivateFolder(storeFile_->parent_path(), error);
        // The error code is turned into an exception so that the handler below logs folder and
        // write failures alike.
        if (error) {
            throw std::filesystem::filesystem_error("creating the folder failed", storeFile_->parent_path(),
                                                    error);
        }
        auto body = encodeSendable(pending, log_).body;
        // Whatever is too large to be read back is not written: the oldest items give way first.
        while (body.size() > maximumStoreBytes && !pending.empty()) {
            // Drops a quarter per round, 125 of 500 and then 93 of 375, to keep the number of
            // encodings low. Below four items a quarter rounds to zero, so at least one goes and
            // the loop always advances.
            pending.erase(pending.begin(),
                          pending.begin() +
                              static_cast<std::ptrdiff_t>(std::max<std::size_t>(1, pending.size() / 4)));
            body = encodeSendable(pending, log_).body;
        }
        writePrivateFileAtomically(*storeFile_, body);
    } catch (const std::exception& error) {
        log_.error(std::string("Keeping the telemetry for later failed: ") + error.what());
    }
}

std::vector<TelemetryEnvelope> Telemetry::queuedEnvelopes() const {
    std::scoped_lock guard(lock_);
    return {queue_.begin(), queue_.end()};
}

void Telemetry::removeStoreFile() const {
    if (storeFile_) {
        std::error_code ignored;
        // The overload with an error code does not throw for a failed removal, and a file that is
        // already absent is no error.
        std::filesystem::remove(*storeFile_, ignored);
    }
}

} // namespace keystrel
