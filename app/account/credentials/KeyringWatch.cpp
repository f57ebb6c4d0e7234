#include "KeyringWatch.h"

#include <QDBusConnection>

namespace keystrel {

KeyringWatch::KeyringWatch(QObject* parent) : QObject(parent) {
    // Only the keyring's own bus name is heard: another program's signal of that name changes nothing here.
    QDBusConnection::sessionBus().connect(QStringLiteral("org.freedesktop.secrets"),
                                          QStringLiteral("/org/freedesktop/secrets"),
                                          QStringLiteral("org.freedesktop.Secret.Service"),
                                          QStringLiteral("CollectionChanged"), this, SIGNAL(changed()));
}

} // namespace keystrel
