/*
 * Plays the Secret Service on a D-Bus bus for tests, keeping its items in memory. An `Object` on
 * its own thread receives the messages, sorts them by path and member, and answers them, while the
 * test changes and reads its state from another thread under a shared mutex. Unlocking takes
 * several steps: `Unlock` answers with a prompt path, the client calls `Prompt` on it, and after
 * the configured wait a `Completed` signal reports the outcome. Until a prompt succeeds or the
 * test clears the lock, secrets are neither given out nor stored.
 */
#include "FakeSecretService.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <QDebug>
#include <QMap>
#include <QTimer>
#include <map>
#include <mutex>

namespace keystrel::testing {

namespace {

using Attributes = QMap<QString, QString>;

// A secret as the Secret Service carries it: the session, its parameters, the value and its type.
struct WireSecret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

} // namespace
} // namespace keystrel::testing

// Must stand outside any namespace, because the macro specializes a Qt template; that is why the
// namespaces are closed above and reopened below.
Q_DECLARE_METATYPE(keystrel::testing::WireSecret)

namespace keystrel::testing {

namespace {

// The order of the fields defines the D-Bus structure (oayays), so it must be the same here and in
// the reading operator.
QDBusArgument& operator<<(QDBusArgument& argument, const WireSecret& secret) {
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, WireSecret& secret) {
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

// These strings are built from each other when the program starts, in the order written, so `root`
// must stay ahead of the paths that use it.
const QString root = QStringLiteral("/org/freedesktop/secrets");
const QString collectionPath = root + QStringLiteral("/collection/login");
const QString aliasPath = root + QStringLiteral("/aliases/default");
const QString itemPrefix = collectionPath + QLatin1Char('/');
const QString promptPrefix = root + QStringLiteral("/prompt/");
const QString sessionPath = root + QStringLiteral("/session/1");
const QString promptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");

struct Item {
    Attributes attributes;
    QByteArray value;
    QString contentType;
    QString label;
};

// Marks a value to be sent as the D-Bus type "variant"; without the wrapper it would go out as the
// plain type it holds.
QVariant variant(const QVariant& value) {
    return QVariant::fromValue(QDBusVariant(value));
}

// Keeps the list's type inside the value, so that an empty list is still sent as an array of
// object paths.
QVariant paths(const QList<QDBusObjectPath>& list) {
    return QVariant::fromValue(list);
}

} // namespace

// Lives on the service thread, where messages and timers reach it. The public fields below are
// shared with the test's thread and guarded by `mutex_`; the private ones are used from the
// service thread.
class FakeSecretService::Object : public QDBusVirtualObject {
public:
    Object() {
        // Qt can convert these types to and from D-Bus only once they are registered, so this must
        // happen before the first message.
        qDBusRegisterMetaType<WireSecret>();
        qDBusRegisterMetaType<Attributes>();
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Held until the message is answered. The mutex is not recursive, so the helpers called
        // from here must not lock it; `complete` does lock it, and runs later from a timer.
        std::scoped_lock guard(mutex_);
        // Kept for `complete`, which has no message at hand when it sends its signal.
        connection_ = connection;
        const QString& member = message.member();
        // libsecret writes through the default alias, which names the one collection.
        const QString path = message.path() == aliasPath ? collectionPath : message.path();
        const QVariantList arguments = message.arguments();
        // Property calls come first, since they may address the root, the collection or an item.
        if (message.interface() == QStringLiteral("org.freedesktop.DBus.Properties")) {
            reply(message, properties(path, member, arguments));
            return true;
        }
        if (path.startsWith(promptPrefix)) {
            if (member == QStringLiteral("Prompt")) {
                ++prompts_;
                // The call itself is answered at once and empty; the outcome follows as a signal.
                // Even with a wait of zero the timer fires from the event loop, after this
                // function has released the mutex.
                reply(message, {});
                QTimer::singleShot(wait_, this, [this, path] { complete(path, !unlocks_); });
            } else if (member == QStringLiteral("Dismiss")) {
                reply(message, {});
                // Dismissing ends the prompt as refused, whatever `answerPrompts` has set.
                QTimer::singleShot(0, this, [this, path] { complete(path, true); });
            } else {
                // Introspection, as the waiting side looks for the prompt now and then: it is there.
                reply(message, {QStringLiteral("<node/>")});
            }
            return true;
        }
        if (path == root) {
            return service(message, member, arguments);
        }
        if (path == collectionPath && member == QStringLiteral("CreateItem")) {
            return createItem(message, arguments);
        }
        if (path.startsWith(itemPrefix) && member == QStringLiteral("Delete")) {
            items_.erase(path);
            // The path "/" stands for "no prompt needed" in this protocol, here and in the other
            // answers.
            reply(message, {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))});
            return true;
        }
        qWarning() << "fake secret service: unknown" << message.interface() << member << path
                   << message.signature();
        connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                                 QStringLiteral("Not in this fake: ") + member));
        // True tells Qt that the message was dealt with, so it sends no error of its own.
        return true;
    }

    mutable std::mutex mutex_;
    bool locked_ = false;
    bool unlocks_ = true;
    std::chrono::milliseconds wait_{0};
    int unlockCalls_ = 0;
    int prompts_ = 0;

