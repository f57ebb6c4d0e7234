/*
 * Converts identifiers between 16 bytes and the hyphenated 8-4-4-4-12 text form. Parsing is strict
 * about length and hyphen places but takes either letter case.
 */
#include "data/db/Uuid.h"

#include "core/RandomUuid.h"

namespace keystrel {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool isHyphenPosition(size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

} // namespace

Uuid Uuid::random() {
    return Uuid{randomUuid()};
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
    if (text.size() != 36) {
        return std::nullopt;
    }
    Uuid uuid;
    size_t byte = 0;
    for (size_t i = 0; i < text.size();) {
        if (isHyphenPosition(i)) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            ++i;
            continue;
        }
        // Groups have even lengths, so the last pair starts at 34 and i + 1 stays inside the text.
        const int high = hexValue(text[i]);
        const int low = hexValue(text[i + 1]);
        if (high < 0 || low < 0 || isHyphenPosition(i + 1)) {
            return std::nullopt;
        }
        // "4F" gives 4 * 16 + 15 = 79. The 32 digits fill the 16 bytes exactly.
        uuid.bytes[byte++] = static_cast<uint8_t>(high * 16 + low);
        i += 2;
    }
    return uuid;
}

std::string Uuid::text() const {
    return uuidText(bytes, UuidCase::upper);
}

} // namespace keystrel
