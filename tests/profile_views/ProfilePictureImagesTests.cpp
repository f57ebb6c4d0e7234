/*
 * Tests the two halves of preparing a profile picture: cropping and scaling a photo to the square
 * output, and decoding picture files within limits. Photos are generated so that a pixel's colour
 * tells where it came from, which lets the checks read positions back out of the result. Decoding
 * tests write real files to a temporary folder, including HEIC ones from heicOf, and compare
 * sizes, colours and failure kinds. For large HEIC photos a separate decode through libheif serves
 * as the reference. The last tests cover a decoder library that cannot be used and the recognition
 * of HEIF files.
 */
#include "HeicFixture.h"
#include "app/profile/session/HeicDecoderModule.h"
#include "app/profile/session/ProfilePictureImages.h"
#include "support/QtTestApplication.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libheif/heif.h>
#include <memory>
#include <vector>
#include <zlib.h>

namespace keystrel {
namespace {

// Red says the source column and green the source row, in 256 steps across the photo.
QImage positionPhoto(int width, int height) {
    // Each channel is scaled to 0–255 by integer division: at width 1600, column 800 gets red 128
    // and column 1599 gets 255. Blue stays 0, so that a swap of red and blue can be noticed.
    QImage photo(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = qRgb(x * 256 / width, y * 256 / height, 0);
        }
    }
    return photo;
}

// Which source pixel reached the output pixel, as (column, row) of the photo.
std::pair<double, double> sourceOf(const QImage& output, int x, int y, int width, int height) {
    // Undoes positionPhoto's scaling: red 128 at width 1600 gives column 800. One colour step
    // spans 6.25 columns there, so the answer is the start of a step and checks need a tolerance.
    const QRgb pixel = output.pixel(x, y);
    return {qRed(pixel) * width / 256.0, qGreen(pixel) * height / 256.0};
}

class ProfilePictureExport : public ::testing::Test {
protected:
    ProfilePictureExport() { testing::ensureCoreApplication(); }

    QImage render(double zoom, CropOffset offset) const {
        return renderProfilePicture(photo, 400, PictureCrop::circleDiameter, zoom, offset);
    }

