/*
 * Sends log messages to a sink function, by default one that prints to stderr and marks errors in
 * the prefix.
 */
#include "telemetry/TelemetryLog.h"

#include <cstdio>

namespace keystrel {

TelemetryLog::TelemetryLog()
    : sink_([](Level level, const std::string& message) {
          std::fprintf(stderr, "keystrel.telemetry%s: %s\n", level == Level::error ? " error" : "",
                       message.c_str());
      }) {}

TelemetryLog::TelemetryLog(Sink sink) : sink_(std::move(sink)) {}

} // namespace keystrel
