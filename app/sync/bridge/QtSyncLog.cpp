#include "QtSyncLog.h"

#include "app/sync/status/SyncLogCategory.h"
#include "telemetry/Telemetry.h"

namespace keystrel {

SyncLog qtSyncLog() {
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
            [](const std::exception& error, std::string_view context) {
                Telemetry::shared()->trackError(error, context);
            }};
}

} // namespace keystrel
