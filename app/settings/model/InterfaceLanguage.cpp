/*
 * Maps interface languages to codes and back, keeps the choice in the preferences and works out
 * which language to run in. Stored values and the desktop's preferred languages pass through the
 * same matching, so both may carry a region or encoding. The system's choice is represented by a
 * missing key, and becomes a concrete language only when the preferred languages are consulted.
 */
#include "app/settings/model/InterfaceLanguage.h"

#include <algorithm>
#include <cctype>

namespace keystrel {

std::string_view languageCode(InterfaceLanguage language) {
    switch (language) {
    case InterfaceLanguage::english:
        return "en";
    case InterfaceLanguage::german:
        return "de";
    case InterfaceLanguage::spanish:
        return "es";
    case InterfaceLanguage::arabic:
        return "ar";
    case InterfaceLanguage::system:
        break;
    }
    return "";
}

std::string_view nativeTitle(InterfaceLanguage language) {
    switch (language) {
    case InterfaceLanguage::english:
        return "English";
    case InterfaceLanguage::german:
        return "Deutsch";
    case InterfaceLanguage::spanish:
        return "Español";
    case InterfaceLanguage::arabic:
        return "العربية";
    case InterfaceLanguage::system:
        break;
    }
    return "";
}

std::optional<InterfaceLanguage> matchingInterfaceLanguage(std::string_view identifier) {
    // Keeps what precedes the first separator: "en_GB.UTF-8" becomes "en". Without a separator the
    // search gives npos and the whole text is kept.
    std::string code(identifier.substr(0, identifier.find_first_of("-_.@")));
    std::ranges::transform(code, code.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    // An empty code would otherwise equal the system's "" in the loop below and be reported as a
    // match.
    if (code.empty()) {
        return std::nullopt;
    }
    for (InterfaceLanguage language : allInterfaceLanguages) {
        if (languageCode(language) == code) {
            return language;
        }
    }
    return std::nullopt;
}

InterfaceLanguage storedInterfaceLanguage(const Preferences& preferences) {
    auto stored = preferences.stringValue(interfaceLanguageKey);
    if (!stored) {
        return InterfaceLanguage::system;
    }
    return matchingInterfaceLanguage(*stored).value_or(InterfaceLanguage::system);
}

void applyInterfaceLanguage(Preferences& preferences, InterfaceLanguage language) {
    if (language == InterfaceLanguage::system) {
        preferences.removeValue(interfaceLanguageKey);
    } else {
        preferences.setValue(interfaceLanguageKey, std::string(languageCode(language)));
    }
}

std::string interfaceLanguageInEffect(InterfaceLanguage stored,
                                      std::span<const std::string> preferredLanguages) {
    if (stored != InterfaceLanguage::system) {
        return std::string(languageCode(stored));
    }
    // The list's order decides: with "fr-FR", "de-AT", "en-US" the first has no translation, so
    // the result is "de".
    for (const auto& preferred : preferredLanguages) {
        if (auto language = matchingInterfaceLanguage(preferred)) {
            return std::string(languageCode(*language));
        }
    }
    return "en";
}

} // namespace keystrel
