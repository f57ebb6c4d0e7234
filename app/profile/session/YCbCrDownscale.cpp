/*
 * Shrinks YCbCr planes by area averaging and converts each output row to RGB as soon as it is
 * averaged. One scaler per plane holds precomputed weights for both axes, and the output rows are
 * split into bands run by up to eight threads, the calling one included. The bands share the
 * scalers and the conversion factors read-only; each has its own scratch rows and writes only its
 * own image rows, so no lock is needed.
 */
#include "YCbCrDownscale.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace keystrel {

namespace {

// The source pixels under each output pixel along one axis, each with the share of the output pixel it
// covers; `span` weights per output pixel, zero past its last source pixel.
struct Taps {
    int span = 0;
    std::vector<int> first;
    std::vector<float> weights;
};

// Shrinking 10 pixels to 4 gives a scale of 2.5 and a span of 4. Output pixel 1 covers 2.5 to 5,
// so it starts at source pixel 2 with weights 0.2, 0.4, 0.4 and 0: half of pixel 2, then pixels 3
// and 4 whole, each divided by 2.5.
Taps tapsFor(int source, int target) {
    Taps taps;
    const double scale = static_cast<double>(source) / target;
    // One more than the rounded-up scale, because a range that starts inside a pixel can touch an
    // extra one: 0.75 to 3.25 is 2.5 wide but touches four.
    taps.span = static_cast<int>(std::ceil(scale)) + 1;
    taps.first.resize(static_cast<size_t>(target));
    taps.weights.assign(static_cast<size_t>(target) * taps.span, 0.0F);
    for (int out = 0; out < target; ++out) {
        const double begin = out * scale;
        // Capped at the source size, so rounding in the product cannot bring in a pixel past the
        // end.
        const double end = std::min<double>((out + 1) * scale, source);
        const int first = static_cast<int>(begin);
        taps.first[out] = first;
        for (int index = first; index < end && index - first < taps.span; ++index) {
            const double covered = std::min<double>(end, index + 1) - std::max<double>(begin, index);
            taps.weights[static_cast<size_t>(out) * taps.span + (index - first)] =
                static_cast<float>(covered / scale);
        }
    }
    return taps;
}

// One plane's averaging to the output size, a row at a time.
class PlaneScaler {
public:
    // The plane is borrowed, not copied, and must outlive the scaler.
    PlaneScaler(const uint8_t* plane, int stride, QSize source, QSize target)
        : plane_(plane), stride_(stride), width_(source.width()),
          across_(tapsFor(source.width(), target.width())), down_(tapsFor(source.height(), target.height())) {
    }

    // Output row `row` into `out` (target width values); `columns` is the caller's scratch row.
    void scaleRow(int row, std::vector<float>& columns, float* out) const {
        // The extra zeros let the last output pixels read a full span of values without running
        // past the row.
        columns.assign(static_cast<size_t>(width_ + across_.span), 0.0F);
        for (int tap = 0; tap < down_.span; ++tap) {
            const float weight = down_.weights[static_cast<size_t>(row) * down_.span + tap];
            // Needed for more than speed: at the bottom edge, taps of zero weight can point at
            // rows beyond the plane.
            if (weight == 0.0F) {
                continue;
            }
            const uint8_t* line = plane_ + static_cast<ptrdiff_t>(down_.first[row] + tap) * stride_;
            for (int x = 0; x < width_; ++x) {
                columns[x] += weight * line[x];
            }
        }
        const int outWidth = static_cast<int>(across_.first.size());
        for (int x = 0; x < outWidth; ++x) {
            const float* weights = &across_.weights[static_cast<size_t>(x) * across_.span];
            const float* values = &columns[across_.first[x]];
            float sum = 0;
            for (int tap = 0; tap < across_.span; ++tap) {
                sum += weights[tap] * values[tap];
            }
            out[x] = sum;
        }
    }

private:
    const uint8_t* plane_;
    int stride_;
    int width_;
    Taps across_;
    Taps down_;
};

// Adding a half before the cast truncates rounds to the nearest value; clamping first keeps
// overshoot from wrapping, so 300 becomes 255 and -4 becomes 0.
int channel(double value) {
    return static_cast<int>(std::clamp(value + 0.5, 0.0, 255.0));
}

} // namespace

