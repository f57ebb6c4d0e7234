/*
 * Turns raw logged keystrokes and text positions into units that can be compared, giving "no
 * value" or 0 for input that doesn't fit.
 */
#include "app/progress/model/KeystrokeUnits.h"

#include "core/TimeSpan.h"
#include "core/TypingSession.h"
#include "core/Utf16.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace keystrel::KeystrokeAnalysis {

bool isLetter(char16_t unit) {
    // u_isalpha holds for the general categories L*, which are Lu, Ll, Lt, Lm and Lo.
    return !U16_IS_SURROGATE(unit) && u_isalpha(unit) != 0;
}

std::optional<char16_t> singleUnit(const TypingOperation& operation) {
    const std::string& character = operation.character;
    if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80) {
        return static_cast<char16_t>(character[0]);
    }
    // One UTF-16 unit takes at most three UTF-8 bytes, so longer input is rejected before any
    // conversion.
    if (character.empty() || character.size() > 3) {
        return std::nullopt;
    }
    const std::u16string units = toUnits(character);
    if (units.size() != 1) {
        return std::nullopt;
    }
    return units[0];
}

int64_t tickDelay(int64_t later, int64_t earlier) noexcept {
    return (TimeSpan{later} - TimeSpan{earlier}).ticks;
}

char16_t expectedUnit(std::u16string_view text, int64_t wordStart, int64_t index) {
    const auto length = static_cast<int64_t>(text.size());
    // Comparing with the remaining length avoids the sum wordStart + index, which a huge logged
    // index could overflow. With length 5 and wordStart 3, indexes 0 and 1 pass and 2 gives 0.
    if (index < 0 || wordStart >= length || index >= length - wordStart) {
        return 0;
    }
    return TypingSession::foldUnit(text[static_cast<size_t>(wordStart + index)]);
}

int64_t nextWordStart(std::u16string_view text, int64_t from) {
    const auto length = static_cast<int64_t>(text.size());
    if (from >= length) {
        return length;
    }
    const size_t space = text.find(u' ', static_cast<size_t>(from));
    // In "the cat", from 0 gives 4 and from 4 gives 7, the length.
    return space == std::u16string_view::npos ? length : static_cast<int64_t>(space) + 1;
}

} // namespace keystrel::KeystrokeAnalysis
