/*
 * Claims the single instance through the session bus or, without a bus, through a file lock. On
 * the bus, a launch that finds the name taken calls Activate on the holder, whose slot checks the
 * token and emits a signal for the window. With the file lock a second launch is only refused, and
 * the first hears nothing of it. onBus_ and lock_ record what was taken, so that release() undoes
 * just that, be it before a relaunch or on destruction.
 */
#include "InstanceClaim.h"

#include "WaylandActivation.h"
#include "core/TrustedFile.h"
#include "telemetry/PrivateFile.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(instanceLog, "shell")

namespace keystrel {

namespace {

// Written by the second launch in claimBusName() and read by the first in handedToken(), so both
// sides have to agree on it.
const QString tokenKey = QStringLiteral("activation-token");

// The token that lets the first instance's window take the focus: the one the desktop launched this one with,
// else, on Wayland, one asked of the compositor. X11 window managers need none.
QString activationTokenToHandOver() {
    if (const QString launched = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !launched.isEmpty()) {
        return launched;
    }
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        return {};
    }
    return QString::fromStdString(requestWaylandActivationToken(InstanceClaim::busName));
}

// Whatever calls over the bus is taken for no more than a compositor's token can be.
QString handedToken(const QVariantMap& platformData) {
    // A missing entry gives an empty string, so the signal then carries an empty token.
    const QString token = platformData.value(tokenKey).toString();
    return canBeActivationToken(token.toStdString()) ? token : QString();
}

} // namespace

std::unique_ptr<InstanceClaim> InstanceClaim::claim() {
    // The object exists before the claim is tried because the bus exports this very object. When
    // the claim fails it is destroyed with nothing recorded, and its release() does nothing.
    std::unique_ptr<InstanceClaim> claim(new InstanceClaim);
    if (claim->reclaim()) {
        return claim;
    }
    return nullptr;
}

InstanceClaim::~InstanceClaim() {
    release();
}

bool InstanceClaim::reclaim() {
    if (QDBusConnection::sessionBus().isConnected()) {
        return claimBusName();
    }
    return lockFile();
}

bool InstanceClaim::claimBusName() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    auto* registry = bus.interface();
    // Not queueing makes a taken name fail at once instead of leaving this launch in line for it;
    // not allowing replacement keeps a later launch from taking the name over.
    const auto reply =
        registry->registerService(QString::fromLatin1(busName), QDBusConnectionInterface::DontQueueService,
                                  QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        // Exports the slots marked Q_SCRIPTABLE, which are Activate and ActivateAction.
        bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots);
        onBus_ = true;
        return true;
    }
    // The bus name serves as the interface name too, matching the class's "D-Bus Interface" entry.
    QDBusMessage activate = QDBusMessage::createMethodCall(
        QString::fromLatin1(busName), objectPath, QString::fromLatin1(busName), QStringLiteral("Activate"));
    QVariantMap platformData;
    if (const QString token = activationTokenToHandOver(); !token.isEmpty()) {
        platformData.insert(tokenKey, token);
    }
    activate << platformData;
    // Waits two seconds at most. The reply is not looked at: the claim is refused whether or not
    // the holder answered.
    bus.call(activate, QDBus::Block, 2000);
    return false;
}

std::optional<QString> InstanceClaim::lockFolder(const QStringList& candidates, QString& refusals) {
    for (const QString& candidate : candidates) {
        // Skipped without a refusal, so `refusals` can stay empty although no folder was found;
        // lockFile() has a wording for that.
        if (candidate.isEmpty()) {
            continue;
        }
        const auto folder =
            TrustedFile::open(QFile::encodeName(candidate).toStdString(), TrustedFile::Kind::folder);
        struct stat status {};
        QString refusal;
        // The status is read from the opened descriptor, not by looking the path up again. The
        // mask takes in the set-id and sticky bits, so 0700 passes while 0755 and 01700 are
        // refused.
        if (!folder.isOpen()) {
            refusal = QString::fromStdString(folder.refusal());
        } else if (::fstat(folder.descriptor(), &status) != 0 || status.st_uid != ::geteuid() ||
                   (status.st_mode & 07777) != S_IRWXU) {
            refusal = QStringLiteral("%1 is not a folder of yours that only you can open").arg(candidate);
        } else {
            return candidate;
        }
        refusals += (refusals.isEmpty() ? QString() : QStringLiteral("; ")) + refusal;
    }
    return std::nullopt;
}

bool InstanceClaim::lockFile() {
    // Another user who could reach the lock could hold it, and keep Keystrel from starting: it lives only in
    // a folder that is this user's alone, the runtime folder or else a folder of Keystrel's own in the cache.
    QString refusals;
    auto folder = lockFolder({QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)}, refusals);
    if (const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        !folder && !cache.isEmpty()) {
        const QString own = cache + QStringLiteral("/Keystrel");
        std::error_code ignored;
        // The error can be ignored because lockFolder() examines the result: a folder that could
        // not be made comes back as a refusal.
        createPrivateFolder(QFile::encodeName(own).toStdString(), ignored);
        folder = lockFolder({own}, refusals);
    }
    if (!folder) {
        // A claim that cannot be made must not keep Keystrel from starting.
        qCWarning(instanceLog).noquote()
            << QStringLiteral("Claiming the instance lock failed: %1")
                   .arg(refusals.isEmpty() ? QStringLiteral("no folder of yours") : refusals);
        return true;
    }
    lockPath_ = *folder + QStringLiteral("/keystrel.lock");
    // O_NOFOLLOW refuses a symbolic link in the file's place. O_CLOEXEC keeps the descriptor out
    // of started programs, which would otherwise share the lock and could hold it after this
    // process ends.
    lock_ = open(QFile::encodeName(lockPath_).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock_ < 0) {
        qCWarning(instanceLog).noquote() << QStringLiteral("Claiming the instance lock %1 failed: %2")
                                                .arg(lockPath_, QString::fromLocal8Bit(std::strerror(errno)));
        return true;
    }
    // Does not wait for the holder. Closing and resetting the descriptor leaves release() nothing
    // to undo.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        close(lock_);
        lock_ = -1;
        return false;
    }
    return true;
}

// Can be called repeatedly, since each part resets its own mark. The lock file stays on disk: the
// lock on it is the claim, not its existence.
void InstanceClaim::release() {
    if (onBus_) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(objectPath);
        bus.interface()->unregisterService(QString::fromLatin1(busName));
        onBus_ = false;
    }
    if (lock_ >= 0) {
        flock(lock_, LOCK_UN);
        close(lock_);
        lock_ = -1;
    }
}

void InstanceClaim::Activate(const QVariantMap& platformData) {
    emit activationRequested(handedToken(platformData));
}

void InstanceClaim::ActivateAction(const QString& action, const QVariantList&,
                                   const QVariantMap& platformData) {
    // Other actions are ignored, and the action's parameters are not used.
    if (action == QLatin1String(practiceAction)) {
        emit practiceRequested(handedToken(platformData));
    }
}

} // namespace keystrel
