/*
 * Strips a word from both ends, one code point at a time, and keeps marks inside it: "(don't),"
 * moves start to 1 and end from 8 to 6, leaving "don't".
 */
#include "app/results/model/DrillWord.h"

#include <cstdint>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace keystrel {

namespace {

bool isTrimmed(UChar32 scalar) {
    return u_isUWhiteSpace(scalar) || u_ispunct(scalar);
}

} // namespace

std::string drillWord(std::string_view word) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(word.data());
    const auto length = static_cast<int32_t>(word.size());
    int32_t start = 0;
    while (start < length) {
        int32_t next = start;
        UChar32 scalar = 0;
        U8_NEXT(bytes, next, length, scalar);
        if (!isTrimmed(scalar)) {
            break;
        }
        start = next;
    }
    // Going back stops at start, so a text of punctuation alone gives an empty string.
    int32_t end = length;
    while (end > start) {
        int32_t previous = end;
        UChar32 scalar = 0;
        U8_PREV(bytes, start, previous, scalar);
        if (!isTrimmed(scalar)) {
            break;
        }
        end = previous;
    }
    return std::string(word.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
}

} // namespace keystrel
