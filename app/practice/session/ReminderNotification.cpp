/*
 * Shows a reminder over D-Bus in two asynchronous steps and reports what becomes of it. show()
 * first asks the server for its capabilities, and the answer decides whether notify() escapes the
 * body. The reply to Notify brings the id, which is kept in shown_. The slots for the server's
 * signals compare their id with shown_ and drop those that differ; while shown_ is empty, nothing
 * matches. A click or a close empties shown_, which ends the tracking of that notification.
 */
#include "ReminderNotification.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace keystrel {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString applicationId = QStringLiteral("com.keystrel.Keystrel");
const QString defaultAction = QStringLiteral("default");

} // namespace

ReminderNotification::ReminderNotification(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    if (bus_.isConnected()) {
        // These connections are made by signature text: the slots' parameter types must match the
        // arguments of the D-Bus signals, or nothing is delivered.
        bus_.connect(service, path, service, QStringLiteral("ActionInvoked"), this,
                     SLOT(actionInvoked(uint, QString)));
        bus_.connect(service, path, service, QStringLiteral("ActivationToken"), this,
                     SLOT(activationTokenGiven(uint, QString)));
        bus_.connect(service, path, service, QStringLiteral("NotificationClosed"), this,
                     SLOT(notificationClosed(uint, uint)));
    }
}

// Reads the original once and writes to a new string, so the ampersands of the entities it adds
// are not escaped again. For example, "a<b" grows from three characters to six.
QString ReminderNotification::escapedForMarkup(const QString& text) {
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

void ReminderNotification::show(const ReminderCatalog::Message& message) {
    // Forgets the previous notification and its token at once, before the server has answered, so
    // that a late click on it is not taken for the new one.
    shown_.reset();
    activationToken_.clear();
    auto* watcher =
        new QDBusPendingCallWatcher(bus_.asyncCall(QDBusMessage::createMethodCall(
                                        service, path, service, QStringLiteral("GetCapabilities"))),
                                    this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, message] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        // An error or an empty reply counts as a server without markup: the reminder is still
        // sent, with its body as plain text.
        const bool readsMarkup =
            reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
            reply.arguments().constFirst().toStringList().contains(QStringLiteral("body-markup"));
        notify(message, readsMarkup);
    });
}

void ReminderNotification::notify(const ReminderCatalog::Message& message, bool readsMarkup) {
    const QString body = QString::fromStdString(message.body);
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    // The default action is what a click on the notification does; its label is shown by few servers.
    const QStringList actions{defaultAction, tr("Practise Now")};
    // The desktop's own sound for a new message; a server that plays no sounds passes over it.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), applicationId},
                            {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")}};
    // The order and the exact integer types are those of the Notify method. The 0 asks for a new
    // notification in place of none, and -1 leaves the time on screen to the server.
    call << QStringLiteral("Keystrel") << uint{0} << applicationId << QString::fromStdString(message.title)
         << (readsMarkup ? escapedForMarkup(body) : body) << actions << hints << int{-1};
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ErrorMessage) {
            emit failed(reply.errorMessage());
        } else if (!reply.arguments().isEmpty()) {
            // The id is known only from here on; the slots need it to recognise this notification.
            shown_ = reply.arguments().constFirst().toUInt();
        }
    });
}

void ReminderNotification::activationTokenGiven(uint notification, const QString& token) {
    // The token comes in a signal of its own ahead of the click, so it is kept until
    // actionInvoked() hands it on.
    if (shown_ == notification) {
        activationToken_ = token;
    }
}

void ReminderNotification::actionInvoked(uint notification, const QString& action) {
    // Every notification of the desktop is announced to every listener: only this one's own counts.
    if (shown_ != notification || action != defaultAction) {
        return;
    }
    // Emptied before the signal goes out: the close that servers report after a click then matches
    // nothing, so one click does not also emit closed(). The exchange hands the token out once and
    // leaves an empty one behind.
    shown_.reset();
    emit clicked(std::exchange(activationToken_, QString()));
}

void ReminderNotification::notificationClosed(uint notification, uint) {
    if (shown_ != notification) {
        return;
    }
    shown_.reset();
    activationToken_.clear();
    emit closed();
}

} // namespace keystrel