QImage downscaledYCbCr(const YCbCrPlanes& planes, const YCbCrMatrix& matrix, QSize size) {
    // An empty size is refused here, before tapsFor divides by it.
    if (planes.luma == nullptr || planes.blue == nullptr || planes.red == nullptr || size.isEmpty() ||
        size.width() > planes.chromaSize.width() || size.height() > planes.chromaSize.height()) {
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    const PlaneScaler luma(planes.luma, planes.lumaStride, planes.lumaSize, size);
    const PlaneScaler blue(planes.blue, planes.chromaStride, planes.chromaSize, size);
    const PlaneScaler red(planes.red, planes.chromaStride, planes.chromaSize, size);

    // The three luma weights add up to 1, so green's is what remains. With the default weights and
    // full range it is 0.587, and the factors below come to about 1.402 for red from red, 1.772
    // for blue from blue, 0.344 for green from blue and 0.714 for green from red.
    const double greenWeight = 1 - matrix.redWeight - matrix.blueWeight;
    // Limited-range luma is stretched from 16-235 to 0-255: 16 gives 0 and 235 gives 219 * 255 /
    // 219 = 255.
    const double lumaScale = matrix.fullRange ? 1 : 255.0 / 219;
    const double lumaOffset = matrix.fullRange ? 0 : 16;
    const double chromaScale = matrix.fullRange ? 1 : 255.0 / 224;
    const double redFromRed = chromaScale * 2 * (1 - matrix.redWeight);
    const double blueFromBlue = chromaScale * 2 * (1 - matrix.blueWeight);
    const double greenFromBlue = chromaScale * 2 * matrix.blueWeight * (1 - matrix.blueWeight) / greenWeight;
    const double greenFromRed = chromaScale * 2 * matrix.redWeight * (1 - matrix.redWeight) / greenWeight;

    // Taken once: the bands write their own rows through it, and scanLine would detach from each.
    uchar* const pixels = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const auto band = [&](int firstRow, int endRow) {
        std::vector<float> columns;
        // One allocation holds the three averaged rows, luma, blue and red, one after another.
        std::vector<float> rows(static_cast<size_t>(size.width()) * 3);
        float* y = rows.data();
        float* cb = y + size.width();
        float* cr = cb + size.width();
        for (int row = firstRow; row < endRow; ++row) {
            luma.scaleRow(row, columns, y);
            blue.scaleRow(row, columns, cb);
            red.scaleRow(row, columns, cr);
            auto* line = reinterpret_cast<QRgb*>(pixels + row * bytesPerLine);
            for (int x = 0; x < size.width(); ++x) {
                const double light = lumaScale * (y[x] - lumaOffset);
                // Chroma is centred on 128 in both ranges, so a grey pixel adds nothing to any
                // channel.
                const double towardsBlue = cb[x] - 128.0;
                const double towardsRed = cr[x] - 128.0;
                line[x] = qRgb(channel(light + redFromRed * towardsRed),
                               channel(light - greenFromBlue * towardsBlue - greenFromRed * towardsRed),
                               channel(light + blueFromBlue * towardsBlue));
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound.
    const int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    // Rounded up so that no row is left over. Small images may use fewer bands: 10 rows over 8
    // bands gives 2 rows each, so four workers and the calling thread.
    const int rowsPerBand = (size.height() + bands - 1) / bands;
    std::vector<std::jthread> workers;
    for (int first = rowsPerBand; first < size.height(); first += rowsPerBand) {
        workers.emplace_back(band, first, std::min(size.height(), first + rowsPerBand));
    }
    band(0, std::min(size.height(), rowsPerBand));
    // Destroying the threads joins them. This must come before the return, as they write into the
    // image and use locals by reference.
    workers.clear();
    return image;
}

} // namespace keystrel
