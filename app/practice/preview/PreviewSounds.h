#pragma once

#include "app/keyboard/sound/KeySoundPlaying.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace keystrel {

// The keystroke sounds of the preview's plain input field, which the practice page's typing field plays.
class PreviewSounds final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the preview program makes it")

public:
    PreviewSounds(std::shared_ptr<KeySoundPlaying> sounds, QObject* parent = nullptr);

    // "keystroke", "space" or "backspace".
    Q_INVOKABLE void play(const QString& kind) const;

private:
    std::shared_ptr<KeySoundPlaying> sounds_;
};

} // namespace keystrel
