#pragma once

#include <QByteArray>
#include <QImage>

namespace keystrel::testing {

// HEIC files made from a picture, for the picture editor's tests and benchmark.
//
// `tileSide` 0 writes one HEVC frame of the whole picture, as libheif writes it. Any other side writes
// what phones write: a "grid" image of `tileSide` tiles, row by row, each its own hidden HEVC item, the
// last column and row padded past the picture's edge. libheif 1.15 cannot write a grid, so the tiles are
// encoded one by one with libheif and x265 and the file's boxes are put together here. Empty when
// encoding fails.
[[nodiscard]] QByteArray heicOf(const QImage& picture, int tileSide = 0, int quality = 80);

} // namespace keystrel::testing
