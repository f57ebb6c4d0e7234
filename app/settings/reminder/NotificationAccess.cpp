#include "NotificationAccess.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(settingsLog, "settings")

namespace keystrel {

NotificationAccess::NotificationAccess(Query query, std::optional<ProgramCommand> settings, Starting start,
                                       QObject* parent)
    : QObject(parent), m_query(std::move(query)), m_settings(std::move(settings)), m_start(std::move(start)) {
}

void NotificationAccess::query(QObject* context, const QJSValue& answer) const {
    if (!m_query) {
        return;
    }
    QPointer<QObject> receiver(context);
    m_query([receiver, answer](bool authorized) mutable {
        if (receiver && answer.isCallable()) {
            answer.call({authorized ? QStringLiteral("authorized") : QStringLiteral("denied")});
        }
    });
}

void NotificationAccess::openSettings() const {
    if (!m_settings || !m_start) {
        return;
    }
    if (!m_start(*m_settings)) {
        qCWarning(settingsLog).noquote() << QStringLiteral("Opening the notification settings failed: %1 "
                                                           "could not be started")
                                                .arg(QString::fromStdString(m_settings->program));
    }
}

std::optional<ProgramCommand> NotificationAccess::installedSettings() {
    return notificationSettingsCommand(
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString(),
        [](std::string_view name) -> std::optional<std::string> {
            const QString path = QStandardPaths::findExecutable(QString::fromUtf8(name.data(), name.size()));
            return path.isEmpty() ? std::nullopt : std::optional(path.toStdString());
        });
}

bool NotificationAccess::startDetached(const ProgramCommand& command) {
    QStringList arguments;
    for (const std::string& argument : command.arguments) {
        arguments.append(QString::fromStdString(argument));
    }
    return QProcess::startDetached(QString::fromStdString(command.program), arguments);
}

} // namespace keystrel
