#pragma once

#include "app/practice/model/ReminderCatalog.h"
#include "app/practice/model/ReminderScheduling.h"
#include "app/practice/session/DesktopReminderTimer.h"
#include "app/practice/session/ReminderNotification.h"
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
// one pending reminder is kept here: its due time, title and body are stored under "reminders.pending",
// armed on the boot-time clock, re-armed when the application starts again while it is still ahead (and
// dropped when it is not), and shown when it falls due; clicking it asks for the practice page. A desktop
// timer, where there is one, follows every change of the pending reminder, so that it still shows at its
// time once Keystrel has quit.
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
        // None shows the reminder only while this process runs.
        std::shared_ptr<DesktopReminderTimer> desktopTimer;
    };

    explicit NotificationReminders(Options options, QObject* parent = nullptr);

    void reschedule(int64_t speed, int64_t streak) override;
    void cancel() override;

    // Tells the answer on the main thread; the settings ask it before offering the switch.
    void queryAuthorization(std::function<void(Authorization)> answer);

    // The stored reminder when it is due at `now` (or up to a minute later: a desktop timer may wake a little
    // early) and reminders are on; none for one that is not there, cannot be read or is not due yet.
    [[nodiscard]] static std::optional<ReminderCatalog::Message> dueReminder(const Preferences& defaults,
                                                                             Date now);

signals:
    // The shown reminder was clicked (its default action), with the token that lets the window take the
    // focus on Wayland; empty without one.
    void practiceRequested(const QString& activationToken);

private:
    struct Pending {
        Date due;
        ReminderCatalog::Message message;
    };

    // The one kept under "reminders.pending"; throws for one that cannot be read.
    [[nodiscard]] static std::optional<Pending> stored(const Preferences& defaults);
    void restore();
    void arm(const Pending& pending);
    void removePending();
    void failed(const std::string& sentence, const std::string& error) const;

    std::shared_ptr<Preferences> defaults_;
    std::chrono::milliseconds delay_;
    QDBusConnection bus_;
    Clock wallClock_;
    std::shared_ptr<Telemetry> telemetry_;
    std::shared_ptr<DesktopReminderTimer> desktopTimer_;
    BootClockTimer timer_;
    std::optional<ReminderCatalog::Message> armed_;
    ReminderNotification notification_;
    // Raised by every reschedule and cancel, so that an answer for an earlier one changes nothing.
    uint64_t request_ = 0;
};

} // namespace keystrel
