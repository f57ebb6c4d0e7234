#include "ProfileLog.h"

#include "app/support/WorkResult.h"

Q_LOGGING_CATEGORY(achievementsLog, "achievements")
Q_LOGGING_CATEGORY(customizationLog, "customization")
Q_LOGGING_CATEGORY(pictureLog, "picture")

namespace keystrel {

void reportProfileFailure(const QLoggingCategory& category, Telemetry* telemetry, const char* context,
                          const std::exception_ptr& error) {
    const QString description = QString::fromStdString(describeFailure(error));
    qCCritical(category).noquote() << QStringLiteral("%1: %2").arg(QString::fromUtf8(context), description);
    if (telemetry == nullptr) {
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        telemetry->trackError(failure, context);
    } catch (...) {
        telemetry->trackError(std::runtime_error(description.toStdString()), context);
    }
}

} // namespace keystrel
