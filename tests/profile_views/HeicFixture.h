#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace keystrel::testing {

// A colour description to write into the file (an "nclx" colour box): the matrix code of ISO/IEC 23091-2
// and the range. The planes are always made with BT.601 over the full range, what a reader assumes of a
// file without one; a test that compares two decoders of the same file may still name another.
struct HeicColour {
    int matrix = 6;
    bool fullRange = true;
};

// HEIC files made from a picture at quality 80, for the picture editor's tests and benchmark.
//
// `tileSide` 0 writes one HEVC frame of the whole picture, as libheif writes it. Any other side writes
// what phones write: a "grid" image of `tileSide` tiles, row by row, each its own hidden HEVC item, the
// last column and row padded past the picture's edge. libheif 1.15 cannot write a grid, so the tiles are
// encoded one by one with libheif and x265 and the file's boxes are put together here. Empty when
// encoding fails.
[[nodiscard]] QByteArray heicOf(const QImage& picture, int tileSide = 0,
                                std::optional<HeicColour> colour = std::nullopt);

} // namespace keystrel::testing
