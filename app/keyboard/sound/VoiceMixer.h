#pragma once

#include "app/keyboard/sound/PcmClip.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

namespace keystrel {

// Sums the clips of a fixed set of voices into one output stream. Starting a voice cuts off what it
// still plays; the output pulls mixed periods from its own callback.
class VoiceMixer {
public:
    static constexpr std::size_t voiceCount = 13;

    void setFormat(PcmFormat format);
    [[nodiscard]] PcmFormat format() const;
    void setVolume(float volume);
    [[nodiscard]] float volume() const;

    void start(std::size_t voice, std::shared_ptr<const PcmClip> clip);
    void stopAll();
    [[nodiscard]] bool isPlaying(std::size_t voice) const;
    [[nodiscard]] const PcmClip* clipOf(std::size_t voice) const;

    // Fills one period of interleaved samples; silence where no voice plays.
    void mix(std::span<float> output);
    void mix(std::span<std::int16_t> output);

private:
    struct Voice {
        std::shared_ptr<const PcmClip> clip;
        std::size_t position = 0;
    };

    mutable std::mutex mutex_;
    PcmFormat format_;
    float volume_ = 1;
    std::array<Voice, voiceCount> voices_;
};

} // namespace keystrel
