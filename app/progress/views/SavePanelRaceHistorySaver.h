#pragma once

#include "RaceHistorySaving.h"

#include <QDBusConnection>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <stdexcept>

class QDBusMessage;

namespace keystrel {

// The one error of the saver: a file that could not be written, or a file chooser that gave no usable
// place. The reason reads as a sentence's end ("Permission denied").
class RaceHistorySaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Saves the race history where the user chooses: through the desktop's file chooser portal
// (org.freedesktop.portal.FileChooser.SaveFile) when the session bus has one, else through the file
// dialog of the page, which answers `fileDialogRequested` with `chooseFile` or `cancelChoice`. Either way
// it offers comma-separated files, the Documents folder and the suggested name with ".csv", and writes the
// byte-order mark and the text through a file beside the chosen one that then replaces it whole, so a
// failed write leaves what was there before. One save at a time; main thread only.
class SavePanelRaceHistorySaver : public QObject, public RaceHistorySaving {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the progress model has the saver")

public:
    static constexpr const char* portalService = "org.freedesktop.portal.Desktop";
    static constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
    static constexpr const char* fileChooserInterface = "org.freedesktop.portal.FileChooser";

    explicit SavePanelRaceHistorySaver(QDBusConnection bus = QDBusConnection::sessionBus(),
                                       QObject* parent = nullptr);

    void save(QByteArray text, QString suggestedName, Done done) override;

    // The file dialog's answers.
    Q_INVOKABLE void chooseFile(const QUrl& file);
    Q_INVOKABLE void cancelChoice();
    // Whether the file the dialog chose is there already, which the page asks about before replacing it.
    Q_INVOKABLE [[nodiscard]] static bool fileExists(const QUrl& file);

    // The bytes of the file: the UTF-8 byte-order mark, then the text. Throws RaceHistorySaveError.
    static void writeFile(const QString& path, const QByteArray& text);

signals:
    // Asks the page's file dialog for a place; `fileName` ends in ".csv".
    void fileDialogRequested(const QString& fileName, const QUrl& folder);

private slots:
    void portalAnswered(uint response, const QVariantMap& results);

private:
    struct Pending {
        QByteArray text;
        QString fileName;
        Done done;
    };

    void askPortal();
    void askDialog();
    void finish(std::exception_ptr failure, const QString& writtenFile = {});
    void writeTo(const QUrl& file);
    void stopListening();

    QDBusConnection bus_;
    std::optional<Pending> pending_;
    QString requestPath_;
};

} // namespace keystrel
