/*
 * Adds the playing voices into the blocks that the output asks for. A voice is a shared clip and a
 * position in it; starting sets both, mixing moves the position on and empties the voice at the
 * end of its clip. One mutex guards voices, volume and format, as control calls and mixing may
 * come from different threads. Samples are added as they stand, so clips must already be in the
 * mixer's format.
 */
#include "app/keyboard/sound/VoiceMixer.h"

#include <algorithm>

namespace keystrel {

void VoiceMixer::setFormat(PcmFormat format) {
    std::lock_guard lock(mutex_);
    format_ = format;
}

PcmFormat VoiceMixer::format() const {
    std::lock_guard lock(mutex_);
    return format_;
}

void VoiceMixer::setVolume(float volume) {
    std::lock_guard lock(mutex_);
    volume_ = volume;
}

float VoiceMixer::volume() const {
    std::lock_guard lock(mutex_);
    return volume_;
}

void VoiceMixer::start(std::size_t voice, std::shared_ptr<const PcmClip> clip) {
    std::lock_guard lock(mutex_);
    // Cuts off what the voice was playing; an index out of range throws.
    voices_.at(voice) = {std::move(clip), 0};
}

void VoiceMixer::stopAll() {
    std::lock_guard lock(mutex_);
    for (auto& voice : voices_) {
        voice = {};
    }
}

bool VoiceMixer::isPlaying(std::size_t voice) const {
    std::lock_guard lock(mutex_);
    return voices_.at(voice).clip != nullptr;
}

const PcmClip* VoiceMixer::clipOf(std::size_t voice) const {
    std::lock_guard lock(mutex_);
    // The pointer does not keep the clip alive, so it is good only while another owner holds it.
    return voices_.at(voice).clip.get();
}

void VoiceMixer::mix(std::span<float> output) {
    std::fill(output.begin(), output.end(), 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& voice : voices_) {
        if (!voice.clip) {
            continue;
        }
        const auto& samples = voice.clip->samples;
        // A clip that ends within the block adds only its remaining samples; the rest stays silent
        // or holds other voices.
        auto count = std::min(output.size(), samples.size() - voice.position);
        const auto* source = samples.data() + voice.position;
        for (std::size_t i = 0; i < count; ++i) {
            output[i] += source[i];
        }
        voice.position += count;
        if (voice.position >= samples.size()) {
            // Released here, on the output's side; the loaded theme still holds the clip.
            voice.clip.reset();
        }
    }
    for (auto& sample : output) {
        // Clamped after summing, since several voices together can exceed full scale.
        sample = std::clamp(sample * volume_, -1.0f, 1.0f);
    }
}

// Mixes in float by blocks on the stack, with no allocation: 2500 samples go as 1024, 1024 and
// 452. The lock is taken anew for each block.
void VoiceMixer::mix(std::span<std::int16_t> output) {
    constexpr std::size_t chunk = 1024;
    std::array<float, chunk> buffer{};
    for (std::size_t done = 0; done < output.size(); done += chunk) {
        auto count = std::min(chunk, output.size() - done);
        mix(std::span<float>(buffer.data(), count));
        for (std::size_t i = 0; i < count; ++i) {
            output[done + i] = static_cast<std::int16_t>(buffer[i] * 32767.0f);
        }
    }
}

} // namespace keystrel
