/*
 * Converts key sound themes to their raw names and back. The way back searches the list of themes
 * through rawValue, so the names are spelled in one place; a theme missing from that list would
 * not be found by name.
 */
#include "app/keyboard/sound/KeySound.h"

namespace keystrel {

std::string_view rawValue(KeySoundTheme theme) {
    switch (theme) {
    case KeySoundTheme::staticTheme:
        return "static";
    case KeySoundTheme::satisfying:
        return "satisfying";
    case KeySoundTheme::creamy:
        return "creamy";
    case KeySoundTheme::mechanical:
        return "mechanical";
    case KeySoundTheme::oreo:
        return "oreo";
    case KeySoundTheme::topre:
        return "topre";
    case KeySoundTheme::cherryBlack:
        return "cherry-black";
    case KeySoundTheme::cherryBlue:
        return "cherry-blue";
    case KeySoundTheme::cherryBluePbt:
        return "cherry-blue-pbt";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

std::optional<KeySoundTheme> keySoundThemeFromRawValue(std::string_view raw) {
    for (auto theme : allKeySoundThemes) {
        if (rawValue(theme) == raw) {
            return theme;
        }
    }
    return std::nullopt;
}

} // namespace keystrel
