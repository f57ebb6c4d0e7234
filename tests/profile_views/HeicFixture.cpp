/*
 * Makes HEIC files in memory from a QImage, either as a single HEVC frame or as a grid of tiles.
 * For a grid, heicOf encodes every tile as a complete file, tileOf takes the decoder
 * configuration, the properties and the coded data back out of it, and gridFile joins them under
 * one new set of boxes. Item numbers and one-based property indices tie those boxes together, so
 * the order of tiles, lengths and properties must agree everywhere. Failure travels up as an empty
 * QByteArray or nullopt.
 */
#include "HeicFixture.h"

#include <QList>
#include <algorithm>
#include <cstring>
#include <libheif/heif.h>
#include <memory>
#include <optional>

namespace keystrel::testing {

namespace {

// One HEVC frame of `picture` as a whole HEIF file written by libheif: YCbCr with 4:2:0 chroma, as phones
// write their photos.
QByteArray encodedByLibheif(const QImage& picture, std::optional<HeicColour> description) {
    // RGB888 stores three bytes per pixel in the order red, green, blue, which the 3 * x indexing
    // below relies on.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // Chroma planes have half the width and height, so both sides are rounded down to even: a
    // width of 97 becomes 96 and loses its last column. A side of 1 becomes 0 and is refused
    // below.
    const int width = rgb.width() & ~1;
    const int height = rgb.height() & ~1;
    const std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(),
                                                                              heif_context_free);
    heif_encoder* rawEncoder = nullptr;
    if (width < 2 || height < 2 ||
        heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code !=
            heif_error_Ok) {
        return {};
    }
    const std::unique_ptr<heif_encoder, decltype(&heif_encoder_release)> encoder(rawEncoder,
                                                                                 heif_encoder_release);
    heif_image* rawImage = nullptr;
    if (heif_image_create(width, height, heif_colorspace_YCbCr, heif_chroma_420, &rawImage).code !=
        heif_error_Ok) {
        return {};
    }
    const std::unique_ptr<heif_image, decltype(&heif_image_release)> image(rawImage, heif_image_release);
    if (heif_image_add_plane(image.get(), heif_channel_Y, width, height, 8).code != heif_error_Ok ||
        heif_image_add_plane(image.get(), heif_channel_Cb, width / 2, height / 2, 8).code != heif_error_Ok ||
        heif_image_add_plane(image.get(), heif_channel_Cr, width / 2, height / 2, 8).code != heif_error_Ok) {
        return {};
    }
    // The stride can be larger than the plane's width because of padding, so rows are addressed by
    // stride and not by width.
    int lumaStride = 0;
    int blueStride = 0;
    int redStride = 0;
    uint8_t* luma = heif_image_get_plane(image.get(), heif_channel_Y, &lumaStride);
    uint8_t* blue = heif_image_get_plane(image.get(), heif_channel_Cb, &blueStride);
    uint8_t* red = heif_image_get_plane(image.get(), heif_channel_Cr, &redStride);
    // Adding 0.5 before the truncating cast rounds to nearest. The clamp matters for saturated
    // colours: pure blue gives Cb 128 + 127.5 + 0.5 = 256, which does not fit a byte and becomes
    // 255.
    const auto byte = [](double value) { return static_cast<uint8_t>(std::clamp(value + 0.5, 0.0, 255.0)); };
    for (int y = 0; y < height; ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const double r = line[3 * x];
            const double g = line[3 * x + 1];
            const double b = line[3 * x + 2];
            luma[y * lumaStride + x] = byte(0.299 * r + 0.587 * g + 0.114 * b);
            // One chroma sample serves a 2 × 2 block and is taken from its top-left pixel, not
            // averaged. A 96 × 64 picture therefore has 48 × 32 samples in each chroma plane.
            if (x % 2 == 0 && y % 2 == 0) {
                blue[(y / 2) * blueStride + x / 2] = byte(128 - 0.168736 * r - 0.331264 * g + 0.5 * b);
                red[(y / 2) * redStride + x / 2] = byte(128 + 0.5 * r - 0.418688 * g - 0.081312 * b);
            }
        }
    }
    // Declared before the options because those may point to it; locals are destroyed in reverse
    // order, so the options go first.
    const std::unique_ptr<heif_color_profile_nclx, decltype(&heif_nclx_color_profile_free)> colour(
        heif_nclx_color_profile_alloc(), heif_nclx_color_profile_free);
    const std::unique_ptr<heif_encoding_options, decltype(&heif_encoding_options_free)> options(
        heif_encoding_options_alloc(), heif_encoding_options_free);
    if (description) {
        colour->color_primaries = heif_color_primaries_ITU_R_BT_709_5;
        colour->transfer_characteristics = heif_transfer_characteristic_IEC_61966_2_1;
        colour->matrix_coefficients = static_cast<heif_matrix_coefficients>(description->matrix);
        colour->full_range_flag = description->fullRange ? 1 : 0;
        // libheif writes the image's own description, and leaves it out unless told not to.
        if (heif_image_set_nclx_color_profile(image.get(), colour.get()).code != heif_error_Ok) {
            return {};
        }
        options->output_nclx_profile = colour.get();
        options->macOS_compatibility_workaround_no_nclx_profile = 0;
    }
    heif_encoder_set_lossy_quality(encoder.get(), 80);
    if (heif_context_encode_image(context.get(), image.get(), encoder.get(), options.get(), nullptr).code !=
        heif_error_Ok) {
        return {};
    }
    QByteArray file;
    // A lambda without captures converts to the C function pointer that heif_writer needs. The
    // output array therefore arrives through the last argument, the &file given to
    // heif_context_write, and appending works however many pieces the data comes in.
    heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* target) {
                           static_cast<QByteArray*>(target)->append(static_cast<const char*>(data),
                                                                    static_cast<qsizetype>(size));
                           return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                       }};
    if (heif_context_write(context.get(), &writer, &file).code != heif_error_Ok) {
        return {};
    }
    return file;
}

