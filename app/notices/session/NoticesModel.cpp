/*
 * Holds the alerts and announcements on show, loads both through the background worker and signals
 * QML when a list has changed. Loaded alerts go to fetched_, which updateVisibleAlerts filters by
 * the clock and the dismissed ids, so an alert can come or go without a new load. Announcements
 * are converted as they arrive, and the time of their last success decides when they are stale.
 * The two failure flags let reloadWhatFailed repeat just the load that failed.
 */
#include "NoticesModel.h"

#include "NoticeValues.h"
#include "app/support/BootClockTimer.h"
#include "app/support/FailureReport.h"
#include "telemetry/Telemetry.h"

#include <QLoggingCategory>
#include <system_error>

Q_LOGGING_CATEGORY(noticesLog, "notices")

namespace keystrel {

NoticesModel::NoticesModel(std::shared_ptr<NoticesLoading> loader, Clock now, BackgroundWork work,
                           QObject* parent)
    : QObject(parent), loader_(std::move(loader)), now_(std::move(now)), work_(std::move(work)) {}

NoticesModel::~NoticesModel() {
    // Fetches still under way share ownership of the loader, so it stays alive until they have
    // stopped.
    stop_.request_stop();
}

void NoticesModel::start() {
    // The timer doubles as the mark that the loop runs; a second call would otherwise add a second
    // timer and double the loads.
    if (refresh_ != nullptr) {
        return;
    }
    refresh_ = new BootClockTimer(this);
    connect(refresh_, &BootClockTimer::timeout, this, [this] {
        loadAlerts();
        scheduleRefresh();
    });
    loadAlerts();
    scheduleRefresh();
}

void NoticesModel::scheduleRefresh() {
    // This also runs inside the timer's handler, and an exception must not pass through Qt's event
    // loop, so the error ends here in the log.
    try {
        refresh_->start(refreshInterval);
    } catch (const std::system_error& error) {
        qCCritical(noticesLog).noquote()
            << QStringLiteral("Scheduling the alert refresh failed: %1").arg(QString::fromUtf8(error.what()));
    }
}

void NoticesModel::loadAlerts() {
    if (!loader_) {
        updateVisibleAlerts();
        return;
    }
    // The worker gets its own copies of the loader and the stop token, so the fetch itself reads
    // no member of this object.
    work_.run(
        this, [loader = loader_, stop = stop_.get_token()] { return loader->fetchAlerts(stop); },
        [this](WorkResult<std::vector<ServerAlert>> result) {
            alertsFailed_ = !result.succeeded();
            // A failed load leaves the earlier alerts in fetched_, and they stay on show while
            // their window lasts.
            if (result.succeeded()) {
                fetched_ = std::move(result.value());
            } else {
                reportFailure(result.error(), "Loading the alerts failed");
            }
            // Alerts whose window closed go away even when the load failed.
            updateVisibleAlerts();
        });
}

void NoticesModel::loadAnnouncements() {
    if (!loader_) {
        return;
    }
    if (waitsForAccount_) {
        return;
    }
    // Advancing before the run makes earlier loads outdated, so a slow answer for the former
    // account cannot replace the new account's cards.
    announcementLoads_.advance();
    work_.run(
        this, announcementLoads_,
        [loader = loader_, stop = stop_.get_token()] { return loader->fetchAnnouncements(stop); },
        [this](WorkResult<std::vector<ServerAnnouncement>> result) {
            announcementsFailed_ = !result.succeeded();
            // A failure keeps both the cards and their load time, so refreshIfStale goes on
            // judging by the last success.
            if (!result.succeeded()) {
                reportFailure(result.error(), "Loading the announcements failed");
                return;
            }
            auto converted = convertAnnouncements(result.value());
            announcementsLoadedAt_ = now_();
            setAnnouncements(std::move(converted));
        });
}

void NoticesModel::refreshIfStale() {
    updateVisibleAlerts();
    // Without a load time the announcements count as stale. At 599 seconds they are still fresh;
    // at exactly 600 they load again.
    if (announcementsLoadedAt_ && now_() - *announcementsLoadedAt_ < refreshInterval) {
        return;
    }
    loadAnnouncements();
}

void NoticesModel::dismissAlert(const QString& id) {
    // An id that does not parse is ignored.
    if (auto parsed = Uuid::parse(id.toStdString())) {
        dismissed_ = recordDismissal(std::move(dismissed_), *parsed);
        updateVisibleAlerts();
    }
}

void NoticesModel::accountReady() {
    waitsForAccount_ = false;
}

void NoticesModel::reloadAnnouncementsNow() {
    // Cleared first, so that the former account's load cannot count as fresh if this one fails or
    // is held back by waitsForAccount_.
    announcementsLoadedAt_.reset();
    loadAnnouncements();
}

void NoticesModel::reloadWhatFailed() {
    if (alertsFailed_) {
        loadAlerts();
    }
    if (announcementsFailed_) {
        loadAnnouncements();
    }
}

void NoticesModel::updateVisibleAlerts() {
    setAlerts(visibleAlerts(fetched_, dismissed_, now_()));
}

void NoticesModel::setAlerts(std::vector<AppAlert> alerts) {
    // Most refreshes bring the same alerts; without this check each would make the views read the
    // whole list again.
    if (alerts == alerts_) {
        return;
    }
    alerts_ = std::move(alerts);
    alertValues_.clear();
    for (const AppAlert& alert : alerts_) {
        alertValues_.append(QVariant::fromValue(NoticeAlertValue(alert)));
    }
    emit alertsChanged();
}

void NoticesModel::setAnnouncements(std::vector<Announcement> announcements) {
    if (announcements == announcements_) {
        return;
    }
    announcements_ = std::move(announcements);
    // The QML list must be rebuilt before the signal, because views read it while handling the
    // signal.
    announcementValues_.clear();
    for (const Announcement& announcement : announcements_) {
        announcementValues_.append(QVariant::fromValue(AnnouncementValue(announcement)));
    }
    emit announcementsChanged();
}

// A stopped call is the model going away, which is no failure.
void NoticesModel::reportFailure(const std::exception_ptr& error, const char* context) const {
    if (stop_.stop_requested()) {
        return;
    }
    keystrel::reportFailure(noticesLog(), Telemetry::shared().get(), context, error);
}

} // namespace keystrel
