/*
 * Folds what the sync jobs, the network, the keyring and the change queue report into one display
 * state, and decides when to sync again by itself. Jobs enter through run and leave through
 * jobEnded, which settles the last sync, the unreachable flag, the recount and the next try, in
 * that order. The fields behind the state are changed inside changing, which signals only when the
 * state really moved. Two timers drive the rest: a single-shot one for the next try, and a
 * one-second one that refreshes the relative texts while someone watches.
 */
#include "SyncStatus.h"

#include "RelativeDateText.h"
#include "SyncLogCategory.h"
#include "data/AppDatabase.h"
#include "telemetry/Telemetry.h"

#include <QLocale>
#include <QNetworkInformation>
#include <QPointer>
#include <utility>

namespace keystrel {

namespace {

// Fills in the callbacks left empty, so the rest of the class calls them without testing them
// first.
SyncStatus::Services withDefaults(SyncStatus::Services services) {
    if (!services.track) {
        services.track = [](std::string_view event) {
            Telemetry::shared()->track(TelemetryEnvelope::EventKind{std::string(event), {}});
        };
    }
    if (!services.failed) {
        services.failed = [](std::string_view context, const std::exception& error) {
            qCCritical(syncLog).noquote()
                << QString::fromUtf8(context) << QStringLiteral(": ") << QString::fromUtf8(error.what());
            Telemetry::shared()->trackError(error, context);
        };
    }
    if (!services.retryDelay) {
        services.retryDelay = retryDelay;
    }
    return services;
}

} // namespace

SyncStatus::SyncStatus(bool isEnabled, QString serverName, std::shared_ptr<AppDatabase> database,
                       QObject* parent)
    : SyncStatus(isEnabled, std::move(serverName), std::move(database), Services{}, parent) {}

SyncStatus::SyncStatus(bool isEnabled, QString serverName, std::shared_ptr<AppDatabase> database,
                       Services services, QObject* parent)
    : QObject(parent), isEnabled_(isEnabled), serverName_(std::move(serverName)),
      database_(std::move(database)), services_(withDefaults(std::move(services))),
      retryTimer_(new QTimer(this)), clock_(new QTimer(this)) {
    clock_->setInterval(std::chrono::seconds(1));
    connect(clock_, &QTimer::timeout, this, &SyncStatus::tick);
    retryTimer_->setSingleShot(true);
    connect(retryTimer_, &QTimer::timeout, this, [this] {
        // The wait is cleared before the sync starts, but retryAttempt_ is kept, so another
        // failure takes the next longer step. If jobs are running, no sync is started: the end of
        // the last one plans anew.
        nextRetry_.reset();
        emit nextRetryChanged();
        updateClock();
        if (runningJobs_ == 0 && syncNow_) {
            qCInfo(syncLog) << "Trying the server again.";
            syncNow_();
        }
    });
    countPending();
    // Matches what a view reads at first, so the first tick does not announce an unchanged text.
    toldLastSynced_ = lastSyncedText();
}

template <class Change> void SyncStatus::changing(Change&& change) {
    // The state is computed afresh on both sides rather than stored, so it cannot drift from the
    // fields. Fields that belong together must change in one call, or the views see a state in
    // between.
    const SyncState before = syncState();
    change();
    if (syncState() != before) {
        emit stateChanged();
    }
}

QDateTime SyncStatus::lastSyncedTime() const {
    if (!lastSynced_) {
        // An invalid QDateTime stands for "no sync yet".
        return {};
    }
    return QDateTime::fromMSecsSinceEpoch(lastSynced_->time_since_epoch().count(), Qt::UTC);
}

SyncState SyncStatus::syncState() const {
    // The values are matched by position and several are bool, so two swapped ones would still
    // compile.
    return SyncState::of({isEnabled_, runningJobs_, isOnServer_, isOnline_, hasFailures(), pending_,
                          isUnreachable_, isKeyringLocked_});
}

SyncStatus::State SyncStatus::state() const {
    switch (syncState().kind) {
    case SyncState::Kind::off:
        return State::Off;
    case SyncState::Kind::syncing:
        return State::Syncing;
    case SyncState::Kind::keyringLocked:
        return State::KeyringLocked;
    case SyncState::Kind::unreachable:
        return State::Unreachable;
    case SyncState::Kind::notOnServer:
        return State::NotOnServer;
    case SyncState::Kind::offline:
        return State::Offline;
    case SyncState::Kind::failed:
        return State::Failed;
    // Leaves the switch for the return below, so every path returns a value. Without a default
    // case, compilers that check enum switches can point out a kind not handled here.
    case SyncState::Kind::synced:
        break;
    case SyncState::Kind::waiting:
        return State::Waiting;
    }
    return State::Synced;
}

void SyncStatus::setIsOnServer(bool isOnServer) {
    if (isOnServer == isOnServer_) {
        return;
    }
    changing([&] { isOnServer_ = isOnServer; });
    emit isOnServerChanged();
    // The account that reached the service needs no more tries; one that left it gets its full sync.
    if (isOnServer && runningJobs_ == 0) {
        // This ends the tries only if the service is not also marked unreachable. While jobs run,
        // jobEnded makes the same call later.
        planRetry();
    }
}

void SyncStatus::run(SyncJob job) {
    if (!isEnabled_) {
        return;
    }
    if (runningJobs_ == 0) {
        services_.track("SyncStarted");
    }
    // Counted before the job starts: a job that calls back at once runs jobEnded inside the call
    // below, and the count must go 0, 1, 0.
    changing([&] { ++runningJobs_; });
    emit runningJobsChanged();
    // The job may call back at once, or later from the main thread; either way exactly once.
    QPointer<SyncStatus> self(this);
    // A job that finishes after this object is gone finds an empty pointer and does nothing. One
    // that never called back would keep the count above zero and so hold back further tries.
    job([self] {
        if (self) {
            self->jobEnded();
        }
    });
}

void SyncStatus::jobEnded() {
    changing([&] { --runningJobs_; });
    emit runningJobsChanged();
    // Of three overlapping jobs, the first two to end stop here; the round is settled once, by the
    // last.
    if (runningJobs_ > 0) {
        return;
    }
    services_.track("SyncCompleted");
    // A sync that left a direction failed did not bring everything into step.
    if (!hasFailures()) {
        const Date now = services_.now();
        if (lastSynced_ != now) {
            lastSynced_ = now;
            emit lastSyncedChanged();
            // Remembered together with the signal, so the next tick does not tell the same text
            // again.
            toldLastSynced_ = lastSyncedText();
            emit lastSyncedTextChanged();
            updateClock();
        }
    }
    // Takes the note that noteUnreachable left while jobs ran and resets it for the next round. A
    // round without such a note thereby clears the flag.
    setUnreachable(std::exchange(unreachableNoted_, false));
    countPending();
    // Reads the flag set just above, so it must follow setUnreachable.
    planRetry();
    // Comes last, so that whatever the callback starts finds this round settled.
    if (!isUnreachable_ && !isKeyringLocked_ && onReached_) {
        onReached_();
    }
}

void SyncStatus::setRetries(bool retries) {
    // Switching retries on plans nothing by itself; a later call of planRetry does. Switching them
    // off drops a wait at once.
    retries_ = retries;
    if (!retries) {
        cancelRetry();
    }
}

void SyncStatus::noteUnreachable() {
    // A copy without a service is never "unreachable": it has nothing to reach.
    if (!retries_) {
        return;
    }
    if (runningJobs_ > 0) {
        // Held back until the last job ends, so overlapping jobs are judged as one round.
        unreachableNoted_ = true;
        return;
    }
    setUnreachable(true);
    planRetry();
}

void SyncStatus::setUnreachable(bool isUnreachable) {
    if (isUnreachable == isUnreachable_) {
        return;
    }
    changing([&] { isUnreachable_ = isUnreachable; });
}

void SyncStatus::planRetry() {
    if (retries_ && isEnabled_ && (isUnreachable_ || !isOnServer_)) {
        // A wait already running is left alone: starting it again would push the try further away
        // and count an attempt that was not made.
        if (!retryTimer_->isActive()) {
            scheduleRetry();
        }
        return;
    }
    // Nothing is left to try, so the next trouble begins with the shortest wait.
    retryAttempt_ = 0;
    cancelRetry();
}

void SyncStatus::scheduleRetry() {
    // The delay is asked for with 0 for the first wait, 1 for the second and so on. The timer does
    // the waiting; nextRetry_ holds the same moment as a date for the texts.
    const std::chrono::milliseconds delay = services_.retryDelay(retryAttempt_);
    ++retryAttempt_;
    nextRetry_ = services_.now() + delay;
    retryTimer_->start(delay);
    emit nextRetryChanged();
    updateClock();
}

void SyncStatus::cancelRetry() {
    // retryAttempt_ is left as it is: a sync asked for by hand that fails again goes on with the
    // next longer wait.
    retryTimer_->stop();
    if (nextRetry_) {
        nextRetry_.reset();
        emit nextRetryChanged();
        updateClock();
    }
}

void SyncStatus::setKeyringLocked(bool isKeyringLocked) {
    if (isKeyringLocked == isKeyringLocked_) {
        return;
    }
    changing([&] { isKeyringLocked_ = isKeyringLocked; });
}

void SyncStatus::setWatched(bool isWatched) {
    if (isWatched == isWatched_) {
        return;
    }
    isWatched_ = isWatched;
    emit isWatchedChanged();
    // What the clock moved while nobody watched shows at once.
    if (isWatched) {
        tick();
    }
    updateClock();
}

// Must be called after each change of isWatched_, or of whether nextRetry_ or lastSynced_ is set,
// since these decide whether the clock runs.
void SyncStatus::updateClock() {
    if (isWatched_ && (nextRetry_ || lastSynced_)) {
        // Starting a running timer again would reset its second and delay the tick.
        if (!clock_->isActive()) {
            clock_->start();
        }
        return;
    }
    clock_->stop();
}

void SyncStatus::tick() {
    // The remaining wait changes every second, so it is told without comparing; the "Last synced"
    // words change rarely and are compared first.
    if (nextRetry_) {
        emit nextRetryChanged();
    }
    QString lastSynced = lastSyncedText();
    if (lastSynced != toldLastSynced_) {
        toldLastSynced_ = std::move(lastSynced);
        emit lastSyncedTextChanged();
    }
}

QDateTime SyncStatus::nextRetryTime() const {
    if (!nextRetry_) {
        return {};
    }
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(nextRetry_->time_since_epoch()).count(),
        Qt::UTC);
}

