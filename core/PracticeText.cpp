/*
 * Applies the user's text options and moves the sector boundaries to match. The work is done on
 * UTF-16 units, the measure the boundaries use: characters are dropped first, with a map from old
 * to new offsets, then case is folded, and the result is turned back into UTF-8.
 */
#include "core/PracticeText.h"

#include "core/TypingSession.h"
#include "core/Utf16.h"

#include <algorithm>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace keystrel::PracticeText {

namespace {

bool isWhiteSpace(char16_t unit) {
    // Half of a surrogate pair is no character by itself, so it is not looked up.
    return !U16_IS_SURROGATE(unit) && u_isUWhiteSpace(unit);
}

bool isKept(char16_t unit) {
    if (unit < 0x80) {
        return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') ||
               (unit >= u'0' && unit <= u'9');
    }
    // Characters outside the basic plane are dropped, letters among them, since their halves are
    // judged singly.
    if (U16_IS_SURROGATE(unit)) {
        return false;
    }
    switch (u_charType(unit)) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
    case U_DECIMAL_DIGIT_NUMBER:
        return true;
    // Combining marks fall here: a precomposed é stays, but e followed by U+0301 loses its accent.
    default:
        return false;
    }
}

ShapedText emptyText(size_t boundaryCount) {
    return {std::string(), std::vector<int64_t>(boundaryCount, 0)};
}

} // namespace

ShapedText shape(const std::optional<std::string>& text, const std::vector<int64_t>& sectors,
                 bool dropSpecialCharacters, bool isCaseSensitive) {
    if (!text) {
        return emptyText(sectors.size());
    }
    std::u16string units = toUnits(*text);
    // True for an empty text as well.
    if (std::all_of(units.begin(), units.end(), isWhiteSpace)) {
        return emptyText(sectors.size());
    }
    std::vector<int64_t> boundaries = sectors;
    if (dropSpecialCharacters) {
        const size_t count = units.size();
        // map[j] is the number of output units made from the input units before j.
        std::vector<int64_t> map(count + 1, 0);
        std::u16string output;
        output.reserve(count);
        for (size_t j = 0; j < count; ++j) {
            map[j] = static_cast<int64_t>(output.size());
            const char16_t unit = units[j];
            if (isKept(unit)) {
                output.push_back(unit);
            } else if (isWhiteSpace(unit) && !output.empty() && output.back() != u' ') {
                output.push_back(u' ');
            }
        }
        if (!output.empty() && output.back() == u' ') {
            output.pop_back();
        }
        const auto length = static_cast<int64_t>(output.size());
        map[count] = length;
        for (int64_t& boundary : boundaries) {
            const int64_t clamped = std::clamp<int64_t>(boundary, 0, static_cast<int64_t>(count));
            // In "Hi, you" boundary 4, at the y, moves to 3 in "Hi you". The minimum matters after
            // trailing space: the map may still count the space just removed.
            boundary = std::min(length, map[static_cast<size_t>(clamped)]);
        }
        units = std::move(output);
    }
    if (!isCaseSensitive) {
        // The boundaries are final by now, so they fit as long as folding keeps the number of
        // units.
        units = TypingSession::fold(units);
    }
    return {toText(units), std::move(boundaries)};
}

} // namespace keystrel::PracticeText
