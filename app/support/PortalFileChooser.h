#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace keystrel {

// The kind of file a save offers, the chooser's one filter: its name ("CSV"), a glob and a MIME type.
struct SavedFileType {
    QString name;
    QString glob;
    QString mimeType;
};

// How a question to the file chooser ended.
struct FileChoice {
    enum class Kind {
        // `file` is the place the user chose.
        chosen,
        cancelled,
        // The chooser ended without a place in another way than a cancel.
        closedWithoutPlace,
        // No file chooser could ask (no session bus, no portal, or a portal without a file chooser): the
        // caller asks through a dialog of its own.
        unavailable,
    };

    Kind kind = Kind::unavailable;
    QUrl file;
};

// Asks the desktop's file chooser portal (org.freedesktop.portal.FileChooser.SaveFile) where to save a
// file, and hears its answer on the request the call names. The one way every save of the application
// asks for a place; the dialog it falls back on is the asking page's. Main thread only.
class PortalFileChooser : public QObject {
    Q_OBJECT

public:
    struct SaveQuestion {
        // The chooser's title, in the interface language.
        QString title;
        QString fileName;
        QString folder;
        std::optional<SavedFileType> type;
    };

    explicit PortalFileChooser(QDBusConnection bus, QObject* parent = nullptr);

    // Calls `answered` once, on the main thread; without a session bus before it returns. One question at a
    // time: a question while another is open ends the earlier one as cancelled.
    void askWhereToSave(const SaveQuestion& question, std::function<void(FileChoice)> answered);

    // The standard folder, or the home folder where there is none yet (Qt names the folder whether or not
    // it exists, and a chooser would open somewhere else).
    [[nodiscard]] static QString existingFolder(QStandardPaths::StandardLocation location);

private slots:
    void portalAnswered(uint response, const QVariantMap& results);

private:
    void listen(const QString& requestPath);
    void stopListening();
    void answer(FileChoice choice);

    QDBusConnection bus_;
    QString requestPath_;
    std::function<void(FileChoice)> answered_;
};

} // namespace keystrel