// --- Reading the few boxes of libheif's one-image file.

struct Box {
    // The four-character code. `whole` keeps the 8-byte header so that a box can be copied
    // unchanged into another file, while `payload` starts after it.
    QByteArray type;
    QByteArray whole;
    QByteArray payload;
};

// Splits a run of sibling boxes, each starting with a big-endian 32-bit size that counts its own
// 8-byte header. A size below 8 or past the end stops the walk and returns what was read so far.
// That includes the special sizes 0 and 1, which mean "to the end" and "64-bit size" in this
// format.
QList<Box> boxesIn(const QByteArray& bytes) {
    QList<Box> boxes;
    qsizetype at = 0;
    while (at + 8 <= bytes.size()) {
        const auto* head = reinterpret_cast<const uchar*>(bytes.constData() + at);
        const qsizetype size = (qsizetype{head[0]} << 24) | (head[1] << 16) | (head[2] << 8) | head[3];
        if (size < 8 || at + size > bytes.size()) {
            break;
        }
        boxes.append({bytes.mid(at + 4, 4), bytes.mid(at, size), bytes.mid(at + 8, size - 8)});
        at += size;
    }
    return boxes;
}

// Returns a copy of the first box of that type; later ones of the same type are ignored.
std::optional<Box> child(const QList<Box>& boxes, const char* type) {
    for (const Box& box : boxes) {
        if (box.type == type) {
            return box;
        }
    }
    return std::nullopt;
}

struct EncodedTile {
    QByteArray hvcC;
    // Every other property of the tile (colour, pixel depth) but its size.
    QList<QByteArray> properties;
    QByteArray data;
};

// Takes the whole mdat payload as the tile's data, which holds only because the file contains a
// single image.
std::optional<EncodedTile> tileOf(const QByteArray& file) {
    const QList<Box> top = boxesIn(file);
    const auto meta = child(top, "meta");
    const auto mdat = child(top, "mdat");
    if (!meta || !mdat) {
        return std::nullopt;
    }
    // meta is a full box, so 4 bytes of version and flags come before its children. iprp and ipco
    // are plain boxes and need no such skip.
    const auto iprp = child(boxesIn(meta->payload.mid(4)), "iprp");
    const auto ipco = iprp ? child(boxesIn(iprp->payload), "ipco") : std::nullopt;
    if (!ipco) {
        return std::nullopt;
    }
    EncodedTile tile{{}, {}, mdat->payload};
    for (const Box& property : boxesIn(ipco->payload)) {
        // The configuration is kept apart because it can differ between tiles. The size property
        // is dropped, as gridFile writes its own for the tiles and for the grid.
        if (property.type == "hvcC") {
            tile.hvcC = property.whole;
        } else if (property.type != "ispe") {
            tile.properties.append(property.whole);
        }
    }
    return tile.hvcC.isEmpty() ? std::nullopt : std::optional(tile);
}

