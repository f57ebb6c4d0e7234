/*
 * Turns removed characters into a short readable list, replacing those that would not show with
 * their code points.
 */
#include "app/texts/model/LeftOutCharacters.h"

#include <cstdio>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace keystrel {

namespace {

bool hasVisibleForm(UChar32 scalar) {
    switch (u_charType(scalar)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
        return false;
    default:
        return true;
    }
}

} // namespace

std::string shownCharacter(const std::string& character) {
    int32_t offset = 0;
    UChar32 scalar = 0;
    // The scalar comes out negative when the bytes are not valid UTF-8; it is then written as
    // U+FFFD.
    U8_NEXT(character.data(), offset, static_cast<int32_t>(character.size()), scalar);
    if (scalar >= 0 && hasVisibleForm(scalar)) {
        return character;
    }
    // The longest code, "U+10FFFF", takes nine bytes with its end mark.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(scalar < 0 ? 0xFFFD : scalar));
    return code;
}

std::string leftOutList(const std::vector<std::string>& removedCharacters) {
    std::string list;
    for (std::size_t index = 0; index < removedCharacters.size() && index < leftOutListLength; ++index) {
        if (index > 0) {
            list += ' ';
        }
        list += shownCharacter(removedCharacters[index]);
    }
    // Twelve characters are listed in full; a thirteenth adds only the ellipsis.
    if (removedCharacters.size() > leftOutListLength) {
        list += " \u2026";
    }
    return list;
}

} // namespace keystrel
