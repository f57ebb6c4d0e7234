#include "KeyringUnlock.h"

#include "KeyringPrompt.h"
#include "api/auth/CredentialStoreError.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>

namespace keystrel {

namespace {

const QString secretService = QStringLiteral("org.freedesktop.secrets");
const QString servicePath = QStringLiteral("/org/freedesktop/secrets");
const QString serviceInterface = QStringLiteral("org.freedesktop.Secret.Service");
constexpr int callTimeout = 5000;

QDBusMessage ask(const QString& path, const QString& interface, const QString& method,
                 const QVariantList& arguments) {
    auto call = QDBusMessage::createMethodCall(secretService, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, callTimeout);
}

bool answered(const QDBusMessage& reply, qsizetype arguments) {
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() >= arguments;
}

bool hasSecretService() {
    const auto bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() != nullptr &&
           bus.interface()->isServiceRegistered(secretService).value();
}

// What stands locked between the call and the keyring: the stored items of `item`, or for a write the
// collection that new items go to (a missing one is the store's own business).
QList<QDBusObjectPath> lockedObjects(const KeyringUnlock::Attributes& item, bool writes) {
    if (writes) {
        const auto alias =
            ask(servicePath, serviceInterface, QStringLiteral("ReadAlias"), {QStringLiteral("default")});
        if (!answered(alias, 1)) {
            return {};
        }
        const auto collection = qdbus_cast<QDBusObjectPath>(alias.arguments().constFirst());
        if (collection.path() == QStringLiteral("/")) {
            return {};
        }
        const auto locked =
            ask(collection.path(), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                {QStringLiteral("org.freedesktop.Secret.Collection"), QStringLiteral("Locked")});
        if (!answered(locked, 1) ||
            !locked.arguments().constFirst().value<QDBusVariant>().variant().toBool()) {
            return {};
        }
        return {collection};
    }
    qDBusRegisterMetaType<KeyringUnlock::Attributes>();
    const auto found =
        ask(servicePath, serviceInterface, QStringLiteral("SearchItems"), {QVariant::fromValue(item)});
    if (!answered(found, 2) || !qdbus_cast<QList<QDBusObjectPath>>(found.arguments().at(0)).isEmpty()) {
        return {};
    }
    return qdbus_cast<QList<QDBusObjectPath>>(found.arguments().at(1));
}

CredentialStoreError locked(const std::string& why) {
    return {CredentialStoreError::Kind::unavailable, "The keyring is locked: " + why};
}

} // namespace

KeyringUnlock& KeyringUnlock::shared() {
    static KeyringUnlock* const gate = [] {
        auto* made = new KeyringUnlock;
        // A prompt left open must not hold the calls that wait for it past the end of the application.
        if (auto* application = QCoreApplication::instance()) {
            QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                             [made] { made->dismiss(); });
        }
        return made;
    }();
    return *gate;
}

void KeyringUnlock::prepare(const Attributes& item, bool writes) {
    if (!hasSecretService()) {
        return;
    }
    for (;;) {
        const auto objects = lockedObjects(item, writes);
        if (objects.isEmpty()) {
            return;
        }
        std::unique_lock lock(mutex_);
        if (declined_) {
            throw locked("its unlock was cancelled");
        }
        if (prompting_) {
            const auto seen = answers_;
            answered_.wait(lock, [&] { return answers_ != seen; });
            if (declined_) {
                throw locked("its unlock was cancelled");
            }
            // Another caller's prompt was answered: what this call needs is looked at again.
            continue;
        }
        prompting_ = true;
        lock.unlock();
        Answer answer = unlock(objects);
        // A prompt that went away unheard may have been answered all the same.
        if (answer == Answer::failed && lockedObjects(item, writes).isEmpty()) {
            answer = Answer::unlocked;
        }
        lock.lock();
        prompting_ = false;
        ++answers_;
        // A keyring that could not be unlocked is not asked again by itself either: its prompt may not show
        // on this desktop at all, and each try would hold the calls once more.
        declined_ = declined_ || answer != Answer::unlocked;
        answered_.notify_all();
        switch (answer) {
        case Answer::unlocked:
            return;
        case Answer::cancelled:
            throw locked("its unlock was cancelled");
        case Answer::failed:
            break;
        }
        throw locked("it could not be unlocked");
    }
}

KeyringUnlock::Answer KeyringUnlock::unlock(const QList<QDBusObjectPath>& objects) {
    const auto reply =
        ask(servicePath, serviceInterface, QStringLiteral("Unlock"), {QVariant::fromValue(objects)});
    if (!answered(reply, 2)) {
        return Answer::failed;
    }
    const auto prompt = qdbus_cast<QDBusObjectPath>(reply.arguments().at(1));
    if (prompt.path() == QStringLiteral("/")) {
        return Answer::unlocked;
    }
    {
        // Dismissed meanwhile, as when the application quits: the prompt is not shown.
        std::scoped_lock guard(mutex_);
        if (declined_) {
            return Answer::cancelled;
        }
    }
    switch (KeyringPrompt::show(prompt)) {
    case KeyringPrompt::Outcome::completed:
        return Answer::unlocked;
    case KeyringPrompt::Outcome::dismissed:
        return Answer::cancelled;
    case KeyringPrompt::Outcome::failed:
        break;
    }
    return Answer::failed;
}

void KeyringUnlock::allowPrompt() {
    std::scoped_lock guard(mutex_);
    declined_ = false;
}

void KeyringUnlock::dismiss() {
    {
        std::scoped_lock guard(mutex_);
        declined_ = true;
    }
    KeyringPrompt::dismissAll();
}

} // namespace keystrel
