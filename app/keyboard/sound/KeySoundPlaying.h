#pragma once

#include "app/keyboard/sound/KeySound.h"

namespace keystrel {

// Callers only post requests: both operations return at once and never fail towards the caller.
class KeySoundPlaying {
public:
    virtual ~KeySoundPlaying() = default;
    virtual void play(KeySound sound) = 0;
    virtual void configure(bool enabled, double volume, KeySoundTheme theme) = 0;
};

class NoKeySounds final : public KeySoundPlaying {
public:
    void play(KeySound) override {}
    void configure(bool, double, KeySoundTheme) override {}
};

} // namespace keystrel
