#pragma once

#include "app/notices/session/Notices.h"
#include "app/support/BackgroundWork.h"
#include "app/support/Generation.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>
#include <stop_token>

namespace keystrel {

class BootClockTimer;

// The service's notices for every user: alerts (one line each, closable, inside a date window) and
// announcements (the carousel's cards). Alerts load at start and then every ten minutes; announcements when
// the home page comes into view and the last load is ten minutes old, and at once after a change of
// account. Closed alerts are remembered for this run only. Without a loader nothing is requested.
class NoticesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")

    // One noticeAlert per alert shown.
    Q_PROPERTY(QVariantList alerts READ alerts NOTIFY alertsChanged)
    // One announcement value per card.
    Q_PROPERTY(QVariantList announcements READ announcements NOTIFY announcementsChanged)

public:
    static constexpr std::chrono::seconds refreshInterval{600};

    NoticesModel(std::shared_ptr<NoticesLoading> loader, Clock now, BackgroundWork work = BackgroundWork(),
                 QObject* parent = nullptr);
    ~NoticesModel() override;

    // Starts the alert refresh loop once: alerts now, then every ten minutes on the boot clock.
    Q_INVOKABLE void start();
    void loadAlerts();
    void loadAnnouncements();
    // Shows the alerts again against the clock, and loads the announcements when they are stale.
    Q_INVOKABLE void refreshIfStale();
    // The user closed an alert.
    Q_INVOKABLE void dismissAlert(const QString& id);
    // A change of account: the next announcements are the new account's, whatever their age.
    void reloadAnnouncementsNow();
    // The service answered again (a sync got through): the alerts and the announcements whose last load
    // failed load again, rather than wait for their next turn.
    void reloadWhatFailed();
    // The announcements are the account's: until `accountReady`, asking for them loads nothing (the caller
    // of `accountReady` asks again).
    void waitForAccount() { waitsForAccount_ = true; }
    void accountReady();
    void updateVisibleAlerts();

    [[nodiscard]] QVariantList alerts() const { return alertValues_; }
    [[nodiscard]] QVariantList announcements() const { return announcementValues_; }
    [[nodiscard]] const std::vector<AppAlert>& visible() const noexcept { return alerts_; }
    [[nodiscard]] const std::vector<Announcement>& shownAnnouncements() const noexcept {
        return announcements_;
    }
    [[nodiscard]] const std::vector<Uuid>& dismissed() const noexcept { return dismissed_; }
    [[nodiscard]] std::optional<Date> announcementsLoadedAt() const noexcept {
        return announcementsLoadedAt_;
    }

signals:
    void alertsChanged();
    void announcementsChanged();

private:
    void scheduleRefresh();
    void setAlerts(std::vector<AppAlert> alerts);
    void setAnnouncements(std::vector<Announcement> announcements);
    void reportFailure(const std::exception_ptr& error, const char* context) const;

    std::shared_ptr<NoticesLoading> loader_;
    Clock now_;
    BackgroundWork work_;
    std::stop_source stop_;
    BootClockTimer* refresh_ = nullptr;
    std::vector<ServerAlert> fetched_;
    std::vector<Uuid> dismissed_;
    std::vector<AppAlert> alerts_;
    std::vector<Announcement> announcements_;
    QVariantList alertValues_;
    QVariantList announcementValues_;
    std::optional<Date> announcementsLoadedAt_;
    bool waitsForAccount_ = false;
    bool alertsFailed_ = false;
    bool announcementsFailed_ = false;
    // Overlapping announcement loads: only the one started last may publish.
    Generation announcementLoads_;
};

} // namespace keystrel
