/*
 * Keeps at most one practice reminder pending and shows it as a desktop notification over D-Bus. A
 * reschedule drops the old reminder, asks whether a notification service answers, and then arms
 * the timer, the stored entry and the optional desktop timer together. Cancelling or falling due
 * clears them together, and the constructor picks up an entry left by an earlier process. Since
 * the service answers later, a request counter tells a current answer from an outdated one.
 */
#include "NotificationReminders.h"

#include "PracticeLog.h"
#include "app/ui/QtTextTranslator.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <system_error>

namespace keystrel {

namespace {

constexpr const char* pendingKey = "reminders.pending";
constexpr const char* enabledKey = "settings.reminders";
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
// A notification service that is started for the question and never answers counts as none.
constexpr int authorizationTimeout = 5000;
// How much earlier than its due time a desktop timer may start the reminder and still have it shown.
constexpr std::chrono::minutes earlyWakeUp{1};

} // namespace

// An absent entry gives none, while broken JSON, a missing member or an unreadable date throws.
// All of these derive from std::exception, the one type both callers catch.
std::optional<NotificationReminders::Pending> NotificationReminders::stored(const Preferences& defaults) {
    const auto stored = defaults.stringValue(pendingKey);
    if (!stored) {
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(*stored);
    const auto due = parseDateText(json.at("due").get<std::string>());
    if (!due) {
        throw std::invalid_argument("the due time is not a date");
    }
    return Pending{*due, {json.at("title").get<std::string>(), json.at("body").get<std::string>()}};
}

// The notification is built from bus_, as options.bus has been moved from by then, so bus_ must
// stay declared before notification_. Restoring comes last, once the timer and its connection are
// in place.
NotificationReminders::NotificationReminders(Options options, QObject* parent)
    : QObject(parent), defaults_(std::move(options.defaults)), delay_(options.delay),
      bus_(std::move(options.bus)), wallClock_(std::move(options.wallClock)),
      telemetry_(std::move(options.telemetry)), desktopTimer_(std::move(options.desktopTimer)),
      notification_(bus_) {
    connect(&notification_, &ReminderNotification::clicked, this, &NotificationReminders::practiceRequested);
    connect(&notification_, &ReminderNotification::failed, this,
            [this](const QString& error) { failed("Showing the reminder failed", error.toStdString()); });
    connect(&timer_, &BootClockTimer::timeout, this, [this] {
        // The message is taken out of armed_ first, because removePending() resets it. The entry
        // and the desktop timer are gone before the notification shows, so the same reminder is no
        // longer pending anywhere.
        if (auto message = std::exchange(armed_, std::nullopt)) {
            removePending();
            notification_.show(*message);
        }
    });
    restore();
}

std::optional<ReminderCatalog::Message> NotificationReminders::dueReminder(const Preferences& defaults,
                                                                           Date now) {
    // Reminders count as on until the setting has been stored.
    if (!defaults.boolValue(enabledKey).value_or(true)) {
        return std::nullopt;
    }
    try {
        const auto pending = stored(defaults);
        // With a due time of 18:00:00, a call at 17:59:10 gets the message and one at 17:58:30
        // gets none.
        if (!pending || pending->due > now + earlyWakeUp) {
            return std::nullopt;
        }
        return pending->message;
    } catch (const std::exception& error) {
        qCCritical(remindersLog).noquote() << "Reading the pending reminder failed:" << error.what();
        return std::nullopt;
    }
}

void NotificationReminders::failed(const std::string& sentence, const std::string& error) const {
    qCCritical(remindersLog).noquote() << QString::fromStdString(sentence + ": " + error);
    telemetry_->trackError(std::runtime_error(error), sentence);
}

void NotificationReminders::restore() {
    std::optional<Pending> pending;
    try {
        pending = stored(*defaults_);
    } catch (const std::exception& error) {
        qCCritical(remindersLog).noquote() << "Reading the pending reminder failed:" << error.what();
        // An unreadable entry is dropped, so that it does not fail again at the next start.
        removePending();
        return;
    }
    if (!pending) {
        return;
    }
    // A reminder that fell due while the application was not running is dropped here, not shown
    // late.
    if (pending->due <= wallClock_()) {
        removePending();
        return;
    }
    arm(*pending);
}

void NotificationReminders::arm(const Pending& pending) {
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(pending.due - wallClock_());
    try {
        // The timer starts before anything is stored. If it fails after a reschedule, nothing is
        // pending; if it fails in restore(), the old entry stays for the next start.
        timer_.start(remaining);
    } catch (const std::system_error& error) {
        failed("Scheduling the reminder failed", error.what());
        return;
    }
    armed_ = pending.message;
    const nlohmann::json json{
        {"due", dateText(pending.due)}, {"title", pending.message.title}, {"body", pending.message.body}};
    defaults_->setValue(pendingKey, json.dump());
    if (desktopTimer_) {
        desktopTimer_->schedule(pending.due);
    }
}

void NotificationReminders::removePending() {
    timer_.stop();
    armed_.reset();
    // The stored entry also marks that a desktop timer may be set, so without an entry the desktop
    // is not asked to remove one.
    if (defaults_->value(pendingKey)) {
        defaults_->removeValue(pendingKey);
        if (desktopTimer_) {
            desktopTimer_->remove();
        }
    }
}

void NotificationReminders::cancel() {
    // An authorization answer still under way now carries an old number and arms nothing.
    ++request_;
    removePending();
}

void NotificationReminders::reschedule(int64_t speed, int64_t streak) {
    const uint64_t request = ++request_;
    // The old reminder goes before the checks, so none stays pending when reminders are off or the
    // service is denied.
    removePending();
    if (!defaults_->boolValue(enabledKey).value_or(true)) {
        return;
    }
    // Taken before the question, so a slow answer does not push the reminder back. The daily delay
    // is 23.5 hours: a run saved at 18:00 is followed by a reminder at 17:30 the next day.
    const Date scheduledAt = wallClock_();
    queryAuthorization([this, request, speed, streak, scheduledAt](Authorization authorization) {
        if (request != request_ || authorization != Authorization::authorized) {
            return;
        }
        const auto messages = ReminderCatalog::messages(speed, streak, qtTextTranslator());
        if (messages.empty()) {
            return;
        }
        thread_local std::mt19937 random{std::random_device{}()};
        const auto& message = messages[std::uniform_int_distribution<size_t>(0, messages.size() - 1)(random)];
        arm({scheduledAt + delay_, message});
    });
}

void NotificationReminders::queryAuthorization(std::function<void(Authorization)> answer) {
    // Without a bus the answer comes at once, inside this call; otherwise it comes later from the
    // event loop. Callers have to cope with both.
    if (!bus_.isConnected()) {
        answer(Authorization::denied);
        return;
    }
    // Owning the name, or being one the bus can start, is not enough: a service that crashes on start
    // would take every reminder and show none. Its answer to a harmless call is asked for instead.
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(
            QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetServerInformation")),
            authorizationTimeout),
        this);
    // An error reply, which includes the timeout, counts as denied. With this object as context,
    // the answer is not called once it has been destroyed.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, answer = std::move(answer)] {
        watcher->deleteLater();
        answer(watcher->reply().type() == QDBusMessage::ReplyMessage ? Authorization::authorized
                                                                     : Authorization::denied);
    });
}

} // namespace keystrel
