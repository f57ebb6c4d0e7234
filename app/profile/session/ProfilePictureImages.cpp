#include "ProfilePictureImages.h"

#include "ThreadedHevcDecoder.h"
#include "YCbCrDownscale.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <libheif/heif.h>
#include <memory>
#include <optional>
#include <thread>

namespace keystrel {

namespace {

using Failure = DecodedPicture::Failure;

bool withinLimits(QSize size, const ProfilePictureLimits& limits) {
    return size.width() <= limits.maxSide && size.height() <= limits.maxSide &&
           static_cast<qint64>(size.width()) * size.height() <= limits.maxPixels;
}

QImage bounded(QImage image) {
    const int side = PictureCrop::decodedSide;
    if (image.width() > side || image.height() > side) {
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

using HeifImage = std::unique_ptr<heif_image, decltype(&heif_image_release)>;

// How a decoded photo's YCbCr planes turn into RGB, as libheif would turn them: by the matrix and range of
// its colour description, BT.601 over the full range without one; none for a matrix not listed here.
std::optional<YCbCrMatrix> planarMatrix(const heif_image* image) {
    heif_color_profile_nclx* rawColour = nullptr;
    if (heif_image_get_nclx_color_profile(image, &rawColour).code != heif_error_Ok || rawColour == nullptr) {
        return YCbCrMatrix{};
    }
    const std::unique_ptr<heif_color_profile_nclx, decltype(&heif_nclx_color_profile_free)> colour(
        rawColour, heif_nclx_color_profile_free);
    YCbCrMatrix matrix;
    matrix.fullRange = colour->full_range_flag != 0;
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

// The photo averaged down from the decoder's 4:2:0 planes, so that it never exists as RGB at full size
// (48 MB for 12 megapixels, and libheif's conversion on one core); null where the planes do not allow it.
QImage fromPlanes(const heif_image_handle* handle) {
    heif_image* rawImage = nullptr;
    if (heif_decode_image(handle, &rawImage, heif_colorspace_YCbCr, heif_chroma_420, nullptr).code !=
        heif_error_Ok) {
        return {};
    }
    const HeifImage image(rawImage, heif_image_release);
    YCbCrPlanes planes;
    int blueStride = 0;
    planes.luma = heif_image_get_plane_readonly(image.get(), heif_channel_Y, &planes.lumaStride);
    planes.blue = heif_image_get_plane_readonly(image.get(), heif_channel_Cb, &blueStride);
    planes.red = heif_image_get_plane_readonly(image.get(), heif_channel_Cr, &planes.chromaStride);
    planes.lumaSize = {heif_image_get_width(image.get(), heif_channel_Y),
                       heif_image_get_height(image.get(), heif_channel_Y)};
    planes.chromaSize = {heif_image_get_width(image.get(), heif_channel_Cb),
                         heif_image_get_height(image.get(), heif_channel_Cb)};
    const bool eightBits = heif_image_get_bits_per_pixel_range(image.get(), heif_channel_Y) == 8 &&
                           heif_image_get_bits_per_pixel_range(image.get(), heif_channel_Cb) == 8 &&
                           heif_image_get_bits_per_pixel_range(image.get(), heif_channel_Cr) == 8;
    const std::optional<YCbCrMatrix> matrix = planarMatrix(image.get());
    if (!matrix || !eightBits || blueStride != planes.chromaStride || planes.lumaSize.isEmpty() ||
        planes.chromaSize != QSize(heif_image_get_width(image.get(), heif_channel_Cr),
                                   heif_image_get_height(image.get(), heif_channel_Cr))) {
        return {};
    }
    const int side = PictureCrop::decodedSide;
    return downscaledYCbCr(planes, *matrix, planes.lumaSize.scaled(side, side, Qt::KeepAspectRatio));
}

// HEIC through libheif: the primary image, with its rotation and mirroring applied.
DecodedPicture decodeHeif(const QString& path, const ProfilePictureLimits& limits) {
    useThreadedHevcDecoder();
    const std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(),
                                                                              heif_context_free);
    if (!context ||
        heif_context_read_from_file(context.get(), QFile::encodeName(path).constData(), nullptr).code !=
            heif_error_Ok) {
        return {{}, Failure::unreadable};
    }
    // A phone's photo is a grid of tiles, which libheif decodes side by side.
    heif_context_set_max_decoding_threads(
        context.get(), static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok) {
        return {{}, Failure::unreadable};
    }
    const std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> handle(
        rawHandle, heif_image_handle_release);
    const QSize size(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    if (!withinLimits(size, limits)) {
        return {{}, Failure::tooLarge};
    }
    // At twice the editor's size or more the chroma planes alone are as large as the result, so an 8-bit
    // photo without alpha is averaged down from its planes.
    if (heif_image_handle_has_alpha_channel(handle.get()) == 0 &&
        heif_image_handle_get_luma_bits_per_pixel(handle.get()) == 8 &&
        heif_image_handle_get_chroma_bits_per_pixel(handle.get()) == 8 &&
        std::max(size.width(), size.height()) >= 2 * PictureCrop::decodedSide) {
        QImage averaged = fromPlanes(handle.get());
        if (!averaged.isNull()) {
            return {std::move(averaged), Failure::none};
        }
    }
    heif_image* rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr)
            .code != heif_error_Ok) {
        return {{}, Failure::unreadable};
    }
    const HeifImage image(rawImage, heif_image_release);
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (pixels == nullptr || width < 1 || height < 1) {
        return {{}, Failure::unreadable};
    }
    // Scaled straight from libheif's buffer, so the full-size picture is never copied. Its bytes (red, green,
    // blue, alpha) read as Qt's native 32-bit pixels are the picture with red and blue swapped, which Qt's
    // smooth scaler takes on its fast path (a tenth of the time it spends on byte-ordered RGBA); the small
    // result is swapped back.
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const QImage view(pixels, width, height, stride, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QImage scaled = bounded(view);
    if (scaled.constBits() == view.constBits()) {
        scaled = view.copy();
    }
    scaled.rgbSwap();
    return {std::move(scaled), Failure::none};
}

bool isHeif(QFile& file) {
    const QByteArray head = file.peek(64);
    const heif_filetype_result type = heif_check_filetype(reinterpret_cast<const uint8_t*>(head.constData()),
                                                          static_cast<int>(head.size()));
    return type == heif_filetype_yes_supported || type == heif_filetype_maybe;
}

} // namespace

DecodedPicture decodeProfilePicture(const QString& path, const ProfilePictureLimits& limits) {
    const QFileInfo info(path);
    if (!info.exists() || !QFileInfo(info.canonicalFilePath()).isFile()) {
        return {{}, Failure::unreadable};
    }
    if (info.size() > limits.maxBytes) {
        return {{}, Failure::tooLarge};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, Failure::unreadable};
    }
    if (isHeif(file)) {
        file.close();
        return decodeHeif(path, limits);
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize declared = reader.size();
    if (!declared.isValid()) {
        return {{}, Failure::unreadable};
    }
    if (!withinLimits(declared, limits)) {
        return {{}, Failure::tooLarge};
    }
    // JPEG decodes straight at a fraction of its size when asked for a smaller one.
    const int side = PictureCrop::decodedSide;
    if (declared.width() > side || declared.height() > side) {
        reader.setScaledSize(declared.scaled(side, side, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {{}, Failure::unreadable};
    }
    return {bounded(std::move(image)), Failure::none};
}

QImage renderProfilePicture(const QImage& photo, int pixels, double diameter, double zoom,
                            CropOffset offset) {
    if (pixels <= 0 || diameter <= 0 || photo.isNull()) {
        return {};
    }
    QImage canvas(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull()) {
        return {};
    }
    canvas.fill(Qt::transparent);
    const CropRect rect = exportRect(photo.width(), photo.height(), zoom, offset, pixels, diameter);
    // Only the part of the photo inside the square is scaled, with Qt's own smooth scaler, which is several
    // times faster than a smoothly transformed draw of the whole photo.
    const QRectF shown =
        QRectF(rect.x, rect.y, rect.width, rect.height).intersected(QRectF(0, 0, pixels, pixels));
    if (shown.isEmpty()) {
        return canvas;
    }
    const double scaleX = photo.width() / rect.width;
    const double scaleY = photo.height() / rect.height;
    const QRect source = QRectF((shown.x() - rect.x) * scaleX, (shown.y() - rect.y) * scaleY,
                                shown.width() * scaleX, shown.height() * scaleY)
                             .toAlignedRect()
                             .intersected(photo.rect());
    const QRect target = shown.toAlignedRect();
    const QImage part =
        photo.copy(source).scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&canvas);
    painter.drawImage(target.topLeft(), part);
    return canvas;
}

QByteArray renderProfilePicturePNG(const QImage& photo, int pixels, double diameter, double zoom,
                                   CropOffset offset) {
    QImage square = renderProfilePicture(photo, pixels, diameter, zoom, offset);
    // An opaque photo that fills the square is written without an alpha channel: a quarter less to filter
    // and compress.
    if (!photo.hasAlphaChannel() && !square.isNull() && square.pixelColor(0, 0).alpha() == 255 &&
        square.pixelColor(pixels - 1, pixels - 1).alpha() == 255) {
        square.convertTo(QImage::Format_RGB888);
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (square.isNull() || !buffer.open(QIODevice::WriteOnly)) {
        return {};
    }
    // A quick zlib level: a photo's PNG comes out about a tenth larger in a quarter of the default's time,
    // which keeps the export (on the main thread) short.
    QImageWriter writer(&buffer, "png");
    writer.setQuality(80);
    return writer.write(square) ? png : QByteArray();
}

} // namespace keystrel
