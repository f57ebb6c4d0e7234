#pragma once

#include <QObject>

namespace keystrel {

// Tells when a collection of the desktop's keyring (the Secret Service on the session bus) changes, as it
// does when the user locks or unlocks it: what found the keyring locked can try again then, without asking
// the keyring over and over, which may ask the user to unlock it each time.
class KeyringWatch : public QObject {
    Q_OBJECT

public:
    explicit KeyringWatch(QObject* parent = nullptr);

signals:
    void changed();
};

} // namespace keystrel
