// The profile picture editor's image work: a 6000 × 4000 JPEG and a 12-megapixel (4032 × 3024) HEIC, as a
// phone's grid of tiles and as one frame, decoded to the editor's 1600 pixels (on the worker), with the peak
// memory of each decode, and the 400 × 400 export (on the main thread). The photos are made once, in a child
// process, so that making them does not count.

#include "app/profile/session/ProfilePictureImages.h"
#include "profile_views/HeicFixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace keystrel {
namespace {

// A photo-like picture: smooth gradients under a soft texture, with `grainLevels` of random grain, so that
// the encoders have real work. A grain of two levels makes a 12-megapixel HEIC of about 3.5 MB, what a phone
// writes; the JPEG keeps a coarser grain.
QImage photoLike(int width, int height, int grainLevels) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = static_cast<int>(random.bounded(grainLevels));
            const int texture = static_cast<int>(24 * std::sin(x / 37.0) * std::cos(y / 53.0));
            line[x] = qRgb(std::clamp(x * 255 / width + grain + texture, 0, 255),
                           std::clamp(y * 255 / height + grain - texture, 0, 255), (x + y + grain) % 256);
        }
    }
    return image;
}

struct Photos {
    std::string jpeg;
    std::string heicGrid;
    std::string heicFrame;
};

// Whole or not at all, so that an interrupted run leaves no broken photo for the next one.
bool writeFile(const std::string& path, const QByteArray& bytes) {
    QSaveFile file(QString::fromStdString(path));
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.commit();
}

QByteArray jpegOf(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPEG", 90) ? bytes : QByteArray();
}

const Photos& photos() {
    static const Photos made = [] {
        const std::string folder = QDir::tempPath().toStdString() + "/keystrel-profile-picture-bench";
        QDir().mkpath(QString::fromStdString(folder));
        Photos paths{folder + "/camera-6000x4000.jpg", folder + "/phone-4032x3024-grid512.heic",
                     folder + "/phone-4032x3024-frame.heic"};
        if (!QFile::exists(QString::fromStdString(paths.jpeg)) ||
            !QFile::exists(QString::fromStdString(paths.heicGrid)) ||
            !QFile::exists(QString::fromStdString(paths.heicFrame))) {
            const pid_t child = fork();
            if (child == 0) {
                const QImage phone = photoLike(4032, 3024, 2);
                _exit(writeFile(paths.jpeg, jpegOf(photoLike(6000, 4000, 24))) &&
                              writeFile(paths.heicGrid, testing::heicOf(phone, 512)) &&
                              writeFile(paths.heicFrame, testing::heicOf(phone))
                          ? 0
                          : 1);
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

// What phones write: a grid of 512-pixel tiles.
void BM_DecodeHeic12MpxGrid(benchmark::State& state) {
    decode(state, photos().heicGrid);
}
BENCHMARK(BM_DecodeHeic12MpxGrid)->Unit(benchmark::kMillisecond)->MinTime(2);

// One HEVC frame of the same photo, as other writers (and libheif itself) make it.
void BM_DecodeHeic12MpxFrame(benchmark::State& state) {
    decode(state, photos().heicFrame);
}
BENCHMARK(BM_DecodeHeic12MpxFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_Export400(benchmark::State& state) {
    const QImage photo = photoLike(1600, 1067, 24);
    for (auto _ : state) {
        const QByteArray png = renderProfilePicturePNG(photo, PictureCrop::exportSide,
                                                       PictureCrop::circleDiameter, 1.6, {12, -8});
        benchmark::DoNotOptimize(png.constData());
    }
}
BENCHMARK(BM_Export400)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace keystrel