    // Wider than high, so at zoom 1 the crop square is 1000 pixels, the full height, and only the
    // width leaves room to move.
    QImage photo = positionPhoto(1600, 1000);
};

// Offsets are in the crop view's units, not photo pixels. The square is 1000 photo pixels at zoom
// 1 and centred at 300 to 1300; 67.2 units move it the 300 pixels to the left edge, so one pixel
// is 0.224 units. At zoom 2 the square is 500 pixels and a pixel is 0.448 units, so the limits are
// 550 × 0.448 = 246.4 across and 250 × 0.448 = 112 down. The offset of 500 must be held to the
// limit, and zoom 0.5 must act like 1.
TEST_F(ProfilePictureExport, TheSquareAroundTheCircleReachesTheOutput) {
    struct Case {
        double zoom;
        CropOffset offset;
        // The photo's pixels at the output's top-left and bottom-right corners.
        std::pair<double, double> topLeft;
        std::pair<double, double> bottomRight;
    };
    for (const auto& [zoom, offset, topLeft, bottomRight] : std::vector<Case>{
             {1, {}, {300, 0}, {1300, 1000}},
             {1, {67.2, 0}, {0, 0}, {1000, 1000}},
             {1, {500, -500}, {0, 0}, {1000, 1000}},
             {0.5, {}, {300, 0}, {1300, 1000}},
             {2, {246.4, 112}, {0, 0}, {500, 500}},
             {2, {-246.4, -112}, {1100, 500}, {1600, 1000}},
         }) {
        const QImage output = render(zoom, offset);
        // Stops here on a wrong size, since the corner at 399, 399 is read next.
        ASSERT_EQ(output.size(), QSize(400, 400));
        const auto [left, top] = sourceOf(output, 0, 0, 1600, 1000);
        const auto [right, bottom] = sourceOf(output, 399, 399, 1600, 1000);
        // The tolerance of 12 photo pixels is a little under two colour steps across (6.25 each)
        // and about three down (3.9 each).
        EXPECT_NEAR(left, topLeft.first, 12) << zoom << " " << offset.width;
        EXPECT_NEAR(top, topLeft.second, 12) << zoom << " " << offset.height;
        EXPECT_NEAR(right, bottomRight.first, 12) << zoom << " " << offset.width;
        EXPECT_NEAR(bottom, bottomRight.second, 12) << zoom << " " << offset.height;
        EXPECT_EQ(qAlpha(output.pixel(0, 0)), 255) << "a clamped offset covers the whole square";
    }
}

TEST_F(ProfilePictureExport, TransparencyStaysAndImpossibleSizesGiveNothing) {
    QImage clear(300, 300, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // Goes through the PNG bytes and back, so it covers both the rendering and the alpha channel
    // of the written file.
    const QByteArray png = renderProfilePicturePNG(clear, 400, PictureCrop::circleDiameter, 1, {});
    QImage read;
    ASSERT_TRUE(read.loadFromData(png, "PNG"));
    EXPECT_EQ(read.size(), QSize(400, 400));
    EXPECT_EQ(qAlpha(read.pixel(200, 200)), 0);
    // An opaque photo, which always fills the square around the circle, is written without alpha.
    const QImage opaque = photo.convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(
        read.loadFromData(renderProfilePicturePNG(opaque, 400, PictureCrop::circleDiameter, 1, {}), "PNG"));
    EXPECT_FALSE(read.hasAlphaChannel());
    // PNG is lossless, so the opaque version must match the ordinary render exactly at the centre,
    // without a tolerance.
    EXPECT_EQ(read.pixel(200, 200), render(1, {}).pixel(200, 200));
    // A zero output side and a zero circle diameter each give empty bytes and not an empty
    // picture.
    EXPECT_TRUE(renderProfilePicturePNG(photo, 0, PictureCrop::circleDiameter, 1, {}).isEmpty());
    EXPECT_TRUE(renderProfilePicturePNG(photo, 400, 0, 1, {}).isEmpty());
}

// A plain photo for the decoder module's tests, where only the size is compared.
QImage plainPhoto() {
    QImage image(96, 64, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 40));
    return image;
}

// Filled by captureDecoderLog, which Qt calls as a plain function and which therefore cannot reach
// a test's locals. Each case clears it first.
std::vector<QString> decoderLog;

void captureDecoderLog(QtMsgType, const QMessageLogContext&, const QString& message) {
    decoderLog.push_back(message);
}

class ProfilePictureDecoding : public ::testing::Test {
protected:
    ProfilePictureDecoding() { testing::ensureCoreApplication(); }

    // Returning destroys the QFile, which flushes and closes it, so the decoder sees the complete
    // file.
    QString write(const QString& name, const QByteArray& bytes) const {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray encoded(const QImage& image, const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }

    // A PNG whose header claims `side` × `side` pixels over one tiny row of data: decoding it as declared
    // would allocate gigabytes.
    static QByteArray bombPNG(quint32 side) {
        QByteArray png = encoded(positionPhoto(8, 8), "PNG");
        // In a PNG the 8-byte signature and the 4-byte chunk length come first, so byte 12 starts
        // the header chunk: 4 bytes of type and 13 of data. Within this slice the width is at 4
        // and the height at 8.
        QByteArray header = png.mid(12, 17);
        for (int index = 0; index < 4; ++index) {
            // Writes the side big-endian, high byte first; the cast keeps the lowest byte of each
            // shift. 60000 becomes 00 00 EA 60.
            header[4 + index] = static_cast<char>(side >> (24 - 8 * index));
            header[8 + index] = static_cast<char>(side >> (24 - 8 * index));
        }
        // The checksum covers the chunk's type and data but not its length, which is exactly the
        // slice above. It has to be recomputed, or a reader may reject the header as damaged
        // before looking at the claimed size.
        const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(header.constData()), header.size());
        QByteArray crcBytes(4, '\0');
        for (int index = 0; index < 4; ++index) {
            crcBytes[index] = static_cast<char>(crc >> (24 - 8 * index));
        }
        png.replace(12, 17, header);
        png.replace(29, 4, crcBytes);
        return png;
    }