private:
    void reply(const QDBusMessage& message, const QVariantList& arguments) {
        auto answer = message.createReply();
        answer.setArguments(arguments);
        connection_.send(answer);
    }

    // The error name also serves as its text.
    void refuse(const QDBusMessage& message, const QString& name) {
        connection_.send(message.createErrorReply(name, name));
    }

    // A dismissed prompt leaves the lock as it was and reports an empty list; otherwise the signal
    // carries the collection's path. The signal comes from the prompt's own path, by which a
    // client tells its prompt from others.
    void complete(const QString& prompt, bool dismissed) {
        std::scoped_lock guard(mutex_);
        if (!dismissed) {
            locked_ = false;
        }
        auto signal = QDBusMessage::createSignal(prompt, promptInterface, QStringLiteral("Completed"));
        signal << dismissed
               << variant(paths(dismissed ? QList<QDBusObjectPath>{}
                                          : QList<QDBusObjectPath>{QDBusObjectPath(collectionPath)}));
        connection_.send(signal);
    }

    // An item matches when it has at least the wanted attributes: one with a=1 and b=2 is found by
    // a=1. An empty request finds all items, which the "Items" property relies on. Results come in
    // the text order of their paths, so item 10 precedes item 2.
    QList<QDBusObjectPath> matching(const Attributes& wanted) const {
        QList<QDBusObjectPath> found;
        for (const auto& [path, item] : items_) {
            bool all = true;
            for (auto it = wanted.begin(); it != wanted.end(); ++it) {
                all = all && item.attributes.value(it.key()) == it.value();
            }
            if (all) {
                found.push_back(QDBusObjectPath(path));
            }
        }
        return found;
    }

    bool service(const QDBusMessage& message, const QString& member, const QVariantList& arguments) {
        if (member == QStringLiteral("OpenSession")) {
            // Only unencrypted sessions are offered. A client such as libsecret asks for an
            // encrypted one first and falls back to "plain" on this error.
            if (arguments.value(0).toString() != QStringLiteral("plain")) {
                refuse(message, QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
                return true;
            }
            reply(message, {variant(QString()), QVariant::fromValue(QDBusObjectPath(sessionPath))});
        } else if (member == QStringLiteral("SearchItems")) {
            const auto found = matching(qdbus_cast<Attributes>(arguments.value(0)));
            // The answer has two lists, unlocked items and locked ones. One lock covers the whole
            // collection, so the matches all land in one list and the other is empty. Searching
            // thus works while locked.
            reply(message, {paths(locked_ ? QList<QDBusObjectPath>{} : found),
                            paths(locked_ ? found : QList<QDBusObjectPath>{})});
        } else if (member == QStringLiteral("Unlock")) {
            // Counts calls that find nothing to unlock as well.
            ++unlockCalls_;
            const auto objects = qdbus_cast<QList<QDBusObjectPath>>(arguments.value(0));
            if (!locked_) {
                reply(message, {paths(objects), QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))});
            } else {
                // The lock stays on here; only `complete` opens it. Each call makes a new path,
                // the first ending in "/prompt/1".
                const QString prompt = promptPrefix + QString::number(++madePrompts_);
                reply(message, {paths({}), QVariant::fromValue(QDBusObjectPath(prompt))});
            }
        } else if (member == QStringLiteral("Lock")) {
            // Locks the whole collection, whichever objects were named, and echoes them back as
            // locked.
            locked_ = true;
            reply(message, {arguments.value(0), QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))});
        } else if (member == QStringLiteral("ReadAlias")) {
            // Any alias name leads to the one collection.
            reply(message, {QVariant::fromValue(QDBusObjectPath(collectionPath))});
        } else if (member == QStringLiteral("GetSecrets")) {
            if (locked_) {
                refuse(message, QStringLiteral("org.freedesktop.Secret.Error.IsLocked"));
                return true;
            }
            QDBusArgument secrets;
            // Giving both types up front fixes the signature, so a map without entries is still
            // valid.
            secrets.beginMap(QMetaType::fromType<QDBusObjectPath>(), QMetaType::fromType<WireSecret>());
            for (const auto& path : qdbus_cast<QList<QDBusObjectPath>>(arguments.value(0))) {
                const auto found = items_.find(path.path());
                if (found == items_.end()) {
                    // Unknown paths are left out of the answer instead of failing the call.
                    continue;
                }
                secrets.beginMapEntry();
                secrets << path
                        << WireSecret{QDBusObjectPath(sessionPath),
                                      {},
                                      found->second.value,
                                      found->second.contentType};
                secrets.endMapEntry();
            }
            secrets.endMap();
            reply(message, {QVariant::fromValue(secrets)});
        } else {
            qWarning() << "fake secret service: unknown" << message.interface() << member
                       << message.signature();
            refuse(message, QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
        }
        return true;
    }

    bool createItem(const QDBusMessage& message, const QVariantList& arguments) {
        if (locked_) {
            refuse(message, QStringLiteral("org.freedesktop.Secret.Error.IsLocked"));
            return true;
        }
        const auto properties = qdbus_cast<QVariantMap>(arguments.value(0));
        Item item;
        item.attributes = qdbus_cast<Attributes>(
            properties.value(QStringLiteral("org.freedesktop.Secret.Item.Attributes")));
        item.label = properties.value(QStringLiteral("org.freedesktop.Secret.Item.Label")).toString();
        const auto secret = qdbus_cast<WireSecret>(arguments.value(1));
        item.value = secret.value;
        item.contentType = secret.contentType;
        QString path;
        for (const auto& existing : matching(item.attributes)) {
            // `matching` also finds items with extra attributes. Without this exact comparison,
            // storing a=1 could overwrite an item that has a=1 and b=2.
            if (items_.at(existing.path()).attributes == item.attributes) {
                path = existing.path();
            }
        }
        if (path.isEmpty()) {
            // The counter only grows, so the path of a deleted item is not given to a new one.
            path = itemPrefix + QString::number(++madeItems_);
        }
        // Adds the item or replaces the one with equal attributes, whose path stays the same.
        items_[path] = item;
        reply(message, {QVariant::fromValue(QDBusObjectPath(path)),
                        QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))});
        return true;
    }

    QVariantMap propertiesOf(const QString& path) const {
        if (path == root) {
            return {{QStringLiteral("Collections"), paths({QDBusObjectPath(collectionPath)})}};
        }
        // Times are not stored: both dates report the moment of the request, cast to the unsigned
        // 64-bit type sent on the bus.
        const qlonglong now = QDateTime::currentSecsSinceEpoch();
        if (path == collectionPath) {
            return {{QStringLiteral("Locked"), locked_},
                    {QStringLiteral("Label"), QStringLiteral("Login")},
                    {QStringLiteral("Items"), paths(matching({}))},
                    {QStringLiteral("Created"), QVariant::fromValue(static_cast<quint64>(now))},
                    {QStringLiteral("Modified"), QVariant::fromValue(static_cast<quint64>(now))}};
        }
        const auto found = items_.find(path);
        if (found == items_.end()) {
            return {};
        }
        return {{QStringLiteral("Locked"), locked_},
                {QStringLiteral("Label"), found->second.label},
                {QStringLiteral("Attributes"), QVariant::fromValue(found->second.attributes)},
                {QStringLiteral("Created"), QVariant::fromValue(static_cast<quint64>(now))},
                {QStringLiteral("Modified"), QVariant::fromValue(static_cast<quint64>(now))}};
    }

    QVariantList properties(const QString& path, const QString& member, const QVariantList& arguments) const {
        const QVariantMap all = propertiesOf(path);
        if (member == QStringLiteral("Get")) {
            // Argument 0 is the interface name, which is not checked; argument 1 is the property.
            return {variant(all.value(arguments.value(1).toString()))};
        }
        if (member == QStringLiteral("GetAll")) {
            return {all};
        }
        return {};
    }

    // Unconnected until the first message brings the real connection, since the class has no
    // default constructor.
    QDBusConnection connection_{QString()};
    std::map<QString, Item> items_;
    int madePrompts_ = 0;
    int madeItems_ = 0;
};

