/*
 * Registers a creatable QML type, not a singleton, so each test declares its own status, and
 * counts sync requests instead of running them.
 */
#include "SyncFixtures.h"

#include <QCoreApplication>
#include <QtQml/qqml.h>

namespace keystrel {

SyncStatusStandIn::SyncStatusStandIn(QObject* parent) : SyncStatus(true, QString(), nullptr, parent) {}

void SyncStatusStandIn::syncNow() {
    // Counted before the signal, so handlers read the new number.
    ++syncNowCalls_;
    emit shownChanged();
}

} // namespace keystrel

namespace {

void registerSyncFixtures() {
    qmlRegisterType<keystrel::SyncStatusStandIn>("Keystrel.SyncFixtures", 1, 0, "SyncStatusStandIn");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSyncFixtures)
