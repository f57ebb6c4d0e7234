#pragma once

#include "RaceHistorySaving.h"
#include "app/support/PortalFileChooser.h"

#include <QDBusConnection>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <stdexcept>

namespace keystrel {

// The one error of the saver: a file that could not be written, or a file chooser that gave no usable
// place. The reason reads as a sentence's end ("Permission denied").
class RaceHistorySaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Saves the race history where the user chooses: through the desktop's file chooser portal when there is
// one, else through the file dialog of the page, which answers `fileDialogRequested` with `chooseFile` or
// `cancelChoice`. Either way it offers comma-separated files, the Documents folder and the suggested name
// with ".csv", and writes the byte-order mark and the text so that a failed write leaves what was there
// before. One save at a time; main thread only.
class SavePanelRaceHistorySaver : public QObject, public RaceHistorySaving {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the progress model has the saver")

public:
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

private:
    struct Pending {
        QByteArray text;
        QString fileName;
        Done done;
    };

    void portalAnswered(const FileChoice& choice);
    void askDialog();
    void finish(std::exception_ptr failure, const QString& writtenFile = {});
    void writeTo(const QUrl& file);

    PortalFileChooser chooser_;
    std::optional<Pending> pending_;
};

} // namespace keystrel
