#pragma once

#include "KeySoundPlayer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// Lets the preview window sound its key-downs through the key sound player.
class KeySoundsBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KeySoundsBridge(QObject* parent = nullptr);
    // "keystroke", "space", "backspace" or "error".
    Q_INVOKABLE void play(const QString& sound);

private:
    KeySoundPlayer player_;
};

} // namespace keystrel