    QTemporaryDir folder;
};

// The longer side is brought down to 1600, so 3200 × 2000 is halved, while pictures already within
// that bound keep their size and are not enlarged.
TEST_F(ProfilePictureDecoding, PhotosComeOutBoundedAndUpright) {
    const auto decoded = decodeProfilePicture(write("wide.png", encoded(positionPhoto(3200, 2000), "PNG")));
    EXPECT_EQ(decoded.failure, DecodedPicture::Failure::none);
    EXPECT_EQ(decoded.image.size(), QSize(1600, 1000));
    const auto small = decodeProfilePicture(write("small.jpg", encoded(positionPhoto(300, 200), "JPEG")));
    EXPECT_EQ(small.image.size(), QSize(300, 200));
    const auto webp = decodeProfilePicture(write("photo.webp", encoded(positionPhoto(400, 300), "WEBP")));
    EXPECT_EQ(webp.image.size(), QSize(400, 300));
}

TEST_F(ProfilePictureDecoding, HeicPhotosComeOutBoundedWithTheirColours) {
    struct Case {
        const char* what;
        QSize size;
        int tileSide;
    };
    for (const auto& [what, size, tileSide] : std::vector<Case>{
             {"one frame, scaled", {1800, 100}, 0},
             // Six tiles, the last column and row reaching past the photo's edge.
             {"a grid", {130, 100}, 64},
         }) {
        const QByteArray heic = testing::heicOf(positionPhoto(size.width(), size.height()), tileSide);
        ASSERT_FALSE(heic.isEmpty()) << what;
        const auto decoded = decodeProfilePicture(write("photo.heic", heic));
        ASSERT_EQ(decoded.failure, DecodedPicture::Failure::none) << what;
        // Repeats the decoder's bound for the expected size. Qt rounds the shorter side down: 1800
        // × 100 becomes 1600 × 88. The 130 × 100 grid stays as it is.
        const QSize expected = size.width() > 1600 ? size.scaled(1600, 1600, Qt::KeepAspectRatio) : size;
        ASSERT_EQ(decoded.image.size(), expected) << what;
        const int width = expected.width();
        const int height = expected.height();
        // The centre and four points one pixel in from the corners, so that a misplaced tile, a
        // flip or a wrong crop of the padded edge shows up.
        for (const QPoint point : {QPoint(1, 1), QPoint(width - 2, 1), QPoint(width / 2, height / 2),
                                   QPoint(1, height - 2), QPoint(width - 2, height - 2)}) {
            // Passing the output's own width and height makes the expected column and row equal to
            // the point itself, whether or not the photo was scaled.
            const auto [column, row] = sourceOf(decoded.image, point.x(), point.y(), width, height);
            // A 24th of the side is about 10 of the 256 colour steps, which leaves room for lossy
            // encoding and chroma shared between neighbours.
            EXPECT_NEAR(column, point.x(), width / 24.0) << what << " at " << point.x() << "," << point.y();
            EXPECT_NEAR(row, point.y(), height / 24.0) << what << " at " << point.x() << "," << point.y();
            EXPECT_LT(qBlue(decoded.image.pixel(point)), 16) << what << ": red and blue kept apart";
        }
    }
}

TEST_F(ProfilePictureDecoding, ALargeSingleFrameDecodesOverWorkerThreadsWithItsColours) {
    // Noise makes the frame's data large enough for the threaded decoder; solid squares show the colours.
    QImage photo(2400, 1600, QImage::Format_RGB32);
    // A fixed seed gives the same noise, and so nearly the same file size, in each run. The
    // unsigned arithmetic wraps at 32 bits by definition, and the colours come from the upper
    // three bytes.
    std::uint32_t seed = 7;
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            seed = seed * 1664525U + 1013904223U;
            line[x] = qRgb(static_cast<int>(seed >> 24), static_cast<int>((seed >> 16) & 0xff),
                           static_cast<int>((seed >> 8) & 0xff));
        }
    }
    const std::vector<std::pair<QRect, QRgb>> squares{{{200, 200, 240, 240}, qRgb(230, 20, 20)},
                                                      {{1900, 300, 240, 240}, qRgb(20, 200, 40)},
                                                      {{1100, 1200, 240, 240}, qRgb(30, 40, 220)}};
    QPainter painter(&photo);
    for (const auto& [square, colour] : squares) {
        painter.fillRect(square, QColor(colour));
    }
    // Drawing must be finished before the photo is encoded, as a painter may still hold the image.
    painter.end();
    const QByteArray heic = testing::heicOf(photo);
    // Guards the premise of this test: if the encoded frame shrank to 512 KiB or less, the decode
    // could pass without using the worker threads.
    ASSERT_GT(heic.size(), 512 * 1024);
    const auto decoded = decodeProfilePicture(write("noise.heic", heic));
    ASSERT_EQ(decoded.failure, DecodedPicture::Failure::none);
    // 2400 × 1600 scales to 1600 × 1066, two thirds of each side.
    ASSERT_EQ(decoded.image.size(), photo.size().scaled(1600, 1600, Qt::KeepAspectRatio));
    for (const auto& [square, colour] : squares) {
        // Maps the square's centre into the scaled output: the first square spans 200 to 439, its
        // centre 319 lands at 212. In the output it is about 160 pixels wide, so the surrounding
        // noise does not reach the sampled pixel.
        const QPoint centre(square.center().x() * 2 / 3, square.center().y() * 2 / 3);
        const QRgb pixel = decoded.image.pixel(centre);
        EXPECT_NEAR(qRed(pixel), qRed(colour), 24) << centre.x() << "," << centre.y();
        EXPECT_NEAR(qGreen(pixel), qGreen(colour), 24) << centre.x() << "," << centre.y();
        EXPECT_NEAR(qBlue(pixel), qBlue(colour), 24) << centre.x() << "," << centre.y();
    }
}

