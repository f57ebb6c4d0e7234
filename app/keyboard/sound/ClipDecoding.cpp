/*
 * Turns the bytes of WAV and MP3 files into float clips and converts clips between formats. Both
 * decoders take the whole file in memory and give interleaved samples; input they cannot use ends
 * in a ClipDecodingError, not in an empty clip from a missing format. The conversion is a separate
 * step, to be applied to a clip that is already decoded.
 */
#include "app/keyboard/sound/PcmClip.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mpg123.h>
#include <optional>
#include <string>

namespace keystrel {

namespace {

// Builds the number from the highest byte down: the bytes 10 27 00 00 in hex give 0x2710, which is
// 10000. The caller makes sure that four bytes are there. The cast to unsigned char keeps bytes
// from 0x80 up from spreading their sign.
std::uint32_t little32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::uint16_t little16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

float sampleAt(const char* data, int bits, bool isFloat) {
    if (isFloat) {
        float value = 0;
        // Copied because the sample may lie at an address that is not aligned for a float.
        std::memcpy(&value, data, sizeof value);
        return value;
    }
    std::int32_t value = 0;
    auto bytes = bits / 8;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(data[i]);
    }
    auto shift = 32 - bits;
    // Moves the sample's sign bit to the top and back to extend the sign. The 16 bit bytes 00 C0
    // read as 0xC000, become -16384 and, divided by 32768, give -0.5.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) << shift) >> shift;
    return static_cast<float>(value) / static_cast<float>(1u << (bits - 1));
}

} // namespace

// Walks the chunks after the 12 byte header, skips those it does not know and returns at the first
// data chunk. The format chunk has to come earlier, since the samples cannot be split up without
// it.
PcmClip decodeWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        throw ClipDecodingError("not a RIFF WAVE file");
    }
    std::optional<PcmFormat> format;
    int bits = 0;
    bool isFloat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        auto id = bytes.substr(at, 4);
        std::size_t size = little32(bytes, at + 4);
        auto body = at + 8;
        // Compared with the bytes that are left, not by adding to the offset, so a huge size
        // cannot overflow. The loop condition keeps body within the file, so the subtraction
        // cannot wrap.
        if (size > bytes.size() - body) {
            throw ClipDecodingError("a chunk runs past the end of the file");
        }
        if (id == "fmt ") {
            if (size < 16) {
                throw ClipDecodingError("the format chunk is too short");
            }
            auto tag = little16(bytes, body);
            // The extensible format keeps the real tag in the first two bytes of its subformat, 24
            // bytes into the chunk.
            if (tag == 0xFFFE && size >= 26) {
                tag = little16(bytes, body + 24);
            }
            format = PcmFormat{static_cast<int>(little32(bytes, body + 4)), little16(bytes, body + 2)};
            bits = little16(bytes, body + 14);
            isFloat = tag == 3;
            // These checks also keep the frame size below from being zero, which it is divided by.
            if ((tag != 1 && tag != 3) || (isFloat && bits != 32) ||
                (!isFloat && bits != 16 && bits != 24 && bits != 32) || format->channels < 1 ||
                format->sampleRate < 1) {
                throw ClipDecodingError("unsupported sample format");
            }
        } else if (id == "data") {
            if (!format) {
                throw ClipDecodingError("the data chunk comes before the format chunk");
            }
            auto frameBytes = static_cast<std::size_t>(bits / 8 * format->channels);
            // Whole frames only: 10 bytes of 16 bit stereo hold two frames of 4 bytes, so 4
            // samples, and the last 2 bytes are dropped.
            auto count = size / frameBytes * static_cast<std::size_t>(format->channels);
            PcmClip clip{*format, {}};
            clip.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                clip.samples[i] =
                    sampleAt(bytes.data() + body + i * static_cast<std::size_t>(bits / 8), bits, isFloat);
            }
            return clip;
        }
        // Chunks start at even offsets: a chunk of 5 bytes is followed by one byte of padding that
        // its size does not count.
        at = body + size + (size & 1);
    }
    throw ClipDecodingError("no data chunk");
}

PcmClip decodeMp3(std::string_view bytes) {
    int status = MPG123_OK;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle(mpg123_new(nullptr, &status),
                                                                    &mpg123_delete);
    if (!handle) {
        throw ClipDecodingError(mpg123_plain_strerror(status));
    }
    // Forced to float so that the output fits the float buffer below, whatever the file's own
    // encoding.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_QUIET, 0.);
    if (mpg123_open_feed(handle.get()) != MPG123_OK ||
        mpg123_feed(handle.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) !=
            MPG123_OK) {
        throw ClipDecodingError(mpg123_strerror(handle.get()));
    }
    PcmClip clip;
    bool hasFormat = false;
    std::vector<float> buffer(4096);
    for (;;) {
        std::size_t done = 0;
        status = mpg123_read(handle.get(), buffer.data(), buffer.size() * sizeof(float), &done);
        // Appended before the status is looked at, because a read can deliver samples along with
        // any status.
        clip.samples.insert(clip.samples.end(), buffer.begin(),
                            buffer.begin() + static_cast<long>(done / sizeof(float)));
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(handle.get(), &rate, &channels, &encoding);
            clip.format = {static_cast<int>(rate), channels};
            hasFormat = true;
        } else if (status == MPG123_NEED_MORE || status == MPG123_DONE) {
            break;
        } else if (status != MPG123_OK) {
            throw ClipDecodingError(mpg123_strerror(handle.get()));
        }
    }
    if (!hasFormat || clip.samples.empty()) {
        throw ClipDecodingError("no MPEG audio frames");
    }
    return clip;
}

// Resamples by linear interpolation. From 24000 to 48000 Hz the ratio is 0.5, so 100 frames become
// 200, and output frame 3 lies at 1.5, halfway between source frames 1 and 2. The target rate and
// channel count must be positive.
PcmClip convertedClip(const PcmClip& clip, PcmFormat format) {
    if (clip.format == format) {
        return clip;
    }
    auto sourceFrames = clip.frames();
    auto ratio = static_cast<double>(clip.format.sampleRate) / format.sampleRate;
    auto frames = static_cast<std::size_t>(std::floor(static_cast<double>(sourceFrames) / ratio));
    PcmClip result{format, std::vector<float>(frames * static_cast<std::size_t>(format.channels))};
    auto sourceChannels = static_cast<std::size_t>(clip.format.channels);
    // Mixed down to one channel, then spread to each output channel: key clicks carry no stereo image.
    auto mono = [&](std::size_t frame) {
        float sum = 0;
        for (std::size_t c = 0; c < sourceChannels; ++c) {
            sum += clip.samples[frame * sourceChannels + c];
        }
        return sum / static_cast<float>(sourceChannels);
    };
    for (std::size_t frame = 0; frame < frames; ++frame) {
        auto position = static_cast<double>(frame) * ratio;
        auto first = static_cast<std::size_t>(position);
        // The last source frame stands in for its missing neighbour: in that example output frame
        // 199 lies at 99.5 and blends frame 99 with itself. An empty clip gives no output frames,
        // so the subtraction is never reached with zero.
        auto next = std::min(first + 1, sourceFrames - 1);
        auto weight = static_cast<float>(position - static_cast<double>(first));
        auto value = mono(first) * (1 - weight) + mono(next) * weight;
        for (std::size_t c = 0; c < static_cast<std::size_t>(format.channels); ++c) {
            result.samples[frame * static_cast<std::size_t>(format.channels) + c] = value;
        }
    }
    return result;
}

} // namespace keystrel