QString SyncStatus::nextRetryText() const {
    if (!nextRetry_) {
        return {};
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(*nextRetry_ - services_.now()).count();
    // From one minute on, the wait is rounded to the nearest minute: 89 s give (89 + 30) / 60 = 1,
    // 90 s give 2.
    if (seconds >= 60) {
        return tr("%n min", "", static_cast<int>((seconds + 30) / 60));
    }
    // Once the moment has passed but the timer has not fired yet, the difference is negative and
    // shows as 0.
    return tr("%n s", "", static_cast<int>(seconds > 0 ? seconds : 0));
}

bool SyncStatus::canSyncNow() const {
    // With retries on, a service that the account has not reached yet may be tried too.
    return isEnabled_ && syncNow_ && runningJobs_ == 0 && (retries_ || isOnServer_);
}

void SyncStatus::countPending() {
    // A copy without a service keeps its changes: none of them waits for a server it does not have.
    if (!database_ || !isEnabled_) {
        return;
    }
    SyncQueueCounts counts;
    try {
        counts = database_->syncQueueCounts();
    } catch (const std::exception& error) {
        services_.failed("Counting the changes to sync failed", error);
        // The former counts stay shown; a failed count does not pass for an empty queue.
        return;
    }
    // Each kind goes wholly to one side: 3 changes of a sendable kind and 2 of an unsendable one
    // give waiting 3 and kept 2.
    qint64 waiting = 0;
    qint64 kept = 0;
    for (const auto& [kind, count] : counts.pending) {
        (unsendable_.contains(kind) ? kept : waiting) += count;
    }
    if (waiting == pending_ && kept == kept_ && counts.refusedRaces == refused_) {
        return;
    }
    changing([&] {
        pending_ = waiting;
        kept_ = kept;
        refused_ = counts.refusedRaces;
    });
    emit pendingChanged();
}

void SyncStatus::setUnsendable(std::set<SyncItemType> kinds) {
    unsendable_ = std::move(kinds);
    countPending();
}

void SyncStatus::recordPass(SyncKind kind, const SyncHealth& health) {
    // Compared as a whole: going from two failed directions to one changes nothing for the views.
    const bool hadFailures = hasFailures();
    changing([&] {
        noteDirection(kind, Direction::pull, health.pull);
        noteDirection(kind, Direction::push, health.push);
    });
    if (hasFailures() != hadFailures) {
        emit hasFailuresChanged();
    }
}

void SyncStatus::noteDirection(SyncKind kind, Direction direction, SyncHealth::Outcome outcome) {
    switch (outcome) {
    case SyncHealth::Outcome::notRun:
        // A direction that did not run keeps its former verdict, so a pass that only pushed cannot
        // clear a failed pull.
        break;
    case SyncHealth::Outcome::clean:
        failures_.erase({kind, direction});
        break;
    case SyncHealth::Outcome::failed:
        failures_.insert({kind, direction});
        break;
    }
}

void SyncStatus::setIsOnline(bool isOnline) {
    if (isOnline == isOnline_) {
        return;
    }
    changing([&] { isOnline_ = isOnline; });
    emit isOnlineChanged();
    // Another network: the waits between tries start again from the shortest.
    retryAttempt_ = 0;
    // A try is already waiting, so it is made now instead of at its time. The return keeps the
    // rule below from starting a second sync. Going offline leaves the wait running, which is how
    // it can still be found here.
    if (isOnline && retryTimer_->isActive()) {
        cancelRetry();
        if (runningJobs_ == 0 && syncNow_) {
            syncNow_();
        }
        return;
    }
    // With no try waiting, a short break in the network need not start a sync; isResyncDue decides
    // from the last one.
    if (!isOnline || !isEnabled_ || runningJobs_ > 0 || !isResyncDue(lastSynced_, services_.now())) {
        return;
    }
    qCInfo(syncLog) << "The network is back: syncing.";
    if (syncNow_) {
        syncNow_();
    }
}

void SyncStatus::startMonitoring() {
    if (monitoring_) {
        return;
    }
    // Set before the backend is loaded, so a failed load is not tried again either.
    monitoring_ = true;
    if (!QNetworkInformation::loadDefaultBackend() || QNetworkInformation::instance() == nullptr) {
        return;
    }
    QNetworkInformation* network = QNetworkInformation::instance();
    const auto report = [this](QNetworkInformation::Reachability reachability) {
        setIsOnline(reachability != QNetworkInformation::Reachability::Disconnected);
    };
    connect(network, &QNetworkInformation::reachabilityChanged, this, report);
    // The signal tells only later changes, so the present state is reported once by hand.
    report(network->reachability());
}

void SyncStatus::syncNow() {
    if (syncNow_) {
        // Dropped first, so the timer does not start another sync on top of this one.
        cancelRetry();
        syncNow_();
    }
}

QString SyncStatus::lastSyncedText() const {
    if (!lastSynced_) {
        return tr("Not yet");
    }
    return QString::fromStdString(
        relativeDateText(*lastSynced_, services_.now(), QLocale().name().toStdString()));
}

} // namespace keystrel
