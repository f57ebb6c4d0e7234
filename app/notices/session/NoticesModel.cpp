#include "NoticesModel.h"

#include "app/support/BootClockTimer.h"
#include "telemetry/Telemetry.h"

#include <QLoggingCategory>
#include <system_error>

Q_LOGGING_CATEGORY(noticesLog, "notices")

namespace keystrel {

namespace {

QString severityName(AlertSeverity severity) {
    switch (severity) {
    case AlertSeverity::warning:
        return QStringLiteral("warning");
    case AlertSeverity::error:
        return QStringLiteral("error");
    case AlertSeverity::info:
        break;
    }
    return QStringLiteral("info");
}

QVariantMap alertMap(const AppAlert& alert) {
    return {{QStringLiteral("id"), QString::fromStdString(alert.id.text())},
            {QStringLiteral("text"), alert.text},
            {QStringLiteral("severity"), severityName(alert.severity)},
            {QStringLiteral("linkTitle"), alert.link ? alert.link->title : QString()},
            {QStringLiteral("linkURL"), alert.link ? alert.link->url : QUrl()}};
}

QVariantMap announcementMap(const Announcement& announcement) {
    return {{QStringLiteral("id"), static_cast<qint64>(announcement.id)},
            {QStringLiteral("title"), announcement.title},
            {QStringLiteral("content"), announcement.content},
            {QStringLiteral("imageURL"), announcement.imageURL.value_or(QUrl())},
            {QStringLiteral("actionTitle"), announcement.action ? announcement.action->title : QString()},
            {QStringLiteral("actionURL"), announcement.action ? announcement.action->url : QUrl()}};
}

} // namespace

NoticesModel::NoticesModel(std::shared_ptr<NoticesLoading> loader, Clock now, BackgroundWork work,
                           QObject* parent)
    : QObject(parent), m_loader(std::move(loader)), m_now(std::move(now)), m_work(std::move(work)) {}

NoticesModel::~NoticesModel() {
    m_stop.request_stop();
}

void NoticesModel::start() {
    if (m_refresh != nullptr) {
        return;
    }
    m_refresh = new BootClockTimer(this);
    connect(m_refresh, &BootClockTimer::timeout, this, [this] {
        loadAlerts();
        scheduleRefresh();
    });
    loadAlerts();
    scheduleRefresh();
}

void NoticesModel::scheduleRefresh() {
    try {
        m_refresh->start(refreshInterval);
    } catch (const std::system_error& error) {
        qCCritical(noticesLog).noquote()
            << QStringLiteral("Scheduling the alert refresh failed: %1").arg(QString::fromUtf8(error.what()));
    }
}

void NoticesModel::loadAlerts() {
    if (!m_loader) {
        updateVisibleAlerts();
        return;
    }
    m_work.run(
        this, [loader = m_loader, stop = m_stop.get_token()] { return loader->fetchAlerts(stop); },
        [this](WorkResult<std::vector<ServerAlert>> result) {
            if (result.succeeded()) {
                m_fetched = std::move(result.value());
            } else {
                reportFailure(result.error(), "Loading the alerts failed");
            }
            // Alerts whose window closed go away even when the load failed.
            updateVisibleAlerts();
        });
}

void NoticesModel::loadAnnouncements() {
    if (!m_loader) {
        return;
    }
    if (m_waitsForAccount) {
        return;
    }
    m_announcementLoads.advance();
    m_work.run(
        this, m_announcementLoads,
        [loader = m_loader, stop = m_stop.get_token()] { return loader->fetchAnnouncements(stop); },
        [this](WorkResult<std::vector<ServerAnnouncement>> result) {
            if (!result.succeeded()) {
                reportFailure(result.error(), "Loading the announcements failed");
                return;
            }
            auto converted = convertAnnouncements(result.value());
            m_announcementsLoadedAt = m_now();
            setAnnouncements(std::move(converted));
        });
}

void NoticesModel::refreshIfStale() {
    updateVisibleAlerts();
    if (m_announcementsLoadedAt && m_now() - *m_announcementsLoadedAt < refreshInterval) {
        return;
    }
    loadAnnouncements();
}

void NoticesModel::dismissAlert(const QString& id) {
    if (auto parsed = Uuid::parse(id.toStdString())) {
        m_dismissed = recordDismissal(std::move(m_dismissed), *parsed);
        updateVisibleAlerts();
    }
}

void NoticesModel::accountReady() {
    m_waitsForAccount = false;
}

void NoticesModel::reloadAnnouncementsNow() {
    m_announcementsLoadedAt.reset();
    loadAnnouncements();
}

void NoticesModel::updateVisibleAlerts() {
    setAlerts(visibleAlerts(m_fetched, m_dismissed, m_now()));
}

void NoticesModel::setAlerts(std::vector<AppAlert> alerts) {
    if (alerts == m_alerts) {
        return;
    }
    m_alerts = std::move(alerts);
    m_alertMaps.clear();
    for (const AppAlert& alert : m_alerts) {
        m_alertMaps.append(alertMap(alert));
    }
    emit alertsChanged();
}

void NoticesModel::setAnnouncements(std::vector<Announcement> announcements) {
    if (announcements == m_announcements) {
        return;
    }
    m_announcements = std::move(announcements);
    m_announcementMaps.clear();
    for (const Announcement& announcement : m_announcements) {
        m_announcementMaps.append(announcementMap(announcement));
    }
    emit announcementsChanged();
}

// A stopped call is the model going away, which is no failure.
void NoticesModel::reportFailure(const std::exception_ptr& error, const char* context) const {
    if (m_stop.stop_requested()) {
        return;
    }
    const std::string description = describeFailure(error);
    qCCritical(noticesLog).noquote() << QStringLiteral("%1: %2").arg(QString::fromUtf8(context),
                                                                     QString::fromStdString(description));
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        Telemetry::shared()->trackError(failure, context);
    } catch (...) {
        Telemetry::shared()->trackError(std::runtime_error(description), context);
    }
}

} // namespace keystrel
