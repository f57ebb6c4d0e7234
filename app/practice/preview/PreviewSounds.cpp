/*
 * Maps the name of a key kind, as QML passes it, to a key sound; an unknown name plays the plain
 * keystroke.
 */
#include "PreviewSounds.h"

namespace keystrel {

PreviewSounds::PreviewSounds(std::shared_ptr<KeySoundPlaying> sounds, QObject* parent)
    : QObject(parent), sounds_(std::move(sounds)) {}

void PreviewSounds::play(const QString& kind) const {
    if (kind == QLatin1String("space")) {
        sounds_->play(KeySound::space);
    } else if (kind == QLatin1String("backspace")) {
        sounds_->play(KeySound::backspace);
    } else {
        sounds_->play(KeySound::keystroke);
    }
}

} // namespace keystrel
