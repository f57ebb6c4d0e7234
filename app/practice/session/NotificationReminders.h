#pragma once

#include "app/practice/model/ReminderCatalog.h"
#include "app/practice/model/ReminderScheduling.h"
#include "app/support/BootClockTimer.h"
#include "core/Preferences.h"
#include "data/db/Date.h"
#include "telemetry/Telemetry.h"

#include <QDBusConnection>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace keystrel {

// The daily practice reminder as a freedesktop notification. Linux keeps no notifications for later, so the
// process keeps the one pending reminder itself: its due time, title and body are stored under
// "reminders.pending", armed on the boot-time clock, re-armed when the application starts again while it is
// still ahead (and dropped when it is not), and shown with an asynchronous Notify call when it falls due,
// under the application's icon and desktop entry; clicking it asks for the practice page.
class NotificationReminders final : public QObject, public ReminderScheduling {
    Q_OBJECT

public:
    // Notifications are allowed when a notification service answers (the bus starting it where it is not
    // running yet); without one, with one that fails to start or to answer, or without a session bus, they
    // are not.
    enum class Authorization { authorized, denied };

    static constexpr std::chrono::milliseconds dailyDelay{84'600'000};

    struct Options {
        std::shared_ptr<Preferences> defaults;
        // From the latest saved run to the reminder; a preview shortens it.
        std::chrono::milliseconds delay = dailyDelay;
        QDBusConnection bus = QDBusConnection::sessionBus();
        Clock wallClock = systemNow;
        std::shared_ptr<Telemetry> telemetry = Telemetry::shared();
    };

    explicit NotificationReminders(Options options, QObject* parent = nullptr);

    void reschedule(int64_t speed, int64_t streak) override;
    void cancel() override;

    // Tells the answer on the main thread; the settings ask it before offering the switch.
    void queryAuthorization(std::function<void(Authorization)> answer);

    // The body for a server that reads markup: "&", "<" and ">" as entities.
    [[nodiscard]] static QString escapedForMarkup(const QString& text);

signals:
    // The shown reminder was clicked (its default action).
    void practiceRequested();

private:
    struct Pending {
        Date due;
        ReminderCatalog::Message message;
    };

    void restore();
    void arm(const Pending& pending);
    void show(const ReminderCatalog::Message& message);
    void notify(const ReminderCatalog::Message& message, bool readsMarkup);
    void removePending();
    void failed(const std::string& sentence, const std::string& error) const;

private slots:
    void actionInvoked(uint notification, const QString& action);

private:
    std::shared_ptr<Preferences> defaults_;
    std::chrono::milliseconds delay_;
    QDBusConnection bus_;
    Clock wallClock_;
    std::shared_ptr<Telemetry> telemetry_;
    BootClockTimer timer_;
    std::optional<ReminderCatalog::Message> armed_;
    // The id the server gave the reminder on show, whose click opens the practice page.
    std::optional<uint> shown_;
    // Raised by every reschedule and cancel, so that an answer for an earlier one changes nothing.
    uint64_t request_ = 0;
};

} // namespace keystrel
