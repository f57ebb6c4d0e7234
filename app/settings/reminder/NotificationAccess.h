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
// and "denied" while none can. Nothing is ever requested.
class NotificationAccess : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")

    // Whether a known notification settings program is installed.
    Q_PROPERTY(bool canOpenSettings READ canOpenSettings CONSTANT)

public:
    // Tells whether notifications can be shown, on the main thread.
    using Query = std::function<void(std::function<void(bool authorized)>)>;
    // Starts a program without a shell; false when it could not be started.
    using Starting = std::function<bool(const ProgramCommand&)>;

    NotificationAccess(Query query, std::optional<ProgramCommand> settings, Starting start,
                       QObject* parent = nullptr);

    [[nodiscard]] bool canOpenSettings() const { return settings_.has_value(); }

    // Calls `answer` with "authorized" or "denied" while `context` still exists.
    Q_INVOKABLE void query(QObject* context, const QJSValue& answer) const;
    // Starts the desktop's notification settings; does nothing without a program for them.
    Q_INVOKABLE void openSettings() const;

    // The settings program of this desktop among those installed on its PATH.
    [[nodiscard]] static std::optional<ProgramCommand> installedSettings();
    // Starts the command detached, as its own process.
    [[nodiscard]] static bool startDetached(const ProgramCommand& command);

private:
    Query query_;
    std::optional<ProgramCommand> settings_;
    Starting start_;
};

} // namespace keystrel
