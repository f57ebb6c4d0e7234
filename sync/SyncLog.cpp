/*
 * Writes sync messages through a sink and failures through a reporter as well; the default
 * constructor delegates with a sink for standard error and a reporter for the shared telemetry
 * client.
 */
#include "sync/SyncLog.h"

#include "telemetry/Telemetry.h"

#include <cstdio>

namespace keystrel {

namespace {

const char* levelSuffix(SyncLog::Level level) {
    switch (level) {
    case SyncLog::Level::info:
        // Info has no suffix, so its line starts with "keystrel.sync: ", while an error line
        // starts with "keystrel.sync error: ".
        break;
    case SyncLog::Level::warning:
        return " warning";
    case SyncLog::Level::error:
        return " error";
    }
    return "";
}

} // namespace

SyncLog::SyncLog()
    : SyncLog(
          [](Level level, const std::string& message) {
              std::fprintf(stderr, "keystrel.sync%s: %s\n", levelSuffix(level), message.c_str());
          },
          [](const std::exception& error, std::string_view context) {
              Telemetry::shared()->trackError(error, context);
          }) {}

SyncLog::SyncLog(Sink sink, Reporter reporter) : sink_(std::move(sink)), reporter_(std::move(reporter)) {}

void SyncLog::failure(std::string_view context, const std::exception& error) const {
    // Builds the sentence and hands over to the other overload, so both forms log first and then
    // report.
    failure(std::string(context) + ": " + error.what(), context, error);
}

void SyncLog::failure(const std::string& sentence, std::string_view context,
                      const std::exception& error) const {
    sink_(Level::error, sentence);
    reporter_(error, context);
}

} // namespace keystrel
