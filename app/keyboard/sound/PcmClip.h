#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace keystrel {

struct PcmFormat {
    int sampleRate = 48000;
    int channels = 1;

    friend bool operator==(const PcmFormat&, const PcmFormat&) = default;
};

// A decoded sound: interleaved samples from -1 to 1.
struct PcmClip {
    PcmFormat format;
    std::vector<float> samples;

    [[nodiscard]] std::size_t frames() const {
        return format.channels > 0 ? samples.size() / static_cast<std::size_t>(format.channels) : 0;
    }
};

// A clip file that cannot be decoded.
class ClipDecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// RIFF WAVE with 16, 24 or 32 bit integer or 32 bit float samples; throws ClipDecodingError.
[[nodiscard]] PcmClip decodeWav(std::string_view bytes);
// MPEG audio (mp3); throws ClipDecodingError.
[[nodiscard]] PcmClip decodeMp3(std::string_view bytes);
// The clip in another rate and channel count, so that every voice can feed one output.
[[nodiscard]] PcmClip convertedClip(const PcmClip& clip, PcmFormat format);

} // namespace keystrel
