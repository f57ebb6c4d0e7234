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
const QString applicationId = QStringLiteral("com.keystrel.Keystrel");
const QString defaultAction = QStringLiteral("default");
// A notification service that is started for the question and never answers counts as none.
constexpr int authorizationTimeout = 5000;

// Sends `message` to the notification service and hands the reply (or the error, also after `timeout`
// milliseconds where one is given) to `answer`.
void callAsync(const QDBusConnection& bus, QDBusMessage message, QObject* context,
               std::function<void(const QDBusMessage&)> answer, int timeout = -1) {
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, timeout), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, answer = std::move(answer)] {
                         watcher->deleteLater();
                         answer(watcher->reply());
                     });
}

} // namespace

NotificationReminders::NotificationReminders(Options options, QObject* parent)
    : QObject(parent), defaults_(std::move(options.defaults)), delay_(options.delay),
      bus_(std::move(options.bus)), wallClock_(std::move(options.wallClock)),
      telemetry_(std::move(options.telemetry)) {
    if (bus_.isConnected()) {
        bus_.connect(service, path, service, QStringLiteral("ActionInvoked"), this,
                     SLOT(actionInvoked(uint, QString)));
    }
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
    // Owning the name, or being one the bus can start, is not enough: a service that crashes on start
    // would take every reminder and show none. Its answer to a harmless call is asked for instead.
    callAsync(
        bus_, QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetServerInformation")),
        this,
        [answer](const QDBusMessage& reply) {
            answer(reply.type() == QDBusMessage::ReplyMessage ? Authorization::authorized
                                                              : Authorization::denied);
        },
        authorizationTimeout);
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
    // The default action is what a click on the notification does; its label is shown by few servers.
    const QStringList actions{defaultAction, tr("Practise Now")};
    // The desktop's own sound for a new message; a server that plays no sounds passes over it.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), applicationId},
                            {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")}};
    call << QStringLiteral("Keystrel") << uint{0} << applicationId << QString::fromStdString(message.title)
         << (readsMarkup ? escapedForMarkup(body) : body) << actions << hints << int{-1};
    callAsync(bus_, call, this, [this](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ErrorMessage) {
            failed("Showing the reminder failed", reply.errorMessage().toStdString());
        } else if (!reply.arguments().isEmpty()) {
            shown_ = reply.arguments().constFirst().toUInt();
        }
    });
}

void NotificationReminders::actionInvoked(uint notification, const QString& action) {
    // Every notification of the desktop is announced to every listener: only this reminder's own counts.
    if (shown_ != notification || action != defaultAction) {
        return;
    }
    shown_.reset();
    emit practiceRequested();
}

} // namespace keystrel
