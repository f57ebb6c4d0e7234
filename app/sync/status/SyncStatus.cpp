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
    : QObject(parent), m_isEnabled(isEnabled), m_serverName(std::move(serverName)),
      m_database(std::move(database)), m_services(withDefaults(std::move(services))),
      m_retryTimer(new QTimer(this)), m_clock(new QTimer(this)) {
    m_clock->setInterval(std::chrono::seconds(1));
    connect(m_clock, &QTimer::timeout, this, &SyncStatus::tick);
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, [this] {
        m_nextRetry.reset();
        emit nextRetryChanged();
        updateClock();
        if (m_runningJobs == 0 && m_syncNow) {
            qCInfo(syncLog) << "Trying the server again.";
            m_syncNow();
        }
    });
    countPending();
    m_toldLastSynced = lastSyncedText();
}

template <class Change> void SyncStatus::changing(Change&& change) {
    const SyncState before = syncState();
    change();
    if (syncState() != before) {
        emit stateChanged();
    }
}

QDateTime SyncStatus::lastSyncedTime() const {
    if (!m_lastSynced) {
        return {};
    }
    return QDateTime::fromMSecsSinceEpoch(m_lastSynced->time_since_epoch().count(), Qt::UTC);
}

SyncState SyncStatus::syncState() const {
    return SyncState::of({m_isEnabled, m_runningJobs, m_isOnServer, m_isOnline, hasFailures(), m_pending,
                          m_isUnreachable, m_isKeyringLocked});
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
    case SyncState::Kind::synced:
        break;
    case SyncState::Kind::waiting:
        return State::Waiting;
    }
    return State::Synced;
}

void SyncStatus::setIsOnServer(bool isOnServer) {
    if (isOnServer == m_isOnServer) {
        return;
    }
    changing([&] { m_isOnServer = isOnServer; });
    emit isOnServerChanged();
    // The account that reached the service needs no more tries; one that left it gets its full sync.
    if (isOnServer && m_runningJobs == 0) {
        planRetry();
    }
}

void SyncStatus::run(SyncJob job) {
    if (!m_isEnabled) {
        return;
    }
    if (m_runningJobs == 0) {
        m_services.track("SyncStarted");
    }
    changing([&] { ++m_runningJobs; });
    emit runningJobsChanged();
    // The job may call back at once, or later from the main thread; either way exactly once.
    QPointer<SyncStatus> self(this);
    job([self] {
        if (self) {
            self->jobEnded();
        }
    });
}

void SyncStatus::jobEnded() {
    changing([&] { --m_runningJobs; });
    emit runningJobsChanged();
    if (m_runningJobs > 0) {
        return;
    }
    m_services.track("SyncCompleted");
    // A sync that left a direction failed did not bring everything into step.
    if (!hasFailures()) {
        const Date now = m_services.now();
        if (m_lastSynced != now) {
            m_lastSynced = now;
            emit lastSyncedChanged();
            m_toldLastSynced = lastSyncedText();
            emit lastSyncedTextChanged();
            updateClock();
        }
    }
    setUnreachable(std::exchange(m_unreachableNoted, false));
    countPending();
    planRetry();
}

void SyncStatus::setRetries(bool retries) {
    m_retries = retries;
    if (!retries) {
        cancelRetry();
    }
}

void SyncStatus::noteUnreachable() {
    // A copy without a service is never "unreachable": it has nothing to reach.
    if (!m_retries) {
        return;
    }
    if (m_runningJobs > 0) {
        m_unreachableNoted = true;
        return;
    }
    setUnreachable(true);
    planRetry();
}

void SyncStatus::setUnreachable(bool isUnreachable) {
    if (isUnreachable == m_isUnreachable) {
        return;
    }
    changing([&] { m_isUnreachable = isUnreachable; });
    if (!isUnreachable && m_onReachable) {
        m_onReachable();
    }
}

void SyncStatus::planRetry() {
    if (m_retries && m_isEnabled && (m_isUnreachable || !m_isOnServer)) {
        if (!m_retryTimer->isActive()) {
            scheduleRetry();
        }
        return;
    }
    m_retryAttempt = 0;
    cancelRetry();
}

void SyncStatus::scheduleRetry() {
    const std::chrono::milliseconds delay = m_services.retryDelay(m_retryAttempt);
    ++m_retryAttempt;
    m_nextRetry = m_services.now() + delay;
    m_retryTimer->start(delay);
    emit nextRetryChanged();
    updateClock();
}

void SyncStatus::cancelRetry() {
    m_retryTimer->stop();
    if (m_nextRetry) {
        m_nextRetry.reset();
        emit nextRetryChanged();
        updateClock();
    }
}

