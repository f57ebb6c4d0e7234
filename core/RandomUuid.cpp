/*
 * Makes random UUIDs from 32-bit draws and writes UUID bytes as text.
 */
#include "core/RandomUuid.h"

#include <random>

namespace keystrel {

UuidBytes randomUuid() {
    // One device per thread, so concurrent calls share no state.
    thread_local std::random_device device;
    UuidBytes bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = device();
        for (size_t j = 0; j < 4; ++j) {
            bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
        }
    }
    // The high half of byte 6 becomes the version, 4.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0FU) | 0x40U);
    // The top bits of byte 8 become 10, so its first hex digit is 8, 9, a or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3FU) | 0x80U);
    return bytes;
}

std::string uuidText(const UuidBytes& bytes, UuidCase letters) {
    const char* digits = letters == UuidCase::upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Gives groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace keystrel
