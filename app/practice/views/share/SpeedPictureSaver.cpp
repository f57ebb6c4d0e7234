/*
 * Carries one picture from the save request to a PNG file, holding it while the user picks a
 * place. The portal is asked first, and its answer leads to writing, dropping the picture,
 * reporting a failure or falling back to the page's dialog. Both ways of choosing meet in the same
 * write step, which ends in either the saved or the failed signal.
 */
#include "SpeedPictureSaver.h"

#include "app/support/FileReplacement.h"
#include "telemetry/Telemetry.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(shareLog, "share")

namespace keystrel {

namespace {

QString picturesFolder() {
    return PortalFileChooser::existingFolder(QStandardPaths::PicturesLocation);
}

} // namespace

SpeedPictureSaver::SpeedPictureSaver(QObject* parent)
    : SpeedPictureSaver(QDBusConnection::sessionBus(), parent) {}

SpeedPictureSaver::SpeedPictureSaver(QDBusConnection bus, QObject* parent)
    : QObject(parent), chooser_(std::move(bus)) {}

// A null picture leaves the clipboard's present content in place.
void SpeedPictureSaver::copy(const QImage& picture) {
    if (!picture.isNull()) {
        QGuiApplication::clipboard()->setImage(picture);
    }
}

void SpeedPictureSaver::recordShared(int wpm) {
    Telemetry::shared()->track(TelemetryEnvelope::EventKind{"SessionSpeedShared", {}},
                               TelemetryProperties{{"WPM", std::to_string(wpm)}});
}

// The pending picture doubles as the busy flag: while it is set, a further request is dropped
// without a signal.
void SpeedPictureSaver::save(const QImage& picture, const QString& suggestedName) {
    if (picture.isNull() || pending_) {
        return;
    }
    pending_ = picture;
    // The check is case-sensitive: "run" becomes "run.png", "run.png" stays, and "run.PNG" becomes
    // "run.PNG.png".
    fileName_ = suggestedName.endsWith(QStringLiteral(".png")) ? suggestedName : suggestedName + ".png";
    chooser_.askWhereToSave(
        {tr("Save Picture"), fileName_, picturesFolder(),
         SavedFileType{QStringLiteral("PNG"), QStringLiteral("*.png"), QStringLiteral("image/png")}},
        [this](const FileChoice& choice) { portalAnswered(choice); });
}

void SpeedPictureSaver::portalAnswered(const FileChoice& choice) {
    switch (choice.kind) {
    case FileChoice::Kind::chosen:
        writeTo(choice.file);
        return;
    case FileChoice::Kind::cancelled:
        cancelChoice();
        return;
    case FileChoice::Kind::closedWithoutPlace:
        // The picture is released before the failure is told, so a handler of that signal can
        // start a new save.
        pending_.reset();
        fail(tr("the file chooser closed without a place"));
        return;
    // The picture stays pending here, since the dialog's answer still needs it. That answer must
    // come, as a file or a cancellation, before another save is accepted.
    case FileChoice::Kind::unavailable:
        askDialog();
        return;
    }
}

void SpeedPictureSaver::askDialog() {
    emit fileDialogRequested(fileName_, QUrl::fromLocalFile(picturesFolder()));
}

void SpeedPictureSaver::chooseFile(const QUrl& file) {
    writeTo(file);
}

void SpeedPictureSaver::cancelChoice() {
    pending_.reset();
}

void SpeedPictureSaver::writeTo(const QUrl& file) {
    // An answer that comes after the save was cancelled or already written has nothing to write
    // and is ignored.
    if (!pending_) {
        return;
    }
    // The picture is taken out first, so that the saver is free again by the time either signal is
    // emitted, whatever the outcome.
    const QImage picture = *pending_;
    pending_.reset();
    if (const auto failure = file.isLocalFile() ? writePicture(file.toLocalFile(), picture)
                                                : tr("the chosen place is not a file")) {
        fail(*failure);
        return;
    }
    emit saved(file.toLocalFile());
}

void SpeedPictureSaver::fail(const QString& reason) {
    qCWarning(shareLog).noquote() << "Saving the picture failed:" << reason;
    emit failed(tr("Saving the picture failed: %1").arg(reason));
}

std::optional<QString> SpeedPictureSaver::writePicture(const QString& path, const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        return tr("the picture could not be written");
    }
    // The PNG is encoded in memory beforehand, so a picture that cannot be encoded never touches
    // the file at the path.
    return replaceFileContents(path, png);
}

} // namespace keystrel
