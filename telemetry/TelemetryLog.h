#pragma once

#include <functional>
#include <string>

namespace keystrel {

// The "telemetry" category of the application's log. Tests pass a sink to read what was logged.
class TelemetryLog {
public:
    enum class Level { standard, error };
    using Sink = std::function<void(Level, const std::string&)>;

    TelemetryLog();
    explicit TelemetryLog(Sink sink);

    void standard(const std::string& message) const { sink_(Level::standard, message); }
    void error(const std::string& message) const { sink_(Level::error, message); }

private:
    Sink sink_;
};

} // namespace keystrel