void SyncStatus::setKeyringLocked(bool isKeyringLocked) {
    if (isKeyringLocked == m_isKeyringLocked) {
        return;
    }
    changing([&] { m_isKeyringLocked = isKeyringLocked; });
}

void SyncStatus::setWatched(bool isWatched) {
    if (isWatched == m_isWatched) {
        return;
    }
    m_isWatched = isWatched;
    emit isWatchedChanged();
    // What the clock moved while nobody watched shows at once.
    if (isWatched) {
        tick();
    }
    updateClock();
}

void SyncStatus::updateClock() {
    if (m_isWatched && (m_nextRetry || m_lastSynced)) {
        if (!m_clock->isActive()) {
            m_clock->start();
        }
        return;
    }
    m_clock->stop();
}

void SyncStatus::tick() {
    if (m_nextRetry) {
        emit nextRetryChanged();
    }
    QString lastSynced = lastSyncedText();
    if (lastSynced != m_toldLastSynced) {
        m_toldLastSynced = std::move(lastSynced);
        emit lastSyncedTextChanged();
    }
}

QDateTime SyncStatus::nextRetryTime() const {
    if (!m_nextRetry) {
        return {};
    }
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(m_nextRetry->time_since_epoch()).count(),
        Qt::UTC);
}

QString SyncStatus::nextRetryText() const {
    if (!m_nextRetry) {
        return {};
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(*m_nextRetry - m_services.now()).count();
    if (seconds >= 60) {
        return tr("%n min", "", static_cast<int>((seconds + 30) / 60));
    }
    return tr("%n s", "", static_cast<int>(seconds > 0 ? seconds : 0));
}

bool SyncStatus::canSyncNow() const {
    return m_isEnabled && m_syncNow && m_runningJobs == 0 && (m_retries || m_isOnServer);
}

void SyncStatus::countPending() {
    if (!m_database) {
        return;
    }
    SyncQueueCounts counts;
    try {
        counts = m_database->syncQueueCounts();
    } catch (const std::exception& error) {
        m_services.failed("Counting the changes to sync failed", error);
        return;
    }
    qint64 waiting = 0;
    qint64 kept = 0;
    for (const auto& [kind, count] : counts.pending) {
        (m_unsendable.contains(kind) ? kept : waiting) += count;
    }
    if (waiting == m_pending && kept == m_kept && counts.refusedRaces == m_refused) {
        return;
    }
    changing([&] {
        m_pending = waiting;
        m_kept = kept;
        m_refused = counts.refusedRaces;
    });
    emit pendingChanged();
}

void SyncStatus::setUnsendable(std::set<SyncItemType> kinds) {
    m_unsendable = std::move(kinds);
    countPending();
}

void SyncStatus::recordPass(SyncKind kind, const SyncHealth& health) {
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
        break;
    case SyncHealth::Outcome::clean:
        m_failures.erase({kind, direction});
        break;
    case SyncHealth::Outcome::failed:
        m_failures.insert({kind, direction});
        break;
    }
}

void SyncStatus::setIsOnline(bool isOnline) {
    if (isOnline == m_isOnline) {
        return;
    }
    changing([&] { m_isOnline = isOnline; });
    emit isOnlineChanged();
    // Another network: the waits between tries start again from the shortest.
    m_retryAttempt = 0;
    if (isOnline && m_retryTimer->isActive()) {
        cancelRetry();
        if (m_runningJobs == 0 && m_syncNow) {
            m_syncNow();
        }
        return;
    }
    if (!isOnline || !m_isEnabled || m_runningJobs > 0 || !isResyncDue(m_lastSynced, m_services.now())) {
        return;
    }
    qCInfo(syncLog) << "The network is back: syncing.";
    if (m_syncNow) {
        m_syncNow();
    }
}

void SyncStatus::startMonitoring() {
    if (m_monitoring) {
        return;
    }
    m_monitoring = true;
    if (!QNetworkInformation::loadDefaultBackend() || QNetworkInformation::instance() == nullptr) {
        return;
    }
    QNetworkInformation* network = QNetworkInformation::instance();
    const auto report = [this](QNetworkInformation::Reachability reachability) {
        setIsOnline(reachability != QNetworkInformation::Reachability::Disconnected);
    };
    connect(network, &QNetworkInformation::reachabilityChanged, this, report);
    report(network->reachability());
}

void SyncStatus::syncNow() {
    if (m_syncNow) {
        cancelRetry();
        m_syncNow();
    }
}

QString SyncStatus::lastSyncedText() const {
    if (!m_lastSynced) {
        return tr("Not yet");
    }
    return QString::fromStdString(
        relativeDateText(*m_lastSynced, m_services.now(), QLocale().name().toStdString()));
}

} // namespace keystrel
