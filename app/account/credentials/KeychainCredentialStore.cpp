#include "KeychainCredentialStore.h"

#include "KeyringUnlock.h"
#include "api/auth/CredentialStoreError.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QThread>
#include <future>
#include <memory>
#include <qt6keychain/keychain.h>

namespace keystrel {

struct KeychainCredentialStore::Outcome {
    QKeychain::Error error = QKeychain::NoError;
    std::string detail;
    std::string data;
};

namespace {

// QtKeychain reports a missing keyring service as a generic failure, which must not be taken for a locked
// keyring: the bus is asked whether any keyring service is there or can be started.
bool hasKeyringService() {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr) {
        return false;
    }
    const QStringList services{"org.freedesktop.secrets", "org.kde.kwalletd5", "org.kde.kwalletd6"};
    const auto activatable = bus.interface()->activatableServiceNames().value();
    for (const auto& service : services) {
        if (bus.interface()->isServiceRegistered(service).value() || activatable.contains(service)) {
            return true;
        }
    }
    return false;
}

const QString secretService = QStringLiteral("org.freedesktop.secrets");
const QString secretServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString secretServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
constexpr int secretServiceTimeout = 5000;

QDBusMessage askSecretService(const QString& method, const QVariantList& arguments) {
    auto call =
        QDBusMessage::createMethodCall(secretService, secretServicePath, secretServiceInterface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, secretServiceTimeout);
}

QList<QDBusObjectPath> objectPaths(const QVariant& argument) {
    return qdbus_cast<QList<QDBusObjectPath>>(argument);
}

// libsecret answers a lookup whose unlock prompt was dismissed, or could not be shown, as if nothing were
// stored: the Secret Service itself is asked whether the item is there in a locked collection. The
// attributes are those QtKeychain stores the item under.
bool isLockedAway(const QString& service, const QString& key) {
    using Attributes = QMap<QString, QString>;
    qDBusRegisterMetaType<Attributes>();
    const auto reply = askSecretService(QStringLiteral("SearchItems"),
                                        {QVariant::fromValue(Attributes{{QStringLiteral("server"), service},
                                                                        {QStringLiteral("user"), key}})});
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2 &&
           !objectPaths(reply.arguments().at(1)).isEmpty();
}

// A Secret Service without a default collection (no "login" keyring was ever made, and none is the
// default) has nowhere to keep a new item: QtKeychain's write then fails for want of the collection.
bool hasNoCollectionToWriteTo() {
    if (!QDBusConnection::sessionBus().interface()->isServiceRegistered(secretService).value()) {
        return false;
    }
    const auto alias = askSecretService(QStringLiteral("ReadAlias"), {QStringLiteral("default")});
    if (alias.type() != QDBusMessage::ReplyMessage || alias.arguments().isEmpty()) {
        return false;
    }
    const auto collection = qdbus_cast<QDBusObjectPath>(alias.arguments().constFirst());
    if (collection.path() != QStringLiteral("/")) {
        return false;
    }
    auto property = QDBusMessage::createMethodCall(secretService, secretServicePath,
                                                   QStringLiteral("org.freedesktop.DBus.Properties"),
                                                   QStringLiteral("Get"));
    property << secretServiceInterface << QStringLiteral("Collections");
    const auto collections = QDBusConnection::sessionBus().call(property, QDBus::Block, secretServiceTimeout);
    if (collections.type() != QDBusMessage::ReplyMessage || collections.arguments().isEmpty()) {
        return false;
    }
    const auto paths = objectPaths(collections.arguments().constFirst().value<QDBusVariant>().variant());
    return !paths.contains(QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/collection/login")));
}

// QtKeychain queues every job on one executor object of its own, which belongs to the thread of the first
// job: all jobs of the process must run on that one thread, so it is started once and kept to the end.
QObject& keyringThread() {
    static QObject* const context = [] {
        auto* thread = new QThread;
        thread->setObjectName("Keyring");
        auto* object = new QObject;
        object->moveToThread(thread);
        thread->start();
        return object;
    }();
    return *context;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(std::string service, std::string_view environmentName)
    : service_(std::move(service)), key_(environmentName) {}

QObject* KeychainCredentialStore::makeJob(Job job, const QString& service, const std::string& data) {
    switch (job) {
    case Job::read:
        return new QKeychain::ReadPasswordJob(service);
    case Job::write: {
        auto* write = new QKeychain::WritePasswordJob(service);
        write->setBinaryData(QByteArray::fromStdString(data));
        return write;
    }
    case Job::remove:
        break;
    }
    return new QKeychain::DeletePasswordJob(service);
}

KeychainCredentialStore::Outcome KeychainCredentialStore::run(Job job, const std::string& data) {
    const auto service = QString::fromStdString(service_);
    const auto key = QString::fromStdString(key_);
    // A locked keyring is unlocked here, through the one prompt of the process, so that the job itself
    // never asks: it then answers well within its time.
    KeyringUnlock::shared().prepare({{QStringLiteral("server"), service}, {QStringLiteral("user"), key}},
                                    job == Job::write);
    auto outcome = std::make_shared<std::promise<Outcome>>();
    auto answer = outcome->get_future();
    QMetaObject::invokeMethod(
        &keyringThread(),
        [outcome, service, key, data, job] {
            if (!hasKeyringService()) {
                outcome->set_value({QKeychain::NoBackendAvailable, "no keyring service is running", {}});
                return;
            }
            auto* keychainJob = static_cast<QKeychain::Job*>(makeJob(job, service, data));
            keychainJob->setAutoDelete(true);
            keychainJob->setKey(key);
            QObject::connect(keychainJob, &QKeychain::Job::finished, [outcome](QKeychain::Job* finished) {
                Outcome result{finished->error(), finished->errorString().toStdString(), {}};
                if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished)) {
                    result.data = read->binaryData().toStdString();
                }
                outcome->set_value(std::move(result));
            });
            keychainJob->start();
        },
        Qt::QueuedConnection);
    if (answer.wait_for(jobTimeout) != std::future_status::ready) {
        throw CredentialStoreError(CredentialStoreError::Kind::unavailable,
                                   "The keyring did not answer within " + std::to_string(jobTimeout.count()) +
                                       " seconds");
    }
    return answer.get();
}

std::optional<Credentials> KeychainCredentialStore::load() {
    auto outcome = run(Job::read, {});
    switch (outcome.error) {
    case QKeychain::NoError:
        // Data that is not readable credentials counts as none; the next save replaces it.
        return credentialsFromJson(outcome.data);
    case QKeychain::EntryNotFound:
        if (isLockedAway(QString::fromStdString(service_), QString::fromStdString(key_))) {
            throw CredentialStoreError(CredentialStoreError::Kind::unavailable,
                                       "The keyring could not be read: it is locked");
        }
        return std::nullopt;
    case QKeychain::NoBackendAvailable:
        throw CredentialStoreError(CredentialStoreError::Kind::noKeyring,
                                   "There is no keyring: " + outcome.detail);
    default:
        throw CredentialStoreError(CredentialStoreError::Kind::unavailable,
                                   "The keyring could not be read: " + outcome.detail);
    }
}

void KeychainCredentialStore::save(const Credentials& credentials) {
    auto outcome = run(Job::write, credentialsJson(credentials));
    if (outcome.error == QKeychain::NoError) {
        return;
    }
    if (outcome.error != QKeychain::NoBackendAvailable && hasNoCollectionToWriteTo()) {
        // As good as no keyring: the credentials go to the private file rather than nowhere.
        throw CredentialStoreError(CredentialStoreError::Kind::noKeyring,
                                   "The keyring has no collection to keep the credentials in: " +
                                       outcome.detail);
    }
    throw CredentialStoreError(outcome.error == QKeychain::NoBackendAvailable
                                   ? CredentialStoreError::Kind::noKeyring
                                   : CredentialStoreError::Kind::unavailable,
                               "The keyring could not be written: " + outcome.detail);
}

void KeychainCredentialStore::remove() {
    try {
        static_cast<void>(run(Job::remove, {}));
    } catch (const CredentialStoreError&) {
        // A keyring that cannot be reached keeps the item; the session never uses a token of another device.
    }
}

} // namespace keystrel
