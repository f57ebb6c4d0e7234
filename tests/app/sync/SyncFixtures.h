#pragma once

#include "app/sync/status/SyncStatus.h"

#include <QObject>
#include <QString>

namespace keystrel {

// A sync status whose shown facts a Quick Test sets one by one, which the real one only derives from its
// database, clock and jobs; the views read it as the SyncStatus it is. "Sync Now" is counted, not run.
class SyncStatusStandIn : public SyncStatus {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled MEMBER isEnabled_ NOTIFY shownChanged)
    Q_PROPERTY(keystrel::SyncStatus::State state MEMBER state_ NOTIFY shownChanged)
    Q_PROPERTY(double pending MEMBER pending_ NOTIFY shownChanged)
    Q_PROPERTY(double kept MEMBER kept_ NOTIFY shownChanged)
    Q_PROPERTY(double refused MEMBER refused_ NOTIFY shownChanged)
    Q_PROPERTY(int runningJobs MEMBER runningJobs_ NOTIFY shownChanged)
    Q_PROPERTY(QString serverName MEMBER serverName_ NOTIFY shownChanged)
    Q_PROPERTY(QString lastSyncedText MEMBER lastSyncedText_ NOTIFY shownChanged)
    Q_PROPERTY(QString nextRetryText MEMBER nextRetryText_ NOTIFY shownChanged)
    Q_PROPERTY(bool canSyncNow MEMBER canSyncNow_ NOTIFY shownChanged)
    Q_PROPERTY(int syncNowCalls MEMBER syncNowCalls_ NOTIFY shownChanged)

public:
    explicit SyncStatusStandIn(QObject* parent = nullptr);

    Q_INVOKABLE void syncNow();

signals:
    void shownChanged();

private:
    bool isEnabled_ = true;
    State state_ = State::Synced;
    double pending_ = 0;
    double kept_ = 0;
    double refused_ = 0;
    int runningJobs_ = 0;
    QString serverName_;
    QString lastSyncedText_;
    QString nextRetryText_;
    bool canSyncNow_ = true;
    int syncNowCalls_ = 0;
};

} // namespace keystrel
