/*
 * Turns a caught exception into one critical log line and, where telemetry is given, one recorded
 * error. The overload without a context passes its sentence on as both the logged text and the
 * context.
 */
#include "FailureReport.h"

#include "app/support/TextConversion.h"
#include "app/support/WorkResult.h"
#include "core/Cancelled.h"
#include "telemetry/Telemetry.h"

#include <QLoggingCategory>
#include <stdexcept>

namespace keystrel {

void reportFailure(const QLoggingCategory& category, Telemetry* telemetry, std::string_view sentence,
                   const std::exception_ptr& error) {
    reportFailure(category, telemetry, qText(sentence), sentence, error);
}

void reportFailure(const QLoggingCategory& category, Telemetry* telemetry, const QString& sentence,
                   std::string_view context, const std::exception_ptr& error) {
    if (!error || isCancellation(error)) {
        return;
    }
    const std::string description = describeFailure(error);
    qCCritical(category).noquote() << sentence + QStringLiteral(": ") + qText(description);
    if (telemetry == nullptr) {
        return;
    }
    try {
        // Rethrowing gives access to the object inside the pointer. What is no std::exception goes
        // to telemetry as a runtime_error holding the description.
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        telemetry->trackError(failure, context);
    } catch (...) {
        telemetry->trackError(std::runtime_error(description), context);
    }
}

} // namespace keystrel
