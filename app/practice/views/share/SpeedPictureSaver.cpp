#include "SpeedPictureSaver.h"

#include "telemetry/Telemetry.h"

#include <QClipboard>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

Q_LOGGING_CATEGORY(shareLog, "share")

namespace keystrel {

SpeedPictureSaver::SpeedPictureSaver(QObject* parent)
    : SpeedPictureSaver(QDBusConnection::sessionBus(), parent) {}

SpeedPictureSaver::SpeedPictureSaver(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {}

void SpeedPictureSaver::copy(const QImage& picture) {
    if (!picture.isNull()) {
        QGuiApplication::clipboard()->setImage(picture);
    }
}

void SpeedPictureSaver::recordShared(int wpm) {
    Telemetry::shared()->track(TelemetryEnvelope::EventKind{"SessionSpeedShared", {}},
                               TelemetryProperties{{"WPM", std::to_string(wpm)}});
}

void SpeedPictureSaver::save(const QImage& picture, const QString& suggestedName) {
    if (picture.isNull() || pending_) {
        return;
    }
    pending_ = picture;
    fileName_ = suggestedName.endsWith(QStringLiteral(".png")) ? suggestedName : suggestedName + ".png";
    const bool hasPortal = bus_.isConnected() && bus_.interface() != nullptr &&
                           bus_.interface()->isServiceRegistered(QString::fromLatin1(portalService));
    if (hasPortal) {
        askPortal();
    } else {
        askDialog();
    }
}

void SpeedPictureSaver::askPortal() {
    // The request's path is known before the call, so that its answer cannot arrive unheard.
    const QString token = QStringLiteral("keystrel_%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    QString sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    requestPath_ = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    bus_.connect(QString::fromLatin1(portalService), requestPath_,
                 QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), this,
                 SLOT(portalAnswered(uint, QVariantMap)));

    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
                                       QString::fromLatin1(fileChooserInterface), QStringLiteral("SaveFile"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QByteArray currentFolder = QFile::encodeName(folder);
    currentFolder.append('\0');
    QVariantMap options{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("current_name"), fileName_},
                        {QStringLiteral("current_folder"), currentFolder},
                        {QStringLiteral("modal"), true}};
    call << QString() << tr("Save Picture") << options;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answer) {
        answer->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *answer;
        if (reply.isError()) {
            // A portal without a file chooser: the page's own dialog asks instead.
            qCWarning(shareLog).noquote()
                << "Asking the file chooser portal failed:" << reply.error().message();
            stopListening();
            askDialog();
        }
    });
}

void SpeedPictureSaver::askDialog() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    emit fileDialogRequested(fileName_, QUrl::fromLocalFile(folder));
}

void SpeedPictureSaver::portalAnswered(uint response, const QVariantMap& results) {
    stopListening();
    const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
    if (response != 0 || uris.isEmpty()) {
        cancelChoice();
        return;
    }
    writeTo(QUrl(uris.constFirst()));
}

void SpeedPictureSaver::chooseFile(const QUrl& file) {
    writeTo(file);
}

void SpeedPictureSaver::cancelChoice() {
    pending_.reset();
}

void SpeedPictureSaver::stopListening() {
    if (!requestPath_.isEmpty()) {
        bus_.disconnect(QString::fromLatin1(portalService), requestPath_,
                        QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), this,
                        SLOT(portalAnswered(uint, QVariantMap)));
        requestPath_.clear();
    }
}

void SpeedPictureSaver::writeTo(const QUrl& file) {
    if (!pending_) {
        return;
    }
    const QImage picture = *pending_;
    pending_.reset();
    std::optional<QString> failure;
    if (!file.isLocalFile()) {
        failure = tr("the chosen place is not a file");
    } else {
        failure = writePicture(file.toLocalFile(), picture);
    }
    if (failure) {
        qCWarning(shareLog).noquote() << "Saving the picture failed:" << *failure;
        emit failed(tr("Saving the picture failed: %1").arg(*failure));
        return;
    }
    emit saved(file.toLocalFile());
}

std::optional<QString> SpeedPictureSaver::writePicture(const QString& path, const QImage& picture) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (!picture.save(&file, "PNG")) {
        file.cancelWriting();
        return file.error() != QFileDevice::NoError ? file.errorString()
                                                    : tr("the picture could not be written");
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

} // namespace keystrel
