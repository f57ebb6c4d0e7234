#pragma once

#include "app/support/PortalFileChooser.h"

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace keystrel {

// Hands the speed card's picture on, in place of a sharing service: to the clipboard, or into a PNG file
// where the user chooses, through the desktop's file chooser portal when there is one, else through the
// page's file dialog, which answers `fileDialogRequested` with `chooseFile` or `cancelChoice`. The file is
// written so that a failed save leaves what was there; a failure is told through `failed`. One save at a
// time; main thread only.
class SpeedPictureSaver : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SpeedPictureSaver(QObject* parent = nullptr);
    SpeedPictureSaver(QDBusConnection bus, QObject* parent);

    // Puts the picture on the clipboard.
    Q_INVOKABLE void copy(const QImage& picture);
    // Asks where to save the picture, offering `suggestedName` (".png" added) in the Pictures folder (the
    // home folder while there is none).
    Q_INVOKABLE void save(const QImage& picture, const QString& suggestedName);
    // The file dialog's answers.
    Q_INVOKABLE void chooseFile(const QUrl& file);
    Q_INVOKABLE void cancelChoice();
    // Records "SessionSpeedShared" with the run's words per minute.
    Q_INVOKABLE static void recordShared(int wpm);

    // Writes the picture as PNG; the reason it could not, as the end of a sentence, else nothing.
    [[nodiscard]] static std::optional<QString> writePicture(const QString& path, const QImage& picture);

signals:
    void fileDialogRequested(const QString& fileName, const QUrl& folder);
    void saved(const QString& path);
    // "Saving the picture failed: <reason>".
    void failed(const QString& message);

private:
    void portalAnswered(const FileChoice& choice);
    void askDialog();
    void writeTo(const QUrl& file);
    void fail(const QString& reason);

    PortalFileChooser chooser_;
    std::optional<QImage> pending_;
    QString fileName_;
};

} // namespace keystrel
