#include "PortalFileChooser.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

constexpr uint portalAccepted = 0;
constexpr uint portalCancelled = 1;

// Where the portal answers a request with this token: its documented request path, made from our unique
// bus name, so that the answer is heard even when it comes before the call returns.
QString requestPath(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

QVariantMap saveOptions(const PortalFileChooser::SaveQuestion& question, const QString& token) {
    // The portal takes the folder as the bytes of a file name, ending in a NUL.
    QByteArray folder = QFile::encodeName(question.folder);
    folder.append('\0');
    QVariantMap options{
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("modal"), true},
        {QStringLiteral("current_name"), question.fileName},
        {QStringLiteral("current_folder"), folder},
    };
    if (question.type) {
        const FileFilter filter{question.type->name,
                                {{0, question.type->glob}, {1, question.type->mimeType}}};
        options.insert(QStringLiteral("filters"), QVariant::fromValue(QList<FileFilter>{filter}));
        options.insert(QStringLiteral("current_filter"), QVariant::fromValue(filter));
    }
    return options;
}

} // namespace

PortalFileChooser::PortalFileChooser(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    qDBusRegisterMetaType<FilePattern>();
    qDBusRegisterMetaType<QList<FilePattern>>();
    qDBusRegisterMetaType<FileFilter>();
    qDBusRegisterMetaType<QList<FileFilter>>();
}

QString PortalFileChooser::existingFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void PortalFileChooser::askWhereToSave(const SaveQuestion& question,
                                       std::function<void(FileChoice)> answered) {
    if (answered_) {
        answer({FileChoice::Kind::cancelled, {}});
    }
    if (!bus_.isConnected()) {
        answered({FileChoice::Kind::unavailable, {}});
        return;
    }
    answered_ = std::move(answered);
    const QString token = QStringLiteral("keystrel_%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    listen(requestPath(bus_, token));

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath,
                                                       QStringLiteral("org.freedesktop.portal.FileChooser"),
                                                       QStringLiteral("SaveFile"));
    call << QString() << question.title << saveOptions(question, token);
    // The user may take their time over the dialog; the call itself only opens it.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, asked = requestPath_](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                if (!answered_ || requestPath_ != asked) {
                    return;
                }
                if (reply.isError()) {
                    // No portal, or one without a file chooser.
                    answer({FileChoice::Kind::unavailable, {}});
                    return;
                }
                const QString handle = reply.value().path();
                if (handle != requestPath_) {
                    // Older portals answer on a path of their own choosing.
                    listen(handle);
                }
            });
}

void PortalFileChooser::portalAnswered(uint response, const QVariantMap& results) {
    if (!answered_) {
        return;
    }
    if (response == portalCancelled) {
        answer({FileChoice::Kind::cancelled, {}});
        return;
    }
    const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
    if (response != portalAccepted || uris.isEmpty()) {
        answer({FileChoice::Kind::closedWithoutPlace, {}});
        return;
    }
    answer({FileChoice::Kind::chosen, QUrl(uris.constFirst())});
}

void PortalFileChooser::listen(const QString& path) {
    stopListening();
    requestPath_ = path;
    // Only the portal's own answer counts: the bus delivers signals of that service's owner alone.
    bus_.connect(portalService, requestPath_, requestInterface, QStringLiteral("Response"), this,
                 SLOT(portalAnswered(uint, QVariantMap)));
}

void PortalFileChooser::stopListening() {
    if (!requestPath_.isEmpty()) {
        bus_.disconnect(portalService, requestPath_, requestInterface, QStringLiteral("Response"), this,
                        SLOT(portalAnswered(uint, QVariantMap)));
        requestPath_.clear();
    }
}

void PortalFileChooser::answer(FileChoice choice) {
    stopListening();
    // The answer may ask again at once.
    auto answered = std::exchange(answered_, nullptr);
    answered(std::move(choice));
}

} // namespace keystrel
