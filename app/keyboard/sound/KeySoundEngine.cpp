/*
 * Loads a theme's clips and plays them through one output, with the mixer between the two.
 * Configuring stores the wanted theme and loads it when enabled; a play request then picks a clip
 * and a voice, starts the output if it rests and hands the clip to the mixer. Each started sound
 * moves the idle deadline, which takes effect only when stopIfIdle is called. After a change of
 * device the next accepted request loads the wanted theme again.
 */
#include "app/keyboard/sound/KeySoundEngine.h"

#include <algorithm>

namespace keystrel {

std::vector<std::string> clipNames(KeySound sound, KeySoundTheme theme) {
    auto stem = std::string(rawValue(theme));
    switch (sound) {
    case KeySound::keystroke:
        return {stem + "-key1", stem + "-key2", stem + "-key3"};
    case KeySound::space:
        return {stem + "-space"};
    case KeySound::backspace:
        return {stem + "-backspace"};
    case KeySound::error:
        return {"typing-error"};
    }
    return {};
}

std::string_view clipExtension(KeySound sound) {
    return sound == KeySound::error ? "mp3" : "wav";
}

KeySoundEngine::KeySoundEngine(const KeyboardResources& bundle, KeySoundEngineServices services)
    : bundle_(bundle), services_(std::move(services)) {}

void KeySoundEngine::play(KeySound sound, std::int64_t requestedAt) {
    // A late click is worse than none: a request 130 ms old is dropped, one of exactly 120 ms
    // still plays.
    if (services_.uptimeNanoseconds() - requestedAt > latestStartNanoseconds) {
        return;
    }
    if (!isEnabled_) {
        return;
    }
    // The output is missing after a device change or when none could be made earlier, so loading
    // is tried again here.
    if (!output_ && wantedTheme_) {
        loadTheme(*wantedTheme_);
    }
    if (!output_) {
        return;
    }
    auto found = clips_.find(sound);
    if (found == clips_.end() || found->second.empty()) {
        return;
    }
    const auto& choices = found->second;
    auto clip = choices[services_.randomIndex(choices.size())];

    std::size_t voice = errorVoice;
    // Key sounds take voices 0 to 11 in turn, so up to twelve can ring out together before the
    // oldest is cut off. Errors keep voice 12 and do not move the turn.
    if (sound != KeySound::error) {
        voice = nextVoice_;
        nextVoice_ = (nextVoice_ + 1) % keyVoices;
    }
    if (!output_->isRunning()) {
        if (auto error = output_->start(mixer_)) {
            services_.failures.error("Starting the audio engine failed: " + *error);
            return;
        }
    }
    // Comes after the output has started, so a failed start leaves no clip behind in the mixer.
    mixer_.start(voice, std::move(clip));
    ++playedCount_;
    idleStopAt_ = services_.uptimeNanoseconds() + idleStopNanoseconds;
}

void KeySoundEngine::stopIfIdle() {
    if (idleStopAt_ && services_.uptimeNanoseconds() >= *idleStopAt_) {
        stopOutput();
    }
}

void KeySoundEngine::stopOutput() {
    idleStopAt_.reset();
    if (output_ && output_->isRunning()) {
        // Without this the rest of the old clips would sound when the output next starts.
        mixer_.stopAll();
        output_->stop();
    }
}

void KeySoundEngine::configure(bool enabled, double volume, KeySoundTheme theme) {
    isEnabled_ = enabled;
    volume_ = static_cast<float>(keySoundVolumeRange.clamped(volume));
    mixer_.setVolume(volume_);
    // Stored even when disabled, so that a later load knows the theme.
    wantedTheme_ = theme;
    if (!enabled) {
        stopOutput();
        return;
    }
    if (loadedTheme_ != theme || !output_) {
        loadTheme(theme);
    }
}

KeySoundEngine::Clips KeySoundEngine::decodeTheme(KeySoundTheme theme) const {
    Clips clips;
    for (auto sound : allKeySounds) {
        auto extension = clipExtension(sound);
        std::vector<std::shared_ptr<const PcmClip>> decoded;
        for (const auto& name : clipNames(sound, theme)) {
            auto location = bundle_.locate(name, extension);
            if (!location) {
                // A missing file is skipped, so a theme may have fewer keystroke clips; only a
                // sound with no clip at all fails the load.
                continue;
            }
            auto bytes = bundle_.read(*location);
            try {
                decoded.push_back(std::make_shared<const PcmClip>(
                    sound == KeySound::error ? decodeMp3(bytes) : decodeWav(bytes)));
            } catch (const ClipDecodingError& error) {
                throw ClipDecodingError(name + "." + std::string(extension) + ": " + error.what());
            }
        }
        if (decoded.empty()) {
            throw ResourceError("no clip file for " + clipNames(sound, theme).front());
        }
        clips[sound] = std::move(decoded);
    }
    // One output serves every voice, so all clips play in the format of the first keystroke clip.
    auto format = clips[KeySound::keystroke].front()->format;
    for (auto& [sound, list] : clips) {
        for (auto& clip : list) {
            if (clip->format != format) {
                clip = std::make_shared<const PcmClip>(convertedClip(*clip, format));
            }
        }
    }
    return clips;
}

// Replaces the theme only once all its clips are decoded. On a failure the old clips, format and
// output stay in use, and loadedTheme_ still names the old theme, so configuring the wanted one
// again retries.
void KeySoundEngine::loadTheme(KeySoundTheme theme) {
    // Without an output device there is nothing to decode for; the output factory says so once.
    auto output = output_ ? nullptr : services_.makeOutput();
    if (!output_ && !output) {
        return;
    }
    Clips clips;
    try {
        clips = decodeTheme(theme);
    } catch (const std::exception& error) {
        services_.failures.error("Loading the " + std::string(rawValue(theme)) +
                                 " sounds failed: " + error.what());
        services_.failures.failure("Loading the key sounds failed", error.what());
        return;
    }
    if (output) {
        output_ = std::move(output);
    }
    // The output is started in the mixer's format, so it has to stop before the format changes;
    // the next play starts it in the new one.
    stopOutput();
    mixer_.setFormat(clips[KeySound::keystroke].front()->format);
    mixer_.setVolume(volume_);
    clips_ = std::move(clips);
    loadedTheme_ = theme;
}

void KeySoundEngine::handleConfigurationChange() {
    if (!output_) {
        return;
    }
    idleStopAt_.reset();
    mixer_.stopAll();
    // Stopped before it is destroyed. With the output and loadedTheme_ cleared, both play and
    // configure see that a load is due.
    output_->stop();
    output_.reset();
    clips_.clear();
    loadedTheme_.reset();
    nextVoice_ = 0;
}

} // namespace keystrel
