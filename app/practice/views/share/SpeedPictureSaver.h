#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace keystrel {

// Hands the speed card's picture on, in place of a sharing service: to the clipboard, or into a PNG file
// where the user chooses, through the desktop's file chooser portal
// (org.freedesktop.portal.FileChooser.SaveFile) when the session bus has one, else through the page's file
// dialog, which answers `fileDialogRequested` with `chooseFile` or `cancelChoice`. The file is written
// through a file beside it that then replaces it whole, so a failed save leaves what was there; a failure
// is told through `failed`. One save at a time; main thread only.
class SpeedPictureSaver : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* portalService = "org.freedesktop.portal.Desktop";
    static constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
    static constexpr const char* fileChooserInterface = "org.freedesktop.portal.FileChooser";

    explicit SpeedPictureSaver(QObject* parent = nullptr);
    SpeedPictureSaver(QDBusConnection bus, QObject* parent);

    // Puts the picture on the clipboard.
    Q_INVOKABLE void copy(const QImage& picture);
    // Asks where to save the picture, offering `suggestedName` (".png" added) in the Pictures folder.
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

private slots:
    void portalAnswered(uint response, const QVariantMap& results);

private:
    void askPortal();
    void askDialog();
    void writeTo(const QUrl& file);
    void stopListening();

    QDBusConnection bus_;
    std::optional<QImage> pending_;
    QString fileName_;
    QString requestPath_;
};

} // namespace keystrel
