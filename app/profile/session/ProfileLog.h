#pragma once

#include "telemetry/Telemetry.h"

#include <QLoggingCategory>
#include <exception>

Q_DECLARE_LOGGING_CATEGORY(achievementsLog)
Q_DECLARE_LOGGING_CATEGORY(customizationLog)
Q_DECLARE_LOGGING_CATEGORY(pictureLog)

namespace keystrel {

// Logs "<context>: <error>" at error level in `category` and reports the error to telemetry with the
// context, which leaves out cancellations and lost connections by itself.
void reportProfileFailure(const QLoggingCategory& category, Telemetry* telemetry, const char* context,
                          const std::exception_ptr& error);

} // namespace keystrel
