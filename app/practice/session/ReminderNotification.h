#pragma once

#include "app/practice/model/ReminderCatalog.h"

#include <QDBusConnection>
#include <QObject>
#include <optional>

namespace keystrel {

// One practice reminder on the desktop's notification service: shown with an asynchronous Notify call, its
// body escaped for servers that read markup, under the application's icon and desktop entry, with the
// desktop's sound for a new message and a default action. It tells when that notification, and no other of
// the desktop's, is clicked or closed.
class ReminderNotification final : public QObject {
    Q_OBJECT

public:
    explicit ReminderNotification(QDBusConnection bus, QObject* parent = nullptr);

    // Replaces the notification this object follows by a new one.
    void show(const ReminderCatalog::Message& message);

    // The body for a server that reads markup: "&", "<" and ">" as entities.
    [[nodiscard]] static QString escapedForMarkup(const QString& text);

signals:
    // Its default action, once. `activationToken` is the token the server handed for the click (as servers
    // of version 1.2 do on Wayland), with which the window that answers may take the focus; empty without.
    void clicked(const QString& activationToken);
    // Dismissed, expired or closed by the server.
    void closed();
    void failed(const QString& error);

private slots:
    void actionInvoked(uint notification, const QString& action);
    void activationTokenGiven(uint notification, const QString& token);
    void notificationClosed(uint notification, uint reason);

private:
    void notify(const ReminderCatalog::Message& message, bool readsMarkup);

    QDBusConnection bus_;
    // The id the server gave the notification.
    std::optional<uint> shown_;
    QString activationToken_;
};

} // namespace keystrel
