#pragma once

#include "app/keyboard/model/FailureReporting.h"
#include "app/keyboard/model/KeyboardResources.h"
#include "app/keyboard/sound/KeySound.h"
#include "app/keyboard/sound/VoiceMixer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// The device side of the key sounds: one persistent stream that pulls periods from the mixer.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts the stream in the mixer's format; the error's description when it cannot start.
    [[nodiscard]] virtual std::optional<std::string> start(VoiceMixer& mixer) = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isRunning() const = 0;
};

struct KeySoundEngineServices {
    // Absent when the machine has no audio output.
    std::function<std::unique_ptr<AudioOutput>()> makeOutput;
    // Monotonic nanoseconds, the clock that requests are stamped with.
    std::function<std::int64_t()> uptimeNanoseconds;
    // A uniformly random index below the count.
    std::function<std::size_t(std::size_t count)> randomIndex;
    FailureReporting failures;
};

// What the key sound player does on its serial queue: theme loading, the twelve round-robin voices and
// the error voice, the lateness drop and the idle stop. Not thread-safe: one queue calls it.
class KeySoundEngine {
public:
    static constexpr std::size_t keyVoices = 12;
    static constexpr std::size_t errorVoice = 12;
    static constexpr std::int64_t latestStartNanoseconds = 120'000'000;
    static constexpr std::int64_t idleStopNanoseconds = 30'000'000'000;

    KeySoundEngine(const KeyboardResources& bundle, KeySoundEngineServices services);

    void play(KeySound sound, std::int64_t requestedAt);
    void configure(bool enabled, double volume, KeySoundTheme theme);
    // Stops the output once 30 s have passed since the last sound started.
    void stopIfIdle();
    // The output device changed: everything tied to the old output goes, the wanted theme stays.
    void handleConfigurationChange();

    [[nodiscard]] std::optional<std::int64_t> idleStopAt() const { return idleStopAt_; }
    [[nodiscard]] bool hasOutput() const { return output_ != nullptr; }
    [[nodiscard]] bool isOutputRunning() const { return output_ && output_->isRunning(); }
    [[nodiscard]] std::optional<KeySoundTheme> loadedTheme() const { return loadedTheme_; }
    [[nodiscard]] std::int64_t playedCount() const { return playedCount_; }
    [[nodiscard]] std::size_t nextVoice() const { return nextVoice_; }
    [[nodiscard]] float volume() const { return volume_; }
    [[nodiscard]] VoiceMixer& mixer() { return mixer_; }

private:
    using Clips = std::map<KeySound, std::vector<std::shared_ptr<const PcmClip>>>;

    void loadTheme(KeySoundTheme theme);
    [[nodiscard]] Clips decodeTheme(KeySoundTheme theme) const;
    void stopOutput();

    const KeyboardResources& bundle_;
    KeySoundEngineServices services_;
    VoiceMixer mixer_;
    std::unique_ptr<AudioOutput> output_;
    Clips clips_;
    std::optional<KeySoundTheme> loadedTheme_;
    std::optional<KeySoundTheme> wantedTheme_;
    std::int64_t playedCount_ = 0;
    std::size_t nextVoice_ = 0;
    bool isEnabled_ = false;
    float volume_ = 1;
    std::optional<std::int64_t> idleStopAt_;
};

// The clip file names of a sound in a theme, in the order they are looked up.
[[nodiscard]] std::vector<std::string> clipNames(KeySound sound, KeySoundTheme theme);
[[nodiscard]] std::string_view clipExtension(KeySound sound);

} // namespace keystrel
