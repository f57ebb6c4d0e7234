// A notification service for trying the reminder without a desktop: it takes org.freedesktop.Notifications
// on the session bus, writes each notification it is asked to show as one line of JSON, and, with
// --click-after, clicks it that many milliseconds later as a server of version 1.2 does on Wayland: the
// activation token it asks the compositor for first, then the default action, then the close.
#include "app/shell/start/WaylandActivation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

// This one string serves as the bus name the program takes and as the interface its signals are
// sent on, so it has to stay equal to the interface in the class info of FakeNotifications.
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// Qt exports the public slots as D-Bus methods and takes their signatures from the C++ types, so
// changing a slot's name, parameter types or their order changes what clients can call. The class
// info gives the interface name clients address; without it Qt would make one up from the class
// name.
class FakeNotifications final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    FakeNotifications(QString log, std::optional<int> clickAfter)
        : log_(std::move(log)), clickAfter_(clickAfter) {}

public slots:
    // The unnamed uint and int hold the places of the id to replace and the timeout. Both are
    // ignored but must stay for the signature to match, so a notification sent as a replacement
    // still gets a new id.
    uint Notify(const QString& application, uint, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int) {
        // Counting before use makes the first id 1, since 0 is not a valid notification id.
        const uint id = ++lastId_;
        const QJsonObject shown{{QStringLiteral("id"), static_cast<qint64>(id)},
                                {QStringLiteral("application"), application},
                                {QStringLiteral("icon"), icon},
                                {QStringLiteral("summary"), summary},
                                {QStringLiteral("body"), body},
                                {QStringLiteral("actions"), QJsonValue::fromVariant(actions)},
                                {QStringLiteral("hints"), QJsonValue::fromVariant(hints)}};
        const QByteArray line = QJsonDocument(shown).toJson(QJsonDocument::Compact) + '\n';
        std::fputs(line.constData(), stdout);
        // Stdout is buffered when it goes to a pipe, so without the flush a waiting reader would
        // not see the line until later.
        std::fflush(stdout);
        if (!log_.isEmpty()) {
            QFile file(log_);
            if (file.open(QIODevice::Append)) {
                file.write(line);
            }
        }
        if (clickAfter_) {
            // The click runs from the event loop after this slot has returned, so even a delay of
            // 0 lets the caller have the id before signals name it.
            QTimer::singleShot(*clickAfter_, this, [id] { click(id); });
        }
        return id;
    }
    QStringList GetCapabilities() { return {QStringLiteral("body"), QStringLiteral("actions")}; }
    // Qt sends the return value first and then the reference parameters in their order, so the
    // reply carries name, vendor, version and protocol version.
    QString GetServerInformation(QString& vendor, QString& version, QString& protocolVersion) {
        vendor = QStringLiteral("Keystrel");
        version = QStringLiteral("1");
        protocolVersion = QStringLiteral("1.2");
        return QStringLiteral("keystrel-fake-notifications");
    }
    // The reason 3 marks a close asked for by this call, where click() sends 2 for a dismissal.
    // The explicit uint keeps the argument unsigned on the bus.
    void CloseNotification(uint id) { announce(QStringLiteral("NotificationClosed"), {id, uint{3}}); }

private:
    static void announce(const QString& name, const QVariantList& arguments) {
        QDBusMessage signal = QDBusMessage::createSignal(path, service, name);
        signal.setArguments(arguments);
        QDBusConnection::sessionBus().send(signal);
    }

    static void click(uint id) {
        // Without a compositor, or one that gives none, the click carries no token, as on X11.
        const std::string token = requestWaylandActivationTokenFor();
        // The token goes out before the action because the client needs it in hand when it handles
        // the action and raises its window.
        if (!token.empty()) {
            announce(QStringLiteral("ActivationToken"), {id, QString::fromStdString(token)});
        }
        announce(QStringLiteral("ActionInvoked"), {id, QStringLiteral("default")});
        announce(QStringLiteral("NotificationClosed"), {id, uint{2}});
    }

    static std::string requestWaylandActivationTokenFor() {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            return {};
        }
        return keystrel::requestWaylandActivationToken("com.keystrel.Keystrel");
    }

    QString log_;
    std::optional<int> clickAfter_;
    uint lastId_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A notification service that records and clicks."));
    parser.addHelpOption();
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Appends each notification to FILE."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption clickAfter(
        QStringLiteral("click-after"),
        QStringLiteral("Clicks each notification MS milliseconds after it shows."), QStringLiteral("MS"));
    parser.addOptions({log, clickAfter});
    parser.process(application);
    std::optional<int> click;
    if (parser.isSet(clickAfter)) {
        bool number = false;
        click = parser.value(clickAfter).toInt(&number);
        // Text that is not a number leaves `number` false, and a negative delay is refused too; 0
        // is allowed and differs from leaving the option out, which means no clicks.
        if (!number || *click < 0) {
            std::fputs("keystrel-fake-notifications: --click-after takes milliseconds\n", stderr);
            return 2;
        }
    }
    // Without --log the value is an empty string, which turns the file off and leaves stdout as
    // the only record.
    FakeNotifications notifications(parser.value(log), click);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is registered before the name, so a client that calls as soon as the name appears
    // finds it there.
    if (!bus.registerObject(path, &notifications, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(service)) {
        std::fprintf(stderr, "keystrel-fake-notifications: %s is taken or there is no session bus\n",
                     qPrintable(service));
        return 1;
    }
    return QCoreApplication::exec();
}

#include "main.moc"
