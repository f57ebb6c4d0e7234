#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace keystrel {

// The "sync" category of the application's log, and the telemetry report that goes with each failure. The
// synchronisers write to it from their workers: the sink and the reporter must be safe to call from any
// thread. Tests pass both to read what was logged and reported.
class SyncLog {
public:
    // `warning` marks input that was skipped and that no retry can mend; only `error` is a failure.
    enum class Level { info, warning, error };
    using Sink = std::function<void(Level, const std::string&)>;
    using Reporter = std::function<void(const std::exception& error, std::string_view context)>;

    // Writes to standard error and reports to the shared telemetry client.
    SyncLog();
    SyncLog(Sink sink, Reporter reporter);

    void info(const std::string& message) const { sink_(Level::info, message); }
    void warning(const std::string& message) const { sink_(Level::warning, message); }
    // An error line without a report, for a failure that carries no error of its own.
    void error(const std::string& message) const { sink_(Level::error, message); }

    // Logs "<context>: <error>" at error level and reports the error with `context`.
    void failure(std::string_view context, const std::exception& error) const;
    // Logs `sentence` (which names the error itself) at error level and reports the error with `context`.
    void failure(const std::string& sentence, std::string_view context, const std::exception& error) const;

private:
    Sink sink_;
    Reporter reporter_;
};

} // namespace keystrel
