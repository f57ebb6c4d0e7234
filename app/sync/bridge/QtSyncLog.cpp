/*
 * Builds the two callbacks through which the synchronisers report: one writes messages to the
 * "sync" category at their level, the other passes errors to telemetry. A temporary APIError also
 * travels on to the main thread, where the SyncStatus is told of it.
 */
#include "QtSyncLog.h"

#include "api/APIError.h"
#include "app/sync/status/SyncLogCategory.h"
#include "app/sync/status/SyncStatus.h"
#include "telemetry/Telemetry.h"

#include <QCoreApplication>
#include <QPointer>

namespace keystrel {

SyncLog qtSyncLog(SyncStatus* status) {
    return {[](SyncLog::Level level, const std::string& message) {
                const QString text = QString::fromStdString(message);
                switch (level) {
                case SyncLog::Level::info:
                    qCInfo(syncLog).noquote() << text;
                    break;
                case SyncLog::Level::warning:
                    qCWarning(syncLog).noquote() << text;
                    break;
                case SyncLog::Level::error:
                    qCCritical(syncLog).noquote() << text;
                    break;
                }
            },
            [status = QPointer<SyncStatus>(status)](const std::exception& error, std::string_view context) {
                Telemetry::shared()->trackError(error, context);
                const auto* failure = dynamic_cast<const APIError*>(&error);
                // The cast gives null for an exception that is not an APIError; such an error ends
                // here, reported to telemetry alone.
                if (status.isNull() || failure == nullptr || !failure->isTemporary()) {
                    return;
                }
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [status] {
                        // The status may be destroyed between posting and running, so the pointer
                        // is tested again here.
                        if (status) {
                            status->noteUnreachable();
                        }
                    },
                    Qt::QueuedConnection);
            }};
}

} // namespace keystrel
