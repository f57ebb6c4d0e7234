#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace keystrel {

// A practice language: its code as the rest of the system uses it, and its name as stored.
struct TypingLanguage {
    std::string code{};
    std::string name{};

    bool operator==(const TypingLanguage&) const = default;

    // Both keys "code" and "name" are required strings; throws DecodingError otherwise.
    [[nodiscard]] static TypingLanguage fromJson(const nlohmann::json& object);
    [[nodiscard]] nlohmann::json toJson() const;

    // The language's name in the interface locale (an ICU locale name such as "en" or "de_AT"); the stored
    // name when ICU knows no name for the code (it then echoes the code).
    [[nodiscard]] std::string localizedName(std::string_view interfaceLocale) const;
    // The localized name with its first character upper-cased in the interface locale.
    [[nodiscard]] std::string displayName(std::string_view interfaceLocale) const;
};

} // namespace keystrel