// What libheif itself makes of a HEIC, scaled smoothly to the editor's size: the reference for the photos
// that are averaged down straight from their planes.
QImage libheifReference(const QByteArray& heic) {
    const std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(),
                                                                              heif_context_free);
    heif_image_handle* handle = nullptr;
    heif_image* image = nullptr;
    // The context reads straight from `heic` without a copy, so the caller's array has to live
    // until the context is gone. It does, as the context is local to this function.
    if (heif_context_read_from_memory_without_copy(context.get(), heic.constData(), heic.size(), nullptr)
                .code != heif_error_Ok ||
        heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok) {
        return {};
    }
    const heif_error decoded =
        heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
    // The decoded image does not depend on the handle, which is released before the error check so
    // that both outcomes free it.
    heif_image_handle_release(handle);
    if (decoded.code != heif_error_Ok) {
        return {};
    }
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    // This QImage only wraps libheif's pixels. The conversion to another format at the end of the
    // chain makes `reference` own its data, and just then may the libheif image be released.
    const QImage reference = QImage(pixels, heif_image_get_primary_width(image),
                                    heif_image_get_primary_height(image), stride, QImage::Format_RGBA8888)
                                 .scaled(1600, 1600, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
    heif_image_release(image);
    return reference;
}

// Both photos are more than twice as wide as the 1600 bound: 3400 and 3300 pixels. The grid has 7
// columns and a single row, whose tiles are half padding. Its description names a matrix and range
// other than the ones the planes were made with; that does not matter here, since both decoders
// read the same description and are compared with each other, not with the photo.
TEST_F(ProfilePictureDecoding, LargeHeicPhotosKeepTheirColoursWhenAveragedFromTheirPlanes) {
    struct Case {
        const char* what;
        QSize size;
        int tileSide;
        std::optional<testing::HeicColour> colour;
    };
    for (const auto& [what, size, tileSide, colour] : std::vector<Case>{
             {"one frame without a colour description", {3400, 240}, 0, std::nullopt},
             {"a grid described as BT.709 in the limited range",
              {3300, 256},
              512,
              testing::HeicColour{1, false}},
         }) {
        QImage photo(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const int across = x * 256 / size.width();
                // Blue falls as red rises and green follows the rows, so all three channels vary
                // and an error in any of them changes the result.
                photo.setPixel(x, y, qRgb(across, y * 256 / size.height(), 255 - across));
            }
        }
        const QByteArray heic = testing::heicOf(photo, tileSide, colour);
        ASSERT_FALSE(heic.isEmpty()) << what;
        const QImage reference = libheifReference(heic);
        const auto decoded = decodeProfilePicture(write("large.heic", heic));
        ASSERT_EQ(decoded.failure, DecodedPicture::Failure::none) << what;
        // A failed reference is a null image of size 0 × 0, which a decoded photo does not match,
        // so the test stops here before dividing by its pixel count.
        ASSERT_EQ(decoded.image.size(), reference.size()) << what;
        double difference = 0;
        int largest = 0;
        for (int y = 0; y < reference.height(); ++y) {
            for (int x = 0; x < reference.width(); ++x) {
                const QRgb ours = decoded.image.pixel(x, y);
                const QRgb theirs = reference.pixel(x, y);
                // Each channel counts as its own sample, which is why the sum is later divided by
                // three times the number of pixels.
                for (const int gap :
                     {std::abs(qRed(ours) - qRed(theirs)), std::abs(qGreen(ours) - qGreen(theirs)),
                      std::abs(qBlue(ours) - qBlue(theirs))}) {
                    difference += gap;
                    largest = std::max(largest, gap);
                }
            }
        }
        difference /= 3.0 * reference.width() * reference.height();
        // The two bounds catch different errors: the mean shows a small shift over the whole
        // picture, such as a wrong matrix or range, and the largest gap shows a local one, such as
        // a bad tile seam.
        EXPECT_LT(difference, 1.5) << what << ": mean difference per channel";
        EXPECT_LT(largest, 24) << what << ": largest difference";
    }
}

