#pragma once

#include "app/support/SyncPass.h"
#include "data/db/Date.h"
#include "data/records/SyncQueueItem.h"
#include "sync/SyncHealth.h"
#include "sync/SyncState.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace keystrel {

class AppDatabase;

// Whether local changes reach the service: sync switched on, the account on the service, the network, the
// running sync jobs, the last sync and the changes waiting, folded into one display state. It runs the jobs
// the shell hands it, counting them, recounts the waiting changes, watches the network and syncs by itself
// when the network comes back after more than two minutes without a sync, or, while the service cannot be
// reached, after a growing wait. It never sees a synchroniser,
// only the outcome of each pass, which keeps the state failed until every direction that failed has run
// clean again. Confined to the main thread.
class SyncStatus : public QObject, public SyncStatusing {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the one sync status.")

    Q_PROPERTY(bool isEnabled READ isEnabled CONSTANT)
    Q_PROPERTY(bool isOnServer READ isOnServer WRITE setIsOnServer NOTIFY isOnServerChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY isOnlineChanged)
    Q_PROPERTY(int runningJobs READ runningJobs NOTIFY runningJobsChanged)
    Q_PROPERTY(QDateTime lastSynced READ lastSyncedTime NOTIFY lastSyncedChanged)
    // "Last synced" as the details show it: a relative date in words, in the interface language; "Not yet"
    // before the first clean sync. It follows the clock while the status is watched.
    Q_PROPERTY(QString lastSyncedText READ lastSyncedText NOTIFY lastSyncedTextChanged)
    // The counts are JavaScript's numbers for the views, exact far beyond any count of changes.
    Q_PROPERTY(double pending READ pending NOTIFY pendingChanged)
    Q_PROPERTY(double kept READ kept NOTIFY pendingChanged)
    Q_PROPERTY(double refused READ refused NOTIFY pendingChanged)
    Q_PROPERTY(QString serverName READ serverName CONSTANT)
    Q_PROPERTY(bool hasFailures READ hasFailures NOTIFY hasFailuresChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool canSyncNow READ canSyncNow NOTIFY stateChanged)
    Q_PROPERTY(QDateTime nextRetry READ nextRetryTime NOTIFY nextRetryChanged)
    Q_PROPERTY(QString nextRetryText READ nextRetryText NOTIFY nextRetryChanged)
    Q_PROPERTY(bool isUnreachable READ isUnreachable NOTIFY stateChanged)
    Q_PROPERTY(bool isKeyringLocked READ isKeyringLocked WRITE setKeyringLocked NOTIFY stateChanged)
    // A view shows the state's sentence or the details: the wait before the next try and "Last synced"
    // then follow the clock, second by second. Nothing ticks while nobody watches.
    Q_PROPERTY(bool isWatched READ isWatched WRITE setWatched NOTIFY isWatchedChanged)

public:
    enum class State {
        Off,
        Syncing,
        KeyringLocked,
        Unreachable,
        NotOnServer,
        Offline,
        Failed,
        Synced,
        Waiting
    };
    Q_ENUM(State)

    struct Services {
        Clock now = systemNow;
        // Records a usage event ("SyncStarted", "SyncCompleted"); the shared telemetry client by default.
        std::function<void(std::string_view)> track;
        // Logs a failure and reports it; the "sync" category and the shared telemetry client by default.
        std::function<void(std::string_view context, const std::exception& error)> failed;
        // The wait before the next try after that many in a row that could not reach the service.
        std::function<std::chrono::milliseconds(int attempt)> retryDelay;
    };

    // Counts the waiting changes once; without a database nothing is ever counted.
    SyncStatus(bool isEnabled, QString serverName, std::shared_ptr<AppDatabase> database,
               QObject* parent = nullptr);
    SyncStatus(bool isEnabled, QString serverName, std::shared_ptr<AppDatabase> database, Services services,
               QObject* parent = nullptr);

    [[nodiscard]] bool isEnabled() const noexcept { return isEnabled_; }
    [[nodiscard]] bool isOnServer() const noexcept { return isOnServer_; }
    void setIsOnServer(bool isOnServer);
    [[nodiscard]] bool isOnline() const noexcept { return isOnline_; }
    [[nodiscard]] int runningJobs() const noexcept { return runningJobs_; }
    [[nodiscard]] std::optional<Date> lastSynced() const noexcept { return lastSynced_; }
    [[nodiscard]] QDateTime lastSyncedTime() const;
    [[nodiscard]] qint64 pending() const noexcept { return pending_; }
    // Changes this copy can never send (no signing key, no reward markers): they stay on this computer and
    // are not counted as waiting.
    [[nodiscard]] qint64 kept() const noexcept { return kept_; }
    // Races that the service refused; they stay on this computer.
    [[nodiscard]] qint64 refused() const noexcept { return refused_; }
    // The kinds of change that this copy cannot send; recounts.
    void setUnsendable(std::set<SyncItemType> kinds);
    [[nodiscard]] QString serverName() const { return serverName_; }
    [[nodiscard]] bool hasFailures() const noexcept { return !failures_.empty(); }
    [[nodiscard]] SyncState syncState() const;
    [[nodiscard]] State state() const;

