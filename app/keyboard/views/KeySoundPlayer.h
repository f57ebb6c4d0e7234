#pragma once

#include "app/keyboard/sound/KeySoundPlaying.h"

#include <QThread>

namespace keystrel {

class KeySoundWorker;

// The working key sounds: one persistent low-latency audio stream on the player's own thread, fed by the
// mixer of preloaded voices. Callers only post requests.
class KeySoundPlayer final : public KeySoundPlaying {
public:
    KeySoundPlayer();
    ~KeySoundPlayer() override;
    KeySoundPlayer(const KeySoundPlayer&) = delete;
    KeySoundPlayer& operator=(const KeySoundPlayer&) = delete;

    void play(KeySound sound) override;
    void configure(bool enabled, double volume, KeySoundTheme theme) override;

private:
    QThread thread_;
    KeySoundWorker* worker_ = nullptr;
};

} // namespace keystrel
