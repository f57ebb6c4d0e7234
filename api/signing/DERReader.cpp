/*
 * Walks over DER elements by tag and length, handing out views into the input rather than copies,
 * so the input must outlive what is read.
 */
#include "api/signing/DERReader.h"

namespace keystrel {

std::optional<std::span<const uint8_t>> DERReader::read(uint8_t tag) {
    size_t at = position_;
    // An element has at least a tag and a length byte. The subtraction cannot wrap, since the
    // position never passes the end.
    if (bytes_.size() - at < 2 || bytes_[at] != tag) {
        return std::nullopt;
    }
    const uint8_t lengthByte = bytes_[at + 1];
    at += 2;
    size_t length = lengthByte;
    // From 0x80 on, the low bits count the length bytes that follow, highest first: 0x82 0x01 0x0A
    // means two bytes and a length of 266. A plain 0x80, the indefinite form, has a count of 0 and
    // is refused.
    if (lengthByte >= 0x80) {
        const size_t count = lengthByte - 0x80U;
        if (count < 1 || count > 4 || bytes_.size() - at < count) {
            return std::nullopt;
        }
        length = 0;
        for (size_t i = 0; i < count; ++i) {
            length = (length << 8) | bytes_[at + i];
        }
        at += count;
    }
    // Comparing with what remains, instead of adding the length to the position, cannot overflow.
    if (bytes_.size() - at < length) {
        return std::nullopt;
    }
    position_ = at + length;
    return bytes_.subspan(at, length);
}

} // namespace keystrel
