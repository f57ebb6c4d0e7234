#include "SavePanelRaceHistorySaver.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace {

// The portal's file filters: a name and its patterns, each a glob (0) or a MIME type (1).
struct FilePattern {
    uint kind = 0;
    QString pattern;
};
struct FileFilter {
    QString name;
    QList<FilePattern> patterns;
};

QDBusArgument& operator<<(QDBusArgument& argument, const FilePattern& pattern) {
    argument.beginStructure();
    argument << pattern.kind << pattern.pattern;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FilePattern& pattern) {
    argument.beginStructure();
    argument >> pattern.kind >> pattern.pattern;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const FileFilter& filter) {
    argument.beginStructure();
    argument << filter.name << filter.patterns;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FileFilter& filter) {
    argument.beginStructure();
    argument >> filter.name >> filter.patterns;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(FilePattern)
Q_DECLARE_METATYPE(FileFilter)

namespace keystrel {

namespace {

constexpr uint portalAccepted = 0;
constexpr uint portalCancelled = 1;

FileFilter csvFilter() {
    return {QStringLiteral("CSV"), {{0, QStringLiteral("*.csv")}, {1, QStringLiteral("text/csv")}}};
}

// The Documents folder, or the home folder where there is none yet.
QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Where the portal will answer a request with this token: its documented request path, made from our
// unique bus name, so that the answer is heard even when it comes before the call returns.
QString requestPath(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

} // namespace

SavePanelRaceHistorySaver::SavePanelRaceHistorySaver(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    qDBusRegisterMetaType<FilePattern>();
    qDBusRegisterMetaType<QList<FilePattern>>();
    qDBusRegisterMetaType<FileFilter>();
    qDBusRegisterMetaType<QList<FileFilter>>();
}

void SavePanelRaceHistorySaver::save(QByteArray text, QString suggestedName, Done done) {
    if (pending_) {
        done(std::make_exception_ptr(RaceHistorySaveError("Another export is being saved")), {});
        return;
    }
    pending_ = Pending{std::move(text), suggestedName + QStringLiteral(".csv"), std::move(done)};
    if (bus_.isConnected()) {
        askPortal();
    } else {
        askDialog();
    }
}

void SavePanelRaceHistorySaver::askPortal() {
    const QString token = QStringLiteral("keystrel_%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    requestPath_ = requestPath(bus_, token);
    // Only the portal's own answer counts: the bus delivers signals of that service's owner alone.
    bus_.connect(QString::fromLatin1(portalService), requestPath_,
                 QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), this,
                 SLOT(portalAnswered(uint, QVariantMap)));

    QByteArray folder = QFile::encodeName(documentsFolder());
    folder.append('\0');
    const QVariantMap options{
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("modal"), true},
        {QStringLiteral("current_name"), pending_->fileName},
        {QStringLiteral("current_folder"), folder},
        {QStringLiteral("filters"), QVariant::fromValue(QList<FileFilter>{csvFilter()})},
        {QStringLiteral("current_filter"), QVariant::fromValue(csvFilter())},
    };
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
                                       QString::fromLatin1(fileChooserInterface), QStringLiteral("SaveFile"));
    call << QString() << tr("Export Race History") << options;
    // The user may take their time over the dialog; the call itself only opens it.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *finished;
        if (!pending_) {
            return;
        }
        if (reply.isError()) {
            // No portal, or one without a file chooser: the page's own dialog asks instead.
            stopListening();
            askDialog();
            return;
        }
        const QString handle = reply.value().path();
        if (handle != requestPath_) {
            // Older portals answer on a path of their own choosing.
            stopListening();
            requestPath_ = handle;
            bus_.connect(QString::fromLatin1(portalService), requestPath_,
                         QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), this,
                         SLOT(portalAnswered(uint, QVariantMap)));
        }
    });
}

void SavePanelRaceHistorySaver::portalAnswered(uint response, const QVariantMap& results) {
    stopListening();
    if (!pending_) {
        return;
    }
    if (response == portalCancelled) {
        finish(nullptr);
        return;
    }
    const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
    if (response != portalAccepted || uris.isEmpty()) {
        finish(std::make_exception_ptr(RaceHistorySaveError("The file chooser closed without a place")));
        return;
    }
    writeTo(QUrl(uris.constFirst()));
}

void SavePanelRaceHistorySaver::askDialog() {
    if (!isSignalConnected(QMetaMethod::fromSignal(&SavePanelRaceHistorySaver::fileDialogRequested))) {
        finish(std::make_exception_ptr(RaceHistorySaveError("No file dialog is open to choose a place")));
        return;
    }
    emit fileDialogRequested(pending_->fileName, QUrl::fromLocalFile(documentsFolder()));
}

void SavePanelRaceHistorySaver::chooseFile(const QUrl& file) {
    if (pending_) {
        writeTo(file);
    }
}

void SavePanelRaceHistorySaver::cancelChoice() {
    if (pending_) {
        finish(nullptr);
    }
}

bool SavePanelRaceHistorySaver::fileExists(const QUrl& file) {
    return file.isLocalFile() && QFileInfo::exists(file.toLocalFile());
}

void SavePanelRaceHistorySaver::writeTo(const QUrl& file) {
    if (!file.isLocalFile()) {
        finish(std::make_exception_ptr(RaceHistorySaveError("The chosen place is not a local file")));
        return;
    }
    try {
        writeFile(file.toLocalFile(), pending_->text);
        finish(nullptr, file.toLocalFile());
    } catch (const RaceHistorySaveError&) {
        finish(std::current_exception());
    }
}

void SavePanelRaceHistorySaver::writeFile(const QString& path, const QByteArray& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw RaceHistorySaveError(file.errorString().toStdString());
    }
    file.write("\xEF\xBB\xBF", 3);
    file.write(text);
    if (!file.commit()) {
        throw RaceHistorySaveError(file.errorString().toStdString());
    }
}

void SavePanelRaceHistorySaver::finish(std::exception_ptr failure, const QString& writtenFile) {
    auto pending = std::move(pending_);
    pending_.reset();
    pending->done(std::move(failure), writtenFile);
}

void SavePanelRaceHistorySaver::stopListening() {
    if (!requestPath_.isEmpty()) {
        bus_.disconnect(QString::fromLatin1(portalService), requestPath_,
                        QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), this,
                        SLOT(portalAnswered(uint, QVariantMap)));
        requestPath_.clear();
    }
}

} // namespace keystrel
