/*
 * Converts between UTF-8 and UTF-16 one code point at a time with ICU's macros, which advance the
 * index themselves and yield U+FFFD for malformed input instead of stopping.
 */
#include "core/Utf16.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace keystrel {

std::u16string toUnits(std::string_view text) {
    std::u16string units;
    // Enough for the whole result, since no sequence yields more units than it has bytes: four
    // bytes become two units.
    units.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        if (U_IS_BMP(c)) {
            units.push_back(static_cast<char16_t>(c));
        } else {
            // A code point above U+FFFF takes two units: U+1F600 becomes D83D DE00.
            units.push_back(static_cast<char16_t>(U16_LEAD(c)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(c)));
        }
    }
    return units;
}

std::string toText(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    const auto length = static_cast<int32_t>(units.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U16_NEXT_OR_FFFD(units.data(), i, length, c);
        uint8_t buffer[U8_MAX_LENGTH];
        int32_t written = 0;
        // The unchecked append suffices because c is never a surrogate here and buffer holds the
        // longest sequence.
        U8_APPEND_UNSAFE(buffer, written, c);
        text.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(written));
    }
    return text;
}

} // namespace keystrel
