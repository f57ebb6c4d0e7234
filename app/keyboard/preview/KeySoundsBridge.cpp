/*
 * Configures the player on construction, so it is ready before the first play, then maps sound
 * names to key sounds; a name it does not know sounds as a plain keystroke.
 */
#include "KeySoundsBridge.h"

namespace keystrel {

KeySoundsBridge::KeySoundsBridge(QObject* parent) : QObject(parent) {
    player_.configure(true, 0.8, KeySoundTheme::creamy);
}

void KeySoundsBridge::play(const QString& sound) {
    if (sound == QStringLiteral("space")) {
        player_.play(KeySound::space);
    } else if (sound == QStringLiteral("backspace")) {
        player_.play(KeySound::backspace);
    } else if (sound == QStringLiteral("error")) {
        player_.play(KeySound::error);
    } else {
        player_.play(KeySound::keystroke);
    }
}

} // namespace keystrel
