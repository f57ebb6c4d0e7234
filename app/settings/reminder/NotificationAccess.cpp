/*
 * Connects the settings page to the desktop's notifications through functions handed in at
 * construction: one answers whether notifications can be shown, the other starts a program. The
 * static helpers supply a real lookup and a real start that fit those parameters. A missing
 * function turns the matching call into a no-op, so the page's callback is then not called at all.
 */
#include "NotificationAccess.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(settingsLog, "settings")

namespace keystrel {

NotificationAccess::NotificationAccess(Query query, std::optional<ProgramCommand> settings, Starting start,
                                       bool remindsWhileClosed, QObject* parent)
    : QObject(parent), query_(std::move(query)), settings_(std::move(settings)), start_(std::move(start)),
      remindsWhileClosed_(remindsWhileClosed) {}

void NotificationAccess::query(QObject* context, const QJSValue& answer) const {
    if (!query_) {
        return;
    }
    // The answer may arrive after the page is gone; the guarded pointer turns null when `context`
    // is destroyed, and the script function is then left alone.
    QPointer<QObject> receiver(context);
    query_([receiver, answer](bool authorized) mutable {
        if (receiver && answer.isCallable()) {
            answer.call({authorized ? QStringLiteral("authorized") : QStringLiteral("denied")});
        }
    });
}

void NotificationAccess::openSettings() const {
    if (!settings_ || !start_) {
        return;
    }
    // Failure is only logged; the caller gets no result.
    if (!start_(*settings_)) {
        qCWarning(settingsLog).noquote() << QStringLiteral("Opening the notification settings failed: %1 "
                                                           "could not be started")
                                                .arg(QString::fromStdString(settings_->program));
    }
}

std::optional<ProgramCommand> NotificationAccess::installedSettings() {
    return notificationSettingsCommand(
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString(),
        [](std::string_view name) -> std::optional<std::string> {
            // The view need not end in a null character, so its length is passed along.
            // findExecutable returns an empty path when it finds nothing, which becomes none.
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
