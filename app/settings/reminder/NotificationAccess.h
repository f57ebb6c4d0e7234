#pragma once

#include "app/settings/model/NotificationSettingsCommand.h"

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace keystrel {

// What the reminder row may learn and do about notifications on this desktop. Linux asks nobody for
// permission: notifications are "authorized" while a notification service can be reached on the session bus
// and "denied" while none can. Nothing is ever requested. Whether the reminder also shows while Keystrel is
// closed depends on a user service manager that keeps its timer.
class NotificationAccess : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")

    // Whether a known notification settings program is installed.
    Q_PROPERTY(bool canOpenSettings READ canOpenSettings CONSTANT)
    // Whether the reminder is shown at its time while Keystrel is not running.
    Q_PROPERTY(bool remindsWhileClosed READ remindsWhileClosed CONSTANT)

public:
    // Tells whether notifications can be shown, on the main thread.
    using Query = std::function<void(std::function<void(bool authorized)>)>;
    // Starts a program without a shell; false when it could not be started.
    using Starting = std::function<bool(const ProgramCommand&)>;

    NotificationAccess(Query query, std::optional<ProgramCommand> settings, Starting start,
                       bool remindsWhileClosed, QObject* parent = nullptr);

    [[nodiscard]] bool canOpenSettings() const { return settings_.has_value(); }
    [[nodiscard]] bool remindsWhileClosed() const { return remindsWhileClosed_; }

    // Calls `answer` with "authorized" or "denied" while `context` still exists.
    Q_INVOKABLE void query(QObject* context, const QJSValue& answer) const;
    // Starts the desktop's notification settings; does nothing without a program for them.
    Q_INVOKABLE void openSettings() const;

    // The running desktop's own settings program, where it is installed on the PATH.
    [[nodiscard]] static std::optional<ProgramCommand> installedSettings();
    // Starts the command detached, as its own process.
    [[nodiscard]] static bool startDetached(const ProgramCommand& command);

private:
    Query query_;
    std::optional<ProgramCommand> settings_;
    Starting start_;
    bool remindsWhileClosed_;
};

} // namespace keystrel
