#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// The cleaning rules of one practice language, as the language rules resource holds them.
struct LanguageConfiguration {
    std::string languageCode{};
    int64_t minimumCharactersCount = 0;
    std::vector<std::string> ignoreWords{};
    std::string allowedChars{};
    bool allowAsciiDigits = false;
    bool allowAsciiPunctuation = false;
    bool allowArabicIndicDigits = false;
    // Kept with the rules so that a written file reads back the same; no cleaning step consults it.
    bool dropCombiningMarks = false;

    bool operator==(const LanguageConfiguration&) const = default;

    // Throws DecodingError when a key is missing or holds a value of another type.
    [[nodiscard]] static LanguageConfiguration fromJson(const nlohmann::json& object);
    [[nodiscard]] nlohmann::json toJson() const;
};

// Decodes the language rules resource: one JSON array of configurations. Throws DecodingError.
[[nodiscard]] std::vector<LanguageConfiguration> decodeLanguageConfigurations(std::string_view document);

} // namespace keystrel
