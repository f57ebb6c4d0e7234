#pragma once

#include "app/keyboard/model/FailureReporting.h"

#include <QLoggingCategory>
#include <functional>
#include <string>

Q_DECLARE_LOGGING_CATEGORY(keyboardLog)
Q_DECLARE_LOGGING_CATEGORY(soundsLog)

namespace keystrel {

// Where failures worth counting go; the application connects telemetry here at start-up, before any
// layout or sound is loaded.
using FailureSink = std::function<void(const std::string& context, const std::string& error)>;
void setKeyboardFailureSink(FailureSink sink);

// Logs at error level in the given category and hands the failure to the sink.
[[nodiscard]] FailureReporting failureReporting(const QLoggingCategory& (*category)());

} // namespace keystrel
