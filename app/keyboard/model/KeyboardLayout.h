#pragma once

#include "app/keyboard/model/FailureReporting.h"
#include "app/keyboard/model/KeyGuide.h"
#include "app/keyboard/model/KeyboardResources.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// A keyboard layout file that cannot be used; the whole file is rejected.
class KeyboardLayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One practice language's keyboard: which key types which character, with which finger and Shift.
struct KeyboardLayout {
    enum class PreferredShift { leftShift, rightShift };

    struct Variant {
        std::string character;
        std::vector<std::string> modifiers;

        friend bool operator==(const Variant&, const Variant&) = default;
    };

    struct Key {
        std::string keyID;
        std::string originalChar;
        std::optional<std::string> secondaryChar;
        std::int64_t finger = 0;
        PreferredShift preferredShift = PreferredShift::leftShift;
        std::vector<Variant> variants;

        friend bool operator==(const Key&, const Key&) = default;
    };

    struct CharacterSpec {
        std::string keyID;
        Finger finger = Finger::leftIndex;
        PreferredShift preferredShift = PreferredShift::leftShift;
        bool isCasedLetter = false;
        bool isCapital = false;
        bool needsShift = false;

        friend bool operator==(const CharacterSpec&, const CharacterSpec&) = default;
    };

    std::map<std::string, Key> keys;
    std::map<std::string, CharacterSpec> characters;

    [[nodiscard]] static const KeyboardLayout& empty();

    // The layout of "keyboard-<code>.json" in the bundle: the empty layout when there is none (logged for
    // a practice language of the table), and also when the file cannot be read or decoded, which is logged
    // and reported.
    [[nodiscard]] static KeyboardLayout load(std::string_view languageCode, const KeyboardResources& bundle,
                                             const FailureReporting& failures);
    // Throws KeyboardLayoutError for a file that does not follow the format.
    [[nodiscard]] static KeyboardLayout decode(std::string_view json);
    [[nodiscard]] static std::map<std::string, CharacterSpec>
    buildCharacterIndex(const std::map<std::string, Key>& keys);

    // One lookup per keystroke; `character` is absent when nothing is left to type.
    [[nodiscard]] KeyGuide guide(const std::optional<std::string>& character, bool hasMistake,
                                 bool capsLock) const;

    friend bool operator==(const KeyboardLayout&, const KeyboardLayout&) = default;
};

// Whether a character has distinct lower and upper case letters, and whether it is the capital one.
struct LetterCase {
    bool isCasedLetter = false;
    bool isCapital = false;
};
[[nodiscard]] LetterCase letterCaseOf(std::string_view character);

} // namespace keystrel