FakeSecretService::FakeSecretService(const QString& busAddress) {
    thread_.setObjectName(QStringLiteral("FakeSecretService"));
    thread_.start();
    object_ = new Object;
    // Must come before the blocking call below, which would deadlock if the object still belonged
    // to the calling thread.
    object_->moveToThread(&thread_);
    QMetaObject::invokeMethod(
        object_,
        [this, busAddress] {
            auto bus = QDBusConnection::connectToBus(busAddress, QStringLiteral("fake-secret-service"));
            // The object is registered before the service name, so a client that sees the name
            // finds something to answer it. `SubPath` directs calls for paths below the root to
            // the same object. A failed step skips the rest and leaves `running_` false.
            running_ = bus.isConnected() &&
                       bus.registerVirtualObject(root, object_, QDBusConnection::SubPath) &&
                       bus.registerService(QStringLiteral("org.freedesktop.secrets"));
        },
        Qt::BlockingQueuedConnection);
}

FakeSecretService::~FakeSecretService() {
    // Disconnecting and deleting happen on the thread that owns the object, and must finish before
    // `quit`, because a stopped event loop would not run them.
    QMetaObject::invokeMethod(
        object_,
        [this] {
            QDBusConnection::disconnectFromBus(QStringLiteral("fake-secret-service"));
            delete object_;
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

bool FakeSecretService::isRunning() const {
    return running_;
}

// Changes the lock directly, with no prompt and no signal.
void FakeSecretService::setLocked(bool locked) {
    std::scoped_lock guard(object_->mutex_);
    object_->locked_ = locked;
}

bool FakeSecretService::isLocked() const {
    std::scoped_lock guard(object_->mutex_);
    return object_->locked_;
}

// The wait is taken when `Prompt` is called, so a prompt already under way keeps its earlier wait.
void FakeSecretService::answerPrompts(std::chrono::milliseconds wait, bool unlocks) {
    std::scoped_lock guard(object_->mutex_);
    object_->wait_ = wait;
    object_->unlocks_ = unlocks;
}

int FakeSecretService::unlockCalls() const {
    std::scoped_lock guard(object_->mutex_);
    return object_->unlockCalls_;
}

// Counts `Prompt` calls, not prompts made: an `Unlock` whose prompt the client never starts raises
// only `unlockCalls`.
int FakeSecretService::promptCalls() const {
    std::scoped_lock guard(object_->mutex_);
    return object_->prompts_;
}

} // namespace keystrel::testing
