#include "NotificationReminders.h"

#include "PracticeLog.h"
#include "app/ui/QtTextTranslator.h"

#include <QDBusConnectionInterface>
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

// Calls `method` of the bus daemon or the notification service and hands the reply to `answer`.
void callAsync(const QDBusConnection& bus, QDBusMessage message, QObject* context,
               std::function<void(const QDBusMessage&)> answer) {
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, answer = std::move(answer)] {
                         watcher->deleteLater();
                         answer(watcher->reply());
                     });
}

QDBusMessage busDaemonCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

} // namespace

NotificationReminders::NotificationReminders(Options options, QObject* parent)
    : QObject(parent), defaults_(std::move(options.defaults)), delay_(options.delay),
      bus_(std::move(options.bus)), wallClock_(std::move(options.wallClock)),
      telemetry_(std::move(options.telemetry)) {
    connect(&timer_, &BootClockTimer::timeout, this, [this] {
        if (auto message = std::exchange(armed_, std::nullopt)) {
            removePending();
            show(*message);
        }
    });
    restore();
}

QString NotificationReminders::escapedForMarkup(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        if (character == u'&') {
            escaped += QStringLiteral("&amp;");
        } else if (character == u'<') {
            escaped += QStringLiteral("&lt;");
        } else if (character == u'>') {
            escaped += QStringLiteral("&gt;");
        } else {
            escaped += character;
        }
    }
    return escaped;
}

void NotificationReminders::failed(const std::string& sentence, const std::string& error) const {
    qCCritical(remindersLog).noquote() << QString::fromStdString(sentence + ": " + error);
    telemetry_->trackError(std::runtime_error(error), sentence);
}

void NotificationReminders::restore() {
    const auto stored = defaults_->stringValue(pendingKey);
    if (!stored) {
        return;
    }
    Pending pending;
    try {
        const auto json = nlohmann::json::parse(*stored);
        const auto due = parseDateText(json.at("due").get<std::string>());
        if (!due) {
            throw std::invalid_argument("the due time is not a date");
        }
        pending = {*due, {json.at("title").get<std::string>(), json.at("body").get<std::string>()}};
    } catch (const std::exception& error) {
        qCCritical(remindersLog).noquote() << "Reading the pending reminder failed:" << error.what();
        removePending();
        return;
    }
    if (pending.due <= wallClock_()) {
        removePending();
        return;
    }
    arm(pending);
}

void NotificationReminders::arm(const Pending& pending) {
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(pending.due - wallClock_());
    try {
        timer_.start(remaining);
    } catch (const std::system_error& error) {
        failed("Scheduling the reminder failed", error.what());
        return;
    }
    armed_ = pending.message;
    const nlohmann::json json{
        {"due", dateText(pending.due)}, {"title", pending.message.title}, {"body", pending.message.body}};
    defaults_->setValue(pendingKey, json.dump());
}

void NotificationReminders::removePending() {
    timer_.stop();
    armed_.reset();
    if (defaults_->value(pendingKey)) {
        defaults_->removeValue(pendingKey);
    }
}

void NotificationReminders::cancel() {
    ++request_;
    removePending();
}

void NotificationReminders::reschedule(int64_t speed, int64_t streak) {
    const uint64_t request = ++request_;
    removePending();
    if (!defaults_->boolValue(enabledKey).value_or(true)) {
        return;
    }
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
    if (!bus_.isConnected()) {
        answer(Authorization::denied);
        return;
    }
    QDBusMessage owner = busDaemonCall(QStringLiteral("NameHasOwner"));
    owner << service;
    callAsync(bus_, owner, this, [this, answer](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
            reply.arguments().constFirst().toBool()) {
            answer(Authorization::authorized);
            return;
        }
        callAsync(bus_, busDaemonCall(QStringLiteral("ListActivatableNames")), this,
                  [answer](const QDBusMessage& names) {
                      const bool activatable =
                          names.type() == QDBusMessage::ReplyMessage && !names.arguments().isEmpty() &&
                          names.arguments().constFirst().toStringList().contains(service);
                      answer(activatable ? Authorization::authorized : Authorization::denied);
                  });
    });
}

void NotificationReminders::show(const ReminderCatalog::Message& message) {
    callAsync(bus_, QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetCapabilities")),
              this, [this, message](const QDBusMessage& reply) {
                  const bool readsMarkup =
                      reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                      reply.arguments().constFirst().toStringList().contains(QStringLiteral("body-markup"));
                  notify(message, readsMarkup);
              });
}

void NotificationReminders::notify(const ReminderCatalog::Message& message, bool readsMarkup) {
    const QString body = QString::fromStdString(message.body);
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    call << QStringLiteral("Keystrel") << uint{0} << QStringLiteral("keystrel")
         << QString::fromStdString(message.title) << (readsMarkup ? escapedForMarkup(body) : body)
         << QStringList() << QVariantMap() << int{-1};
    callAsync(bus_, call, this, [this](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ErrorMessage) {
            failed("Showing the reminder failed", reply.errorMessage().toStdString());
        }
    });
}

} // namespace keystrel
