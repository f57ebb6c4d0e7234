/*
 * Decodes a HEIC file's primary image through libheif and hands the caller raw pointers into the
 * decoded image, with the callback that frees it. The exported function wraps decode in a
 * catch-all; decode opens the file, checks the declared size, then tries decodePlanes for a large
 * opaque 8-bit photo and otherwise asks for interleaved RGBA. Pixels are not copied on the way
 * out: the plane pointers belong to the image kept in owner and are valid only until release runs.
 * On failure failWith leaves a cleared struct with just the outcome and the callback.
 */
#include "HeicDecoderEntry.h"

#include "ThreadedHevcDecoder.h"

#include <algorithm>
#include <libheif/heif.h>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>

namespace keystrel {

namespace {

// Green has no field because the three weights add up to 1: for these BT.601 defaults it is 1 -
// 0.299 - 0.114 = 0.587.
struct Matrix {
    double redWeight = 0.299;
    double blueWeight = 0.114;
    bool fullRange = true;
};

using HeifImage = std::unique_ptr<heif_image, decltype(&heif_image_release)>;

// After a failure owner is null, which heif_image_release accepts. The plane pointers are not
// reset, so they must not be read afterwards.
void releasePicture(keystrel_heic_picture* picture) {
    heif_image_release(static_cast<heif_image*>(picture->owner));
    picture->owner = nullptr;
}

// Clears every field, so an earlier owner would be lost without being freed. It therefore has to
// run before an image is handed over, as it does in decode, where owner is set last.
void failWith(keystrel_heic_picture* picture, keystrel_heic_outcome outcome) {
    *picture = {};
    picture->outcome = outcome;
    picture->release = releasePicture;
}

// How a decoded photo's YCbCr planes turn into RGB, as libheif would turn them: by the matrix and range of
// its colour description, BT.601 over the full range without one; none for a matrix not listed here.
std::optional<Matrix> planarMatrix(const heif_image* image) {
    heif_color_profile_nclx* rawColour = nullptr;
    // An error and a null profile both count as having no colour description, so the defaults
    // apply.
    if (heif_image_get_nclx_color_profile(image, &rawColour).code != heif_error_Ok || rawColour == nullptr) {
        return Matrix{};
    }
    const std::unique_ptr<heif_color_profile_nclx, decltype(&heif_nclx_color_profile_free)> colour(
        rawColour, heif_nclx_color_profile_free);
    Matrix matrix;
    matrix.fullRange = colour->full_range_flag != 0;
    // A matrix outside these cases makes decodePlanes give up, and decode then lets libheif do the
    // conversion to RGB. The BT.601 cases need no assignment, as the defaults are already theirs.
    switch (colour->matrix_coefficients) {
    case heif_matrix_coefficients_ITU_R_BT_709_5:
        matrix.redWeight = 0.2126;
        matrix.blueWeight = 0.0722;
        return matrix;
    case heif_matrix_coefficients_ITU_R_BT_470_6_System_B_G:
    case heif_matrix_coefficients_ITU_R_BT_601_6:
        return matrix;
    case heif_matrix_coefficients_ITU_R_BT_2020_2_non_constant_luminance:
        matrix.redWeight = 0.2627;
        matrix.blueWeight = 0.0593;
        return matrix;
    default:
        return std::nullopt;
    }
}

// The photo's 4:2:0 planes, which the program averages down without ever making the full-size photo RGB
// (48 MB for 12 megapixels, and libheif's conversion on one core); false where the planes do not allow it.
bool decodePlanes(const heif_image_handle* handle, keystrel_heic_picture* picture) {
    heif_image* rawImage = nullptr;
    // A failure here is not yet an unreadable photo: decode goes on to ask for RGBA from the same
    // handle.
    if (heif_decode_image(handle, &rawImage, heif_colorspace_YCbCr, heif_chroma_420, nullptr).code !=
        heif_error_Ok) {
        return false;
    }
    // Owns the image from here on, so the early return below frees it.
    HeifImage image(rawImage, heif_image_release);
    int lumaStride = 0;
    int blueStride = 0;
    int redStride = 0;
    const uint8_t* luma = heif_image_get_plane_readonly(image.get(), heif_channel_Y, &lumaStride);
    const uint8_t* blue = heif_image_get_plane_readonly(image.get(), heif_channel_Cb, &blueStride);
    const uint8_t* red = heif_image_get_plane_readonly(image.get(), heif_channel_Cr, &redStride);
    const int width = heif_image_get_width(image.get(), heif_channel_Y);
    const int height = heif_image_get_height(image.get(), heif_channel_Y);
    const int chromaWidth = heif_image_get_width(image.get(), heif_channel_Cb);
    const int chromaHeight = heif_image_get_height(image.get(), heif_channel_Cb);
    const bool eightBits = heif_image_get_bits_per_pixel_range(image.get(), heif_channel_Y) == 8 &&
                           heif_image_get_bits_per_pixel_range(image.get(), heif_channel_Cb) == 8 &&
                           heif_image_get_bits_per_pixel_range(image.get(), heif_channel_Cr) == 8;
    const std::optional<Matrix> matrix = planarMatrix(image.get());
    // The picture has one chroma stride and one chroma size for both planes, so Cb and Cr must
    // agree in all of them. A 4032x3024 photo, for example, has two chroma planes of 2016x1512.
    // The bit depth tested is that of the decoded planes, whereas decode tested what the handle
    // declares.
    if (!matrix || !eightBits || blueStride != redStride || width <= 0 || height <= 0 ||
        chromaWidth != heif_image_get_width(image.get(), heif_channel_Cr) ||
        chromaHeight != heif_image_get_height(image.get(), heif_channel_Cr)) {
        // Nothing has been written to the picture yet, so the RGBA path starts from an untouched
        // one.
        return false;
    }
    *picture = {};
    picture->outcome = keystrel_heic_decoded;
    picture->planar = 1;
    picture->pixels = luma;
    picture->stride = lumaStride;
    picture->width = width;
    picture->height = height;
    picture->blue = blue;
    picture->red = red;
    picture->chroma_stride = redStride;
    picture->chroma_width = chromaWidth;
    picture->chroma_height = chromaHeight;
    picture->red_weight = matrix->redWeight;
    picture->blue_weight = matrix->blueWeight;
    picture->full_range = matrix->fullRange ? 1 : 0;
    picture->release = releasePicture;
    // Ownership moves to the picture as the last step, after everything that can fail;
    // releasePicture frees it later.
    picture->owner = image.release();
    return true;
}

void decode(const char* path, const keystrel_heic_request& request, keystrel_heic_picture* picture) {
    // Has to come before the first decode, since libheif picks its HEVC decoder from those
    // registered by then.
    useThreadedHevcDecoder();
    const std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(),
                                                                              heif_context_free);
    if (!context || heif_context_read_from_file(context.get(), path, nullptr).code != heif_error_Ok) {
        return failWith(picture, keystrel_heic_unreadable);
    }
    // A phone's photo is a grid of tiles, which libheif decodes side by side.
    heif_context_set_max_decoding_threads(
        context.get(), static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok) {
        return failWith(picture, keystrel_heic_unreadable);
    }
    const std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> handle(
        rawHandle, heif_image_handle_release);
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    // Tests the declared size before any pixels are decoded; a size equal to a limit passes.
    // Widening before the product matters: 50000 x 50000 is 2,500,000,000, more than a 32-bit int
    // holds.
    if (width > request.max_side || height > request.max_side ||
        static_cast<int64_t>(width) * height > request.max_pixels) {
        return failWith(picture, keystrel_heic_too_large);
    }
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    // The cheap tests come first, so decodePlanes runs only for a photo that qualifies. With
    // planes_from_side at 2000, a 4000x3000 photo is tried as planes and a 1600x1200 one goes
    // straight to RGBA. Alpha rules planes out because the picture has no field for an alpha
    // plane.
    if (request.planes_from_side > 0 && !alpha &&
        heif_image_handle_get_luma_bits_per_pixel(handle.get()) == 8 &&
        heif_image_handle_get_chroma_bits_per_pixel(handle.get()) == 8 &&
        std::max(width, height) >= request.planes_from_side && decodePlanes(handle.get(), picture)) {
        return;
    }
    heif_image* rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr)
            .code != heif_error_Ok) {
        return failWith(picture, keystrel_heic_unreadable);
    }
    HeifImage image(rawImage, heif_image_release);
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    // The size reported is that of the decoded image, because the stride and pixels belong to it.
    const int decodedWidth = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int decodedHeight = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (pixels == nullptr || decodedWidth < 1 || decodedHeight < 1) {
        return failWith(picture, keystrel_heic_unreadable);
    }
    *picture = {};
    picture->outcome = keystrel_heic_decoded;
    picture->pixels = pixels;
    picture->stride = stride;
    picture->width = decodedWidth;
    picture->height = decodedHeight;
    picture->has_alpha = alpha ? 1 : 0;
    picture->release = releasePicture;
    picture->owner = image.release();
}

} // namespace

} // namespace keystrel

// C linkage keeps the symbol name unmangled, so it can be found by KEYSTREL_HEIC_DECODE_NAME, and
// default visibility exports it even from a build that hides symbols.
extern "C" __attribute__((visibility("default"))) void
keystrel_heic_decode_v1(const char* path, const keystrel_heic_request* request,
                        keystrel_heic_picture* picture) {
    // Nothing thrown (an allocation that fails inside libheif's C++) may cross into the program.
    try {
        keystrel::decode(path, *request, picture);
    } catch (...) {
        keystrel::failWith(picture, keystrel_heic_unreadable);
    }
}

// A function looked up by name carries no type, so a signature that drifts from the header has to
// be stopped here, at compile time.
static_assert(std::is_same_v<decltype(&keystrel_heic_decode_v1), keystrel_heic_decode_function>,
              "The module's function has the type the program loads it as");
