#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>

namespace keystrel {

// 8-bit YCbCr planes with 4:2:0 chroma, as an HEVC decoder gives them.
struct YCbCrPlanes {
    const uint8_t* luma = nullptr;
    int lumaStride = 0;
    QSize lumaSize;
    const uint8_t* blue = nullptr;
    const uint8_t* red = nullptr;
    int chromaStride = 0;
    QSize chromaSize;
};

// How the planes turn into RGB: the luma weights of red and blue, and whether the values use the full
// 0-255 range (else 16-235 and 16-240).
struct YCbCrMatrix {
    double redWeight = 0.299;
    double blueWeight = 0.114;
    bool fullRange = true;
};

// The planes averaged down to `size` (each output pixel the mean of the source area under it) and turned
// into RGB in the same pass, row bands side by side: a large photo never exists as RGB at full size.
// `size` must be no larger than the chroma planes on either axis; null otherwise.
[[nodiscard]] QImage downscaledYCbCr(const YCbCrPlanes& planes, const YCbCrMatrix& matrix, QSize size);

} // namespace keystrel