// --- Writing the grid file.

void putU8(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xff));
}

// Numbers in these boxes are big-endian, so the high byte goes first. Bits above the sixteenth are
// dropped by putU8's mask.
void putU16(QByteArray& out, int value) {
    putU8(out, value >> 8);
    putU8(out, value);
}

void putU32(QByteArray& out, quint32 value) {
    putU16(out, static_cast<int>(value >> 16));
    putU16(out, static_cast<int>(value & 0xffff));
}

// The size field includes the 8 bytes of size and type, so a payload of 12 bytes is announced as
// 20.
QByteArray box(const char* type, const QByteArray& payload) {
    QByteArray out;
    putU32(out, static_cast<quint32>(payload.size() + 8));
    out.append(type, 4);
    return out + payload;
}

QByteArray fullBox(const char* type, int version, quint32 flags, const QByteArray& payload) {
    QByteArray head;
    // The version takes the top byte and the flags the lower 24 bits: version 2 with flag 1 is
    // written as 0x02000001.
    putU32(head, (static_cast<quint32>(version) << 24) | flags);
    return box(type, head + payload);
}

QByteArray ispe(int width, int height) {
    QByteArray payload;
    putU32(payload, static_cast<quint32>(width));
    putU32(payload, static_cast<quint32>(height));
    return fullBox("ispe", 0, 0, payload);
}

QByteArray infe(int id, const char* type, bool hidden) {
    QByteArray payload;
    putU16(payload, id);
    putU16(payload, 0);
    payload.append(type, 4);
    // The NUL is an empty item name; the string has to be terminated even when there is no name.
    payload.append('\0');
    return fullBox("infe", 2, hidden ? 1 : 0, payload);
}

// The grid is item 1 and tile n is item n + 2; every item's data is one extent of the mdat that follows.
QByteArray iloc(const QList<qsizetype>& lengths, quint32 firstOffset) {
    QByteArray payload;
    // The two halves of 0x44 announce 4-byte offsets and 4-byte lengths, and must match the putU32
    // calls in the loop.
    putU8(payload, 0x44);
    putU8(payload, 0);
    putU16(payload, static_cast<int>(lengths.size()));
    // Items lie back to back, so each offset is the previous one plus its length. Lengths 8, 100
    // and 50 from offset 500 give 500, 508 and 608.
    quint32 offset = firstOffset;
    for (int item = 0; item < lengths.size(); ++item) {
        putU16(payload, item + 1);
        putU16(payload, 0);
        putU16(payload, 1);
        putU32(payload, offset);
        putU32(payload, static_cast<quint32>(lengths[item]));
        offset += static_cast<quint32>(lengths[item]);
    }
    return fullBox("iloc", 0, 0, payload);
}