// Separates files that cannot be read from pictures that are refused for their size, which callers
// receive as different failures.
TEST_F(ProfilePictureDecoding, WhatCannotBeTakenSaysWhy) {
    using Failure = DecodedPicture::Failure;
    // The .jpg name must not help: the content is plain text, so there is nothing to decode.
    EXPECT_EQ(decodeProfilePicture(write("notes.jpg", "just some words, not a photo")).failure,
              Failure::unreadable);
    EXPECT_EQ(decodeProfilePicture(folder.filePath("missing.png")).failure, Failure::unreadable);
    EXPECT_EQ(decodeProfilePicture(folder.path()).failure, Failure::unreadable) << "a folder";
    // Both claimed sizes must be refused as too large and not as unreadable, which shows that the
    // header's dimensions are judged before the missing pixel data matters.
    EXPECT_EQ(decodeProfilePicture(write("bomb.png", bombPNG(60'000))).failure, Failure::tooLarge);
    EXPECT_EQ(decodeProfilePicture(write("wide-bomb.png", bombPNG(9'000))).failure, Failure::tooLarge)
        << "81 Mpx is over the pixel limit though each side is allowed";

    const QString huge = write("huge.png", encoded(positionPhoto(8, 8), "PNG"));
    // Growing the file to 65 MiB leaves the 8 × 8 picture at its start intact, so only the length
    // of the file can be the reason for refusing it.
    QFile::resize(huge, 65LL * 1024 * 1024);
    EXPECT_EQ(decodeProfilePicture(huge).failure, Failure::tooLarge);

    // A HEIC is held to the same limits by the header libheif reads, and a cut one is unreadable.
    const QByteArray heic = testing::heicOf(positionPhoto(96, 64));
    ASSERT_FALSE(heic.isEmpty());
    const QString heicPath = write("photo.heic", heic);
    struct Case {
        ProfilePictureLimits limits;
        Failure failure;
    };
    // The limits are inclusive: 96 × 64 is 6144 pixels, refused at 6143 and accepted at 6144, and
    // likewise a side of 96 fails at 95 and passes at 96. A field that a case leaves out keeps its
    // default.
    for (const auto& [limits, failure] : std::vector<Case>{
             {{.maxSide = 95}, Failure::tooLarge},
             {{.maxPixels = 96 * 64 - 1}, Failure::tooLarge},
             {{.maxSide = 96, .maxPixels = 96 * 64}, Failure::none},
         }) {
        EXPECT_EQ(decodeProfilePicture(heicPath, limits).failure, failure)
            << limits.maxSide << " " << limits.maxPixels;
    }
    // The first half still holds the ftyp box, so the file is recognised as HEIC and the failure
    // comes from decoding it.
    EXPECT_EQ(decodeProfilePicture(write("cut.heic", heic.left(heic.size() / 2))).failure,
              Failure::unreadable);
}

// Only a decoder refused for where it is says so: the user is told that HEIC photos cannot be read here.
TEST_F(ProfilePictureDecoding, ADecoderThatCannotLoadLeavesHeicUnreadableAndSaysSoOnce) {
    const QString heic = write("photo.heic", testing::heicOf(plainPhoto()));
    const QString pngPath = write("photo.png", encoded(plainPhoto(), "PNG"));
    const QString notALibrary = write("libkeystrel_heic.so", "not a shared library");
    // The real module, where another user could have changed it.
    const QString shared = folder.filePath("shared/libkeystrel_heic.so");
    ASSERT_TRUE(QDir().mkpath(folder.filePath("shared")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KEYSTREL_HEIC_MODULE), shared));
    // Adds the write bit for others to the permissions the copy already has, so the library stays
    // readable and differs from the accepted one just in who may change it and where it lies.
    ASSERT_TRUE(QFile::setPermissions(shared, QFile::permissions(shared) | QFile::WriteOther));
    using Failure = DecodedPicture::Failure;
    struct Case {
        const char* what;
        std::filesystem::path file;
        Failure failure;
    };
    // Three paths leave the photo unreadable. The fourth is a working library, refused because
    // others may write to it, and that has its own failure.
    for (const auto& [what, file, failure] : std::vector<Case>{
             {"missing", QFile::encodeName(folder.filePath("missing/libkeystrel_heic.so")).toStdString(),
              Failure::unreadable},
             {"not a library", QFile::encodeName(notALibrary).toStdString(), Failure::unreadable},
             {"a relative path", "libkeystrel_heic.so", Failure::unreadable},
             {"others may write it", QFile::encodeName(shared).toStdString(), Failure::decoderRefused},
         }) {
        // A new module for each case, because the single log message is counted per module: the
        // two HEIC decodes share this object, and the second must fail the same way without
        // logging again.
        const HeicDecoderModule module(file);
        decoderLog.clear();
        const auto previous = qInstallMessageHandler(captureDecoderLog);
        const auto first = decodeProfilePicture(heic, {}, module);
        const auto second = decodeProfilePicture(heic, {}, module);
        const auto other = decodeProfilePicture(pngPath, {}, module);
        // Restored before the first check, so that messages from the test framework or later cases
        // do not end up in the count.
        qInstallMessageHandler(previous);
        EXPECT_EQ(first.failure, failure) << what;
        EXPECT_EQ(second.failure, failure) << what;
        EXPECT_EQ(other.image.size(), plainPhoto().size()) << what << ": other photos do not need the module";
        ASSERT_EQ(decoderLog.size(), 1U) << what;
        EXPECT_TRUE(decoderLog.front().startsWith("Loading the HEIC decoder failed: ")) << what;
        // The message has to go on after the fixed prefix, so that the log gives a reason for the
        // failure.
        EXPECT_GT(decoderLog.front().size(), QStringLiteral("Loading the HEIC decoder failed: ").size())
            << what;
    }
    // The module the build ships decodes the same file.
    EXPECT_EQ(decodeProfilePicture(heic).image.size(), plainPhoto().size());
}

TEST_F(ProfilePictureDecoding, FilesGoToTheDecoderAsLibheifsOwnCheckTellsThem) {
    // Lays out an ftyp box by hand: size and type, major brand, four zero bytes for the minor
    // version, then `compatible` and "heic" as compatible brands. That adds up to 24 bytes, the
    // 0x18 in the size field.
    const auto ftyp = [](const char* brand, const char* compatible = "mif1") {
        QByteArray head("\0\0\0\x18"
                        "ftyp",
                        8);
        return head + brand + QByteArray(4, '\0') + compatible + "heic";
    };
    const QByteArray heic = testing::heicOf(plainPhoto());
    // Covers input too short to hold a brand, still and sequence brands, a wrong letter case, HEIC
    // named just among the compatible brands, a box that is not ftyp, other formats and the start
    // of a real file.
    std::vector<QByteArray> heads{
        {},
        "\0\0\0",
        QByteArray("\0\0\0\x18"
                   "ftyp",
                   8),
        ftyp("hei").left(11),
        ftyp("heic"),
        ftyp("heix"),
        ftyp("avif"),
        ftyp("mif1"),
        ftyp("msf1"),
        ftyp("hevc"),
        ftyp("avis"),
        ftyp("HEIC"),
        ftyp("isom", "heic"),
        ftyp("mp41"),
        QByteArray("\0\0\0\x18"
                   "ftyx"
                   "heic",
                   12),
        QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
        QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11),
        "just some words, not a photo",
        heic.left(64),
    };
    for (const QByteArray& head : heads) {
        const heif_filetype_result libheif = heif_check_filetype(
            reinterpret_cast<const uint8_t*>(head.constData()), static_cast<int>(head.size()));
        // Expected values come from libheif and not from a fixed table, so isHeifFile has to
        // follow the library the tests are built with. On a mismatch the bytes are printed in hex,
        // since most of these heads are not text.
        EXPECT_EQ(isHeifFile(head), libheif == heif_filetype_yes_supported || libheif == heif_filetype_maybe)
            << head.toHex().constData();
    }
}

} // namespace
} // namespace keystrel
