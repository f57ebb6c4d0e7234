// The profile picture editor's image work: a 6000 × 4000 JPEG and a 12-megapixel HEIC decoded to the
// editor's 1600 pixels (on the worker), with the peak memory of each decode, and the 400 × 400 export
// (on the main thread). The photos are made once, in a child process, so that making them does not count.

#include "app/profile/session/ProfilePictureImages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <fstream>
#include <libheif/heif.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace keystrel {
namespace {

// A photo-like picture: smooth gradients with some grain, so that the encoders have real work.
QImage photoLike(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = static_cast<int>(random.bounded(24));
            line[x] = qRgb((x * 255 / width + grain) % 256, (y * 255 / height + grain) % 256, (x + y) % 256);
        }
    }
    return image;
}

// Written as a phone writes it: YCbCr with 4:2:0 chroma (BT.601 full range), HEVC at quality 80.
bool writeHeic(const QImage& source, const std::string& path) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width() & ~1;
    const int height = rgb.height() & ~1;
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    bool written =
        heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok &&
        heif_image_create(width, height, heif_colorspace_YCbCr, heif_chroma_420, &image).code ==
            heif_error_Ok &&
        heif_image_add_plane(image, heif_channel_Y, width, height, 8).code == heif_error_Ok &&
        heif_image_add_plane(image, heif_channel_Cb, width / 2, height / 2, 8).code == heif_error_Ok &&
        heif_image_add_plane(image, heif_channel_Cr, width / 2, height / 2, 8).code == heif_error_Ok;
    if (written) {
        int yStride = 0;
        int cbStride = 0;
        int crStride = 0;
        uint8_t* luma = heif_image_get_plane(image, heif_channel_Y, &yStride);
        uint8_t* blue = heif_image_get_plane(image, heif_channel_Cb, &cbStride);
        uint8_t* red = heif_image_get_plane(image, heif_channel_Cr, &crStride);
        for (int y = 0; y < height; ++y) {
            const uchar* line = rgb.constScanLine(y);
            for (int x = 0; x < width; ++x) {
                const double r = line[3 * x];
                const double g = line[3 * x + 1];
                const double b = line[3 * x + 2];
                luma[y * yStride + x] = static_cast<uint8_t>(0.299 * r + 0.587 * g + 0.114 * b);
                if (x % 2 == 0 && y % 2 == 0) {
                    blue[(y / 2) * cbStride + x / 2] =
                        static_cast<uint8_t>(128 - 0.168736 * r - 0.331264 * g + 0.5 * b);
                    red[(y / 2) * crStride + x / 2] =
                        static_cast<uint8_t>(128 + 0.5 * r - 0.418688 * g - 0.081312 * b);
                }
            }
        }
        heif_encoder_set_lossy_quality(encoder, 80);
        written =
            heif_context_encode_image(context, image, encoder, nullptr, nullptr).code == heif_error_Ok &&
            heif_context_write_to_file(context, path.c_str()).code == heif_error_Ok;
    }
    if (image != nullptr) {
        heif_image_release(image);
    }
    if (encoder != nullptr) {
        heif_encoder_release(encoder);
    }
    heif_context_free(context);
    return written;
}

struct Photos {
    std::string jpeg;
    std::string heic;
};

const Photos& photos() {
    static const Photos made = [] {
        const std::string folder = QDir::tempPath().toStdString() + "/keystrel-profile-picture-bench";
        QDir().mkpath(QString::fromStdString(folder));
        Photos paths{folder + "/photo-6000x4000.jpg", folder + "/photo-4000x3000.heic"};
        if (!QFile::exists(QString::fromStdString(paths.jpeg)) ||
            !QFile::exists(QString::fromStdString(paths.heic))) {
            const pid_t child = fork();
            if (child == 0) {
                const bool jpeg = photoLike(6000, 4000).save(QString::fromStdString(paths.jpeg), "JPEG", 90);
                _exit(jpeg && writeHeic(photoLike(4000, 3000), paths.heic) ? 0 : 1);
            }
            int status = 0;
            waitpid(child, &status, 0);
        }
        return paths;
    }();
    return made;
}

// The resident peak since the last reset, in MiB; resetting first makes each decode's own peak readable.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

void decode(benchmark::State& state, const std::string& path) {
    double peak = 0;
    for (auto _ : state) {
        resetPeak();
        const DecodedPicture decoded = decodeProfilePicture(QString::fromStdString(path));
        peak = std::max(peak, peakMiB());
        if (decoded.image.isNull()) {
            state.SkipWithError("the photo did not decode");
            return;
        }
        benchmark::DoNotOptimize(decoded.image.constBits());
    }
    state.counters["peak_rss_MiB"] = peak;
}

void BM_DecodeJpeg6000x4000(benchmark::State& state) {
    decode(state, photos().jpeg);
}
BENCHMARK(BM_DecodeJpeg6000x4000)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_DecodeHeic12Megapixels(benchmark::State& state) {
    decode(state, photos().heic);
}
BENCHMARK(BM_DecodeHeic12Megapixels)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_Export400(benchmark::State& state) {
    const QImage photo = photoLike(1600, 1067);
    for (auto _ : state) {
        const QByteArray png = renderProfilePicturePNG(photo, PictureCrop::exportSide,
                                                       PictureCrop::circleDiameter, 1.6, {12, -8});
        benchmark::DoNotOptimize(png.constData());
    }
}
BENCHMARK(BM_Export400)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace keystrel
