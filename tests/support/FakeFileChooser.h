#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

namespace keystrel::testing {

// The desktop portal's file chooser on a bus connection of the test's: it keeps the title and options of
// each SaveFile call and answers with the response the test set, on the caller's request path or, as older
// portals do, on a path of its own. A virtual object, so that it needs no meta-object of its own.
class FakeFileChooser final : public QDBusVirtualObject {
public:
    enum class Answering {
        // On the request path the caller made from its token.
        onTheCallersPath,
        // On a path of the portal's own choosing, named only in the call's reply. The answer is sent again
        // until it is heard, since the caller can listen there only once the reply has reached it.
        onItsOwnPath,
        // Every call fails, as with a portal that has no file chooser.
        refusing,
    };

    explicit FakeFileChooser(QDBusConnection bus) : bus_(std::move(bus)) {
        bus_.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), this);
        bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
        repeat_.setInterval(20);
        QObject::connect(&repeat_, &QTimer::timeout, &repeat_, [this] { sendAnswer(); });
    }
    ~FakeFileChooser() override {
        bus_.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        bus_.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    }
    FakeFileChooser(const FakeFileChooser&) = delete;
    FakeFileChooser& operator=(const FakeFileChooser&) = delete;

    // 0 with `uris` for a choice, 1 for a cancel, 2 for a chooser that ended otherwise.
    uint response = 0;
    QStringList uris;
    Answering answering = Answering::onTheCallersPath;
    // Of the last call.
    QString title;
    QVariantMap options;
    int calls = 0;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QStringLiteral("org.freedesktop.portal.FileChooser") ||
            message.member() != QStringLiteral("SaveFile") || message.arguments().size() != 3) {
            return false;
        }
        ++calls;
        title = message.arguments().at(1).toString();
        options = qdbus_cast<QVariantMap>(message.arguments().at(2));
        if (answering == Answering::refusing) {
            connection.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                         QStringLiteral("No file chooser here")));
            return true;
        }
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString token = answering == Answering::onItsOwnPath
                                  ? QStringLiteral("portal%1").arg(calls)
                                  : options.value(QStringLiteral("handle_token")).toString();
        answerPath_ = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(answerPath_))));
        if (answering == Answering::onItsOwnPath) {
            repeat_.start();
        } else {
            QTimer::singleShot(0, &repeat_, [this] { sendAnswer(); });
        }
        return true;
    }

private:
    void sendAnswer() {
        QDBusMessage answer = QDBusMessage::createSignal(
            answerPath_, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        answer << response << QVariantMap{{QStringLiteral("uris"), uris}};
        bus_.send(answer);
    }

    QDBusConnection bus_;
    QTimer repeat_;
    QString answerPath_;
};

} // namespace keystrel::testing
