/*
 * Defines the log categories and routes failures: one callback logs a sentence, the other passes
 * context and error to a sink that can be replaced at run time.
 */
#include "KeyboardDiagnostics.h"

#include <mutex>

Q_LOGGING_CATEGORY(keyboardLog, "keyboard")
Q_LOGGING_CATEGORY(soundsLog, "sounds")

namespace keystrel {

namespace {

std::mutex sinkMutex;
FailureSink& currentSink() {
    static FailureSink sink;
    return sink;
}

} // namespace

void setKeyboardFailureSink(FailureSink sink) {
    std::lock_guard lock(sinkMutex);
    currentSink() = std::move(sink);
}

FailureReporting failureReporting(const QLoggingCategory& (*category)()) {
    return {[category](const std::string& sentence) {
                qCCritical(category).noquote() << QString::fromStdString(sentence);
            },
            [](const std::string& context, const std::string& error) {
                // The lock is held during the call, so the sink must not set a new sink or report
                // a failure here itself: the mutex is not recursive.
                std::lock_guard lock(sinkMutex);
                if (currentSink()) {
                    currentSink()(context, error);
                }
            }};
}

} // namespace keystrel
