#pragma once

#include "core/Preferences.h"
#include "telemetry/Telemetry.h"
#include "telemetry/TelemetryEnvelope.h"
#include "telemetry/TelemetryLog.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// Makes crashes of the previous launch visible in telemetry. Fatal signals write their number into a marker
// file that the next launch reports as "AppCrashed". The translator of crash and hang diagnostics into
// exception items is kept for diagnostic sources; Linux has none to feed it yet.
class CrashReporter {
public:
    struct Item {
        TelemetryEnvelope::ExceptionDetails details;
        TelemetryEnvelope::Severity severity = TelemetryEnvelope::Severity::critical;
        TelemetryProperties properties;
        bool operator==(const Item&) const = default;
    };

    // The marker is "crashed" in `telemetryFolder(dataFolder)`. The preferences hold the last page shown.
    CrashReporter(std::shared_ptr<Telemetry> telemetry, std::filesystem::path markerFile,
                  std::shared_ptr<Preferences> preferences, TelemetryLog log = {});

    // Reports and deletes the marker left by the previous run; must come before `arm`, which empties it. Only
    // its first byte is read, however large it is.
    void reportPreviousCrash();
    // Opens the marker and installs the signal handlers on an alternate signal stack.
    void arm();

    [[nodiscard]] static std::vector<Item> items(std::string_view payloadJSON);
    [[nodiscard]] static Item crashItem(const nlohmann::json& diagnostic);
    [[nodiscard]] static Item hangItem(const nlohmann::json& diagnostic);
    [[nodiscard]] static TelemetryProperties commonProperties(const nlohmann::json& diagnostic,
                                                              const nlohmann::json& metadata);
    [[nodiscard]] static std::vector<TelemetryEnvelope::StackFrame>
    parsedStack(const nlohmann::json& diagnostic);

private:
    std::shared_ptr<Telemetry> telemetry_;
    std::filesystem::path markerFile_;
    std::shared_ptr<Preferences> preferences_;
    TelemetryLog log_;
};

// "SIGSEGV" for the fatal signals of this system, "signal 7" for any other number.
[[nodiscard]] std::string signalName(int signal);
// "EXC_BAD_ACCESS" for the exception types of crash diagnostics, "exception 7" for any other number.
[[nodiscard]] std::string exceptionTypeName(int exceptionType);

} // namespace keystrel