    // Starts the job and counts it until it calls back; nothing while sync is off. The first of
    // overlapping jobs sends "SyncStarted", the last "SyncCompleted", the recount and, when no direction
    // stays failed, the new last sync.
    void run(SyncJob job) override;
    void countPending() override;

    // A synchroniser's pass ended with this outcome of each direction it ran.
    void recordPass(SyncKind kind, const SyncHealth& health);

    // Sets the network state and applies the rule that syncs when it comes back.
    void setIsOnline(bool isOnline);
    // Watches the network once; later calls do nothing. Only a network known to be disconnected is
    // offline: no monitor, or one that cannot tell, means online.
    void startMonitoring();

    // The action that syncs everything; "Sync Now", the network rule and the retries call it.
    void setSyncNow(std::function<void()> syncNow) { syncNow_ = std::move(syncNow); }
    Q_INVOKABLE void syncNow();
    // Whether "Sync Now" can do anything: sync is on, nothing runs, and there is a service to try.
    [[nodiscard]] bool canSyncNow() const;

    // With retries on (a copy that has a service), a sync that could not reach the service, or that
    // left the account off it, is tried again by itself after a growing wait; a clean sync or a change of
    // network starts the waits again from the shortest.
    void setRetries(bool retries);
    // A sync job met a service that could not be reached or answered "not now" (offline, time-out, 408,
    // 429, 5xx).
    void noteUnreachable();
    [[nodiscard]] bool isUnreachable() const noexcept { return isUnreachable_; }
    [[nodiscard]] std::optional<Date> nextRetry() const noexcept { return nextRetry_; }
    [[nodiscard]] QDateTime nextRetryTime() const;
    // "1 min", "30 s": the wait until the next try, as the status sentence says it.
    [[nodiscard]] QString nextRetryText() const;
    // Called whenever the sync jobs end without meeting a service that could not be reached (nor a locked
    // keyring), as after the first sync that gets through once the service is back.
    void setOnReached(std::function<void()> onReached) { onReached_ = std::move(onReached); }

    // Whether the keyring that holds the account's sign-in was found locked (or not there) by the last call
    // that read it. No try is planned for it: each read of a locked keyring may ask the user to unlock it,
    // so the shell syncs again when the keyring changes.
    [[nodiscard]] bool isKeyringLocked() const noexcept { return isKeyringLocked_; }
    void setKeyringLocked(bool isKeyringLocked);

    [[nodiscard]] bool isWatched() const noexcept { return isWatched_; }
    void setWatched(bool isWatched);

    [[nodiscard]] QString lastSyncedText() const;

signals:
    void isOnServerChanged();
    void isOnlineChanged();
    void runningJobsChanged();
    void lastSyncedChanged();
    void pendingChanged();
    void hasFailuresChanged();
    void stateChanged();
    void nextRetryChanged();
    void lastSyncedTextChanged();
    void isWatchedChanged();

private:
    enum class Direction { pull, push };

    // Runs `change` and tells the views when it moved the display state.
    template <class Change> void changing(Change&& change);
    void jobEnded();
    // After the last job ended: a try later, or none when nothing is left to try.
    void planRetry();
    void scheduleRetry();
    void cancelRetry();
    void setUnreachable(bool isUnreachable);
    void noteDirection(SyncKind kind, Direction direction, SyncHealth::Outcome outcome);
    // Ticks while watched and there is a wait or a last sync to tell; stopped otherwise.
    void updateClock();
    void tick();

    const bool isEnabled_;
    const QString serverName_;
    std::shared_ptr<AppDatabase> database_;
    Services services_;
    bool isOnServer_ = false;
    bool isOnline_ = true;
    int runningJobs_ = 0;
    std::optional<Date> lastSynced_;
    qint64 pending_ = 0;
    qint64 kept_ = 0;
    qint64 refused_ = 0;
    std::set<SyncItemType> unsendable_;
    std::set<std::pair<SyncKind, Direction>> failures_;
    std::function<void()> syncNow_;
    std::function<void()> onReached_;
    bool monitoring_ = false;
    bool retries_ = false;
    bool isUnreachable_ = false;
    bool unreachableNoted_ = false;
    int retryAttempt_ = 0;
    std::optional<Date> nextRetry_;
    QTimer* retryTimer_ = nullptr;
    bool isKeyringLocked_ = false;
    bool isWatched_ = false;
    QTimer* clock_ = nullptr;
    // The "Last synced" text the views were last told.
    QString toldLastSynced_;
};

} // namespace keystrel
