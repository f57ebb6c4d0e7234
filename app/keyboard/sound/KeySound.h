#pragma once

#include "core/NumberRange.h"

#include <array>
#include <optional>
#include <string_view>

namespace keystrel {

enum class KeySound { keystroke, space, backspace, error };

inline constexpr std::array<KeySound, 4> allKeySounds{KeySound::keystroke, KeySound::space,
                                                      KeySound::backspace, KeySound::error};

// The raw values are also the stems of the theme's clip file names.
enum class KeySoundTheme {
    staticTheme,
    satisfying,
    creamy,
    mechanical,
    oreo,
    topre,
    cherryBlack,
    cherryBlue,
    cherryBluePbt
};

inline constexpr std::array<KeySoundTheme, 9> allKeySoundThemes{
    KeySoundTheme::staticTheme, KeySoundTheme::satisfying, KeySoundTheme::creamy,
    KeySoundTheme::mechanical,  KeySoundTheme::oreo,       KeySoundTheme::topre,
    KeySoundTheme::cherryBlack, KeySoundTheme::cherryBlue, KeySoundTheme::cherryBluePbt};

// The volumes the text style's slider offers, silent to full.
inline constexpr NumberRange keySoundVolumeRange{0, 1};

[[nodiscard]] std::string_view rawValue(KeySoundTheme theme);
[[nodiscard]] std::optional<KeySoundTheme> keySoundThemeFromRawValue(std::string_view raw);

} // namespace keystrel
