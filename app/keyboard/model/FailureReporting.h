#pragma once

#include <functional>
#include <string>

namespace keystrel {

// The keyboard and sound code writes its own log lines and hands each failure worth counting to a
// sink that the application connects to telemetry.
struct FailureReporting {
    // One finished log sentence at error level.
    std::function<void(const std::string& sentence)> logError;
    // A failure for telemetry: the context sentence and the error's description.
    std::function<void(const std::string& context, const std::string& error)> report;

    void error(const std::string& sentence) const {
        if (logError) {
            logError(sentence);
        }
    }
    void failure(const std::string& context, const std::string& error) const {
        if (report) {
            report(context, error);
        }
    }
};

} // namespace keystrel
