/*
 * Gives libheif an HEVC decoder built on libde265 that outranks its own. libheif drives it through
 * the plugin table: newDecoder makes an empty byte buffer, pushData appends to it, decodeImage
 * does the whole decoding in one call and freeDecoder drops the buffer. Each decodeImage call
 * creates its own libde265 context, feeds it through pushUnits and copies the first finished
 * picture out with copyPicture. Decoder instances share no mutable state, so tiles can be decoded
 * in parallel, each with its own instance.
 */
#include "ThreadedHevcDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <libde265/de265.h>
#include <libheif/heif.h>
#include <libheif/heif_plugin.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace keystrel {

namespace {

// A frame's compressed data above this is a whole photo worth spreading over threads; a grid's tiles (tens
// of kilobytes each) are already decoded side by side by libheif, and threads per tile would only cost.
constexpr std::size_t threadedFrameBytes = 512 * 1024;
constexpr int maxWorkerThreads = 16;

// Holds compressed bytes only; the libde265 context lives no longer than one decodeImage call.
struct Decoder {
    std::vector<std::uint8_t> data;
};

using Context = std::unique_ptr<de265_decoder_context, decltype(&de265_free_decoder)>;

heif_error succeeded() {
    return {heif_error_Ok, heif_suberror_Unspecified, "Success"};
}

// The error keeps the pointer and not a copy of the text, so the message must outlive the call.
// String literals do.
heif_error failed(const char* message) {
    return {heif_error_Decoder_plugin_error, heif_suberror_Unspecified, message};
}

const char* pluginName() {
    return "Keystrel threaded libde265";
}

// A priority of 0 tells libheif that this plugin does not handle the format.
int supportsFormat(heif_compression_format format) {
    // Above libheif's own HEVC decoder, whose priority is the default 100.
    return format == heif_compression_HEVC ? 200 : 0;
}

heif_error newDecoder(void** decoder) {
    *decoder = new Decoder;
    return succeeded();
}

void freeDecoder(void* decoder) {
    delete static_cast<Decoder*>(decoder);
}

// Appends, so data arriving in several calls ends up as one continuous run of units for pushUnits.
heif_error pushData(void* decoder, const void* data, std::size_t size) {
    auto& buffer = static_cast<Decoder*>(decoder)->data;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    buffer.insert(buffer.end(), bytes, bytes + size);
    return succeeded();
}

// libheif hands the parameter sets and the picture as NAL units, each behind its four-byte big-endian length.
bool pushUnits(de265_decoder_context* context, const std::vector<std::uint8_t>& data) {
    std::size_t at = 0;
    while (at < data.size()) {
        if (data.size() - at < 4) {
            return false;
        }
        // The bytes 00 00 01 2C give a length of 300. Widening each byte before the shift keeps a
        // first byte of 0x80 or more from overflowing an int.
        const std::size_t length = (std::size_t{data[at]} << 24) | (std::size_t{data[at + 1]} << 16) |
                                   (std::size_t{data[at + 2]} << 8) | std::size_t{data[at + 3]};
        at += 4;
        // Compares with the bytes that remain instead of adding to the position, so a huge length
        // cannot wrap around. The test comes first, which keeps libde265 from being given a range
        // past the end of the buffer.
        if (length > data.size() - at ||
            !de265_isOK(de265_push_NAL(context, data.data() + at, static_cast<int>(length), 0, nullptr))) {
            return false;
        }
        at += length;
    }
    // Tells libde265 that no more data follows, so it finishes the last picture instead of waiting
    // for another unit.
    return de265_isOK(de265_flush_data(context));
}

heif_error copyPicture(const de265_image* picture, heif_image** out) {
    const de265_chroma chroma = de265_get_chroma_format(picture);
    heif_chroma layout = heif_chroma_420;
    switch (chroma) {
    case de265_chroma_mono:
        layout = heif_chroma_monochrome;
        break;
    case de265_chroma_420:
        layout = heif_chroma_420;
        break;
    case de265_chroma_422:
        layout = heif_chroma_422;
        break;
    case de265_chroma_444:
        layout = heif_chroma_444;
        break;
    }
    const bool mono = chroma == de265_chroma_mono;
    heif_image* image = nullptr;
    if (heif_image_create(de265_get_image_width(picture, 0), de265_get_image_height(picture, 0),
                          mono ? heif_colorspace_monochrome : heif_colorspace_YCbCr, layout, &image)
            .code != heif_error_Ok) {
        return failed("Creating the decoded picture failed");
    }
    // libde265 numbers its planes 0, 1 and 2 in this same order; a monochrome picture has only the
    // first.
    const heif_channel channels[] = {heif_channel_Y, heif_channel_Cb, heif_channel_Cr};
    for (int channel = 0; channel < (mono ? 1 : 3); ++channel) {
        const int width = de265_get_image_width(picture, channel);
        const int height = de265_get_image_height(picture, channel);
        const int bits = de265_get_bits_per_pixel(picture, channel);
        int sourceStride = 0;
        const std::uint8_t* source = de265_get_image_plane(picture, channel, &sourceStride);
        if (source == nullptr ||
            heif_image_add_plane(image, channels[channel], width, height, bits).code != heif_error_Ok) {
            // No smart pointer holds the image, so this exit has to free it. The caller's pointer
            // is set only after all planes are copied.
            heif_image_release(image);
            return failed("Copying the decoded picture failed");
        }
        int targetStride = 0;
        std::uint8_t* target = heif_image_get_plane(image, channels[channel], &targetStride);
        // Rounds the bit depth up to whole bytes per sample: 8 bits take 1 byte and 10 bits take
        // 2.
        const auto rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>((bits + 7) / 8);
        // Goes row by row because each library pads its rows to a stride of its own; one copy of
        // the whole plane would shear the picture where the strides differ.
        for (int row = 0; row < height; ++row) {
            std::memcpy(target + static_cast<std::ptrdiff_t>(row) * targetStride,
                        source + static_cast<std::ptrdiff_t>(row) * sourceStride, rowBytes);
        }
    }
    *out = image;
    return succeeded();
}

heif_error decodeImage(void* decoder, heif_image** out) {
    const auto& data = static_cast<Decoder*>(decoder)->data;
    // The decoded picture belongs to this context and goes away with it on return, which is why
    // copyPicture has to copy the samples.
    const Context context(de265_new_decoder(), de265_free_decoder);
    if (!context) {
        return failed("Starting the HEVC decoder failed");
    }
    if (data.size() >= threadedFrameBytes) {
        // An unknown core count is reported as 0 and becomes 1 thread; 64 cores are held to 16.
        const int threads =
            std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, maxWorkerThreads);
        // Without its threads the decoder still decodes, on this one.
        de265_start_worker_threads(context.get(), threads);
    }
    if (!pushUnits(context.get(), data)) {
        return failed("The HEVC data is cut short or malformed");
    }
    // Each call does part of the work and sets more while there is some left. Waiting for input is
    // no failure here, as all data has been pushed: it only means that nothing further can be
    // decoded, so the loop ends.
    int more = 1;
    while (more != 0) {
        more = 0;
        const de265_error error = de265_decode(context.get(), &more);
        if (!de265_isOK(error) && error != DE265_ERROR_WAITING_FOR_INPUT_DATA) {
            return failed("Decoding the HEVC picture failed");
        }
        if (const de265_image* picture = de265_get_next_picture(context.get())) {
            return copyPicture(picture, out);
        }
        if (error == DE265_ERROR_WAITING_FOR_INPUT_DATA) {
            break;
        }
    }
    if (const de265_image* picture = de265_get_next_picture(context.get())) {
        return copyPicture(picture, out);
    }
    return failed("The HEVC data holds no picture");
}

// Ignores the setting, so decoding runs the same way whichever value libheif passes.
void setStrictDecoding(void*, int) {}

// libheif keeps the pointer it is given at registration, so the table needs static storage.
const heif_decoder_plugin plugin{
    .plugin_api_version = 3,
    .get_plugin_name = pluginName,
    .init_plugin = nullptr,
    .deinit_plugin = nullptr,
    .does_support_format = supportsFormat,
    .new_decoder = newDecoder,
    .free_decoder = freeDecoder,
    .push_data = pushData,
    .decode_image = decodeImage,
    .set_strict_decoding = setStrictDecoding,
    .id_name = "keystrel-libde265",
};

} // namespace

void useThreadedHevcDecoder() {
    static std::once_flag registered;
    // Callers that arrive during the first registration wait for it to finish, so none goes on to
    // decode before the plugin is in place.
    std::call_once(registered, [] {
        // libheif's own decoders are registered by its initialisation, which is counted and kept for the
        // process from here on.
        heif_init(nullptr);
        heif_register_decoder_plugin(&plugin);
    });
}

} // namespace keystrel