QByteArray gridFile(QSize size, int columns, int rows, int tileSide, const QList<EncodedTile>& tiles) {
    QByteArray gridDescription;
    putU8(gridDescription, 0);
    putU8(gridDescription, 0);
    // Rows and columns are stored minus one, so 256 still fits the byte.
    putU8(gridDescription, rows - 1);
    putU8(gridDescription, columns - 1);
    putU16(gridDescription, size.width());
    putU16(gridDescription, size.height());

    // Properties: each distinct hvcC, the shared colour ones, the tiles' size, the grid's size.
    QList<QByteArray> properties;
    QList<int> hvcCIndex;
    for (const EncodedTile& tile : tiles) {
        // Tiles with the same configuration share one property. Indices in the association box
        // count from 1, hence the + 1 below: two identical tiles both get index 1.
        qsizetype index = properties.indexOf(tile.hvcC);
        if (index < 0) {
            properties.append(tile.hvcC);
            index = properties.size() - 1;
        }
        hvcCIndex.append(static_cast<int>(index + 1));
    }
    QList<int> shared;
    // Taken from the first tile for all of them, which works because heicOf encodes each tile with
    // the same colour description and pixel format.
    for (const QByteArray& property : tiles.first().properties) {
        properties.append(property);
        shared.append(static_cast<int>(properties.size()));
    }
    properties.append(ispe(tileSide, tileSide));
    const int tileSize = static_cast<int>(properties.size());
    properties.append(ispe(size.width(), size.height()));
    const int gridSize = static_cast<int>(properties.size());

    QByteArray associations;
    putU32(associations, static_cast<quint32>(tiles.size() + 1));
    // The grid's entry: item 1, the number of properties, then their indices. The count is the
    // shared ones plus its size; tiles below have one more for their hvcC.
    putU16(associations, 1);
    putU8(associations, static_cast<int>(shared.size()) + 1);
    putU8(associations, gridSize);
    for (const int index : shared) {
        putU8(associations, index);
    }
    for (int tile = 0; tile < tiles.size(); ++tile) {
        putU16(associations, tile + 2);
        putU8(associations, static_cast<int>(shared.size()) + 2);
        // The top bit marks the property as essential, so a reader that does not understand it
        // must not decode the item. Seven bits remain for the index, so it has to stay at 127 or
        // below.
        putU8(associations, 0x80 | hvcCIndex[tile]);
        putU8(associations, tileSize);
        for (const int index : shared) {
            putU8(associations, index);
        }
    }

    QByteArray handler;
    putU32(handler, 0);
    handler.append("pict", 4);
    handler.append(QByteArray(13, '\0'));
    QByteArray primary;
    putU16(primary, 1);
    QByteArray items;
    putU16(items, static_cast<int>(tiles.size() + 1));
    items += infe(1, "grid", false);
    QByteArray references;
    // The reference goes from item 1 to the tiles in the order listed. A reader places them by
    // that order, row by row, so it must be the order heicOf encoded them in.
    putU16(references, 1);
    putU16(references, static_cast<int>(tiles.size()));
    for (int tile = 0; tile < tiles.size(); ++tile) {
        items += infe(tile + 2, "hvc1", true);
        putU16(references, tile + 2);
    }
    QByteArray propertyBoxes;
    for (const QByteArray& property : properties) {
        propertyBoxes += property;
    }
    const QByteArray before = fullBox("hdlr", 0, 0, handler) + fullBox("pitm", 0, 0, primary) +
                              fullBox("iinf", 0, 0, items) + fullBox("iref", 0, 0, box("dimg", references)) +
                              box("iprp", box("ipco", propertyBoxes) + fullBox("ipma", 0, 0, associations));

    // The grid description comes first and the tiles follow, in both lists, because iloc gives
    // item numbers by position in `lengths`.
    QList<qsizetype> lengths{gridDescription.size()};
    QByteArray media = gridDescription;
    for (const EncodedTile& tile : tiles) {
        lengths.append(tile.data.size());
        media += tile.data;
    }
    QByteArray typeBox;
    typeBox.append("heic", 4);
    putU32(typeBox, 0);
    typeBox.append("mif1heic", 8);
    const QByteArray fileType = box("ftyp", typeBox);
    // The offsets do not change the size of the item locations, so measure once with none.
    const qsizetype metaSize = fullBox("meta", 0, 0, before + iloc(lengths, 0)).size();
    // Offsets count from the start of the file, and the 8 is the header of mdat. With the 24-byte
    // ftyp and a meta of 600 bytes, the media starts at 632.
    const auto mediaStart = static_cast<quint32>(fileType.size() + metaSize + 8);
    return fileType + fullBox("meta", 0, 0, before + iloc(lengths, mediaStart)) + box("mdat", media);
}

} // namespace

QByteArray heicOf(const QImage& picture, int tileSide, std::optional<HeicColour> colour) {
    if (picture.isNull()) {
        return {};
    }
    if (tileSide <= 0) {
        return encodedByLibheif(picture, colour);
    }
    // Rounds up so that a partly filled column or row gets a tile: 130 × 100 with side 64 gives 3
    // columns and 2 rows. The side should be even, since the encoder cuts odd sizes down while
    // gridFile writes the side as given.
    const int columns = (picture.width() + tileSide - 1) / tileSide;
    const int rows = (picture.height() + tileSide - 1) / tileSide;
    if (columns > 256 || rows > 256) {
        return {};
    }
    QList<EncodedTile> tiles;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Past the picture's edge the tile is black, as the grid crops it away.
            const auto tile = tileOf(encodedByLibheif(
                picture.copy(column * tileSide, row * tileSide, tileSide, tileSide), colour));
            // One failed tile fails the whole picture, as a grid needs every cell filled.
            if (!tile) {
                return {};
            }
            tiles.append(*tile);
        }
    }
    return gridFile(picture.size(), columns, rows, tileSide, tiles);
}

} // namespace keystrel::testing
