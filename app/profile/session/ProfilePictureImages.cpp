#include "ProfilePictureImages.h"

#include "HeicDecoderModule.h"
#include "YCbCrDownscale.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <memory>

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

// A photo the module decoded, handed back to it when done with.
class DecodedHeif {
public:
    DecodedHeif(keystrel_heic_decode_function decode, const QString& path, const ProfilePictureLimits& limits,
                int planesFromSide) {
        const keystrel_heic_request request{
            .max_side = limits.maxSide, .max_pixels = limits.maxPixels, .planes_from_side = planesFromSide};
        decode(QFile::encodeName(path).constData(), &request, &picture_);
    }
    DecodedHeif(const DecodedHeif&) = delete;
    DecodedHeif& operator=(const DecodedHeif&) = delete;
    ~DecodedHeif() {
        if (picture_.release != nullptr) {
            picture_.release(&picture_);
        }
    }

    [[nodiscard]] const keystrel_heic_picture& picture() const { return picture_; }

private:
    keystrel_heic_picture picture_{};
};

// The photo averaged down from its 4:2:0 planes, in row bands side by side: null where that cannot be made.
QImage fromPlanes(const keystrel_heic_picture& picture) {
    const YCbCrPlanes planes{.luma = picture.pixels,
                             .lumaStride = picture.stride,
                             .lumaSize = {picture.width, picture.height},
                             .blue = picture.blue,
                             .red = picture.red,
                             .chromaStride = picture.chroma_stride,
                             .chromaSize = {picture.chroma_width, picture.chroma_height}};
    const YCbCrMatrix matrix{.redWeight = picture.red_weight,
                             .blueWeight = picture.blue_weight,
                             .fullRange = picture.full_range != 0};
    const int side = PictureCrop::decodedSide;
    return downscaledYCbCr(planes, matrix, planes.lumaSize.scaled(side, side, Qt::KeepAspectRatio));
}

DecodedPicture fromInterleaved(const keystrel_heic_picture& picture) {
    switch (picture.outcome) {
    case keystrel_heic_decoded:
        break;
    case keystrel_heic_too_large:
        return {{}, Failure::tooLarge};
    default:
        return {{}, Failure::unreadable};
    }
    // Scaled straight from libheif's buffer, so the full-size picture is never copied. Its bytes (red, green,
    // blue, alpha) read as Qt's native 32-bit pixels are the picture with red and blue swapped, which Qt's
    // smooth scaler takes on its fast path (a tenth of the time it spends on byte-ordered RGBA); the small
    // result is swapped back.
    const QImage view(picture.pixels, picture.width, picture.height, picture.stride,
                      picture.has_alpha != 0 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QImage scaled = bounded(view);
    if (scaled.constBits() == view.constBits()) {
        scaled = view.copy();
    }
    scaled.rgbSwap();
    return {std::move(scaled), Failure::none};
}

// HEIC through the decoder module: the primary image, with its rotation and mirroring applied.
DecodedPicture decodeHeif(const QString& path, const ProfilePictureLimits& limits,
                          const HeicDecoderModule& module) {
    const keystrel_heic_decode_function decode = module.decoder();
    if (decode == nullptr) {
        return {{}, module.isRefused() ? Failure::decoderRefused : Failure::unreadable};
    }
    // At twice the editor's size or more the chroma planes alone are as large as the result, so an 8-bit
    // photo without alpha is averaged down from its planes.
    const DecodedHeif decoded(decode, path, limits, 2 * PictureCrop::decodedSide);
    if (decoded.picture().outcome != keystrel_heic_decoded || decoded.picture().planar == 0) {
        return fromInterleaved(decoded.picture());
    }
    QImage averaged = fromPlanes(decoded.picture());
    if (!averaged.isNull()) {
        return {std::move(averaged), Failure::none};
    }
    const DecodedHeif interleaved(decode, path, limits, 0);
    return fromInterleaved(interleaved.picture());
}

} // namespace

DecodedPicture decodeProfilePicture(const QString& path, const ProfilePictureLimits& limits) {
    return decodeProfilePicture(path, limits, HeicDecoderModule::installed());
}

DecodedPicture decodeProfilePicture(const QString& path, const ProfilePictureLimits& limits,
                                    const HeicDecoderModule& heic) {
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
    if (isHeifFile(file.peek(64))) {
        file.close();
        return decodeHeif(path, limits, heic);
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
