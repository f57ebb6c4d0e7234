#pragma once

#include "core/Preferences.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace keystrel {

// The language of the interface: the desktop's choice, or one of the translated languages. Independent of
// the practice language. A new choice takes effect at the next launch.
enum class InterfaceLanguage { system, english, german, spanish, arabic };

inline constexpr std::array<InterfaceLanguage, 5> allInterfaceLanguages{
    InterfaceLanguage::system, InterfaceLanguage::english, InterfaceLanguage::german,
    InterfaceLanguage::spanish, InterfaceLanguage::arabic};

inline constexpr std::string_view interfaceLanguageKey = "settings.interfaceLanguage";

// "" for the system's choice, else "en", "de", "es" or "ar".
[[nodiscard]] std::string_view languageCode(InterfaceLanguage language);

// The language's name in itself ("Deutsch"); empty for the system's choice, whose title is translated.
[[nodiscard]] std::string_view nativeTitle(InterfaceLanguage language);

// The translated language of a language identifier ("de-AT", "en_GB.UTF-8"), by its base language code.
[[nodiscard]] std::optional<InterfaceLanguage> matchingInterfaceLanguage(std::string_view identifier);

// The stored choice; anything that is no translated language's code reads as the system's choice.
[[nodiscard]] InterfaceLanguage storedInterfaceLanguage(const Preferences& preferences);
// The system's choice removes the key.
void applyInterfaceLanguage(Preferences& preferences, InterfaceLanguage language);

// The code of the language the interface runs in: the stored choice, else the first of the desktop's
// preferred languages that is translated, else English.
[[nodiscard]] std::string interfaceLanguageInEffect(InterfaceLanguage stored,
                                                    std::span<const std::string> preferredLanguages);

} // namespace keystrel
