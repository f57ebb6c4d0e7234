#include "texts/LanguageConfiguration.h"

#include "texts/JsonFields.h"

namespace keystrel {

LanguageConfiguration LanguageConfiguration::fromJson(const nlohmann::json& value) {
    const auto& object = json::object(value, "a language configuration");
    return LanguageConfiguration{
        .languageCode = json::string(object, "languageCode"),
        .minimumCharactersCount = json::integer(object, "minimumCharactersCount"),
        .ignoreWords = json::strings(object, "ignoreWords"),
        .allowedChars = json::string(object, "allowedChars"),
        .allowAsciiDigits = json::boolean(object, "allowAsciiDigits"),
        .allowAsciiPunctuation = json::boolean(object, "allowAsciiPunctuation"),
        .allowArabicIndicDigits = json::boolean(object, "allowArabicIndicDigits"),
        .dropCombiningMarks = json::boolean(object, "dropCombiningMarks"),
    };
}

nlohmann::json LanguageConfiguration::toJson() const {
    return nlohmann::json{
        {"languageCode", languageCode},
        {"minimumCharactersCount", minimumCharactersCount},
        {"ignoreWords", ignoreWords},
        {"allowedChars", allowedChars},
        {"allowAsciiDigits", allowAsciiDigits},
        {"allowAsciiPunctuation", allowAsciiPunctuation},
        {"allowArabicIndicDigits", allowArabicIndicDigits},
        {"dropCombiningMarks", dropCombiningMarks},
    };
}

std::vector<LanguageConfiguration> decodeLanguageConfigurations(std::string_view document) {
    const auto root = json::parse(document, "The language rules");
    std::vector<LanguageConfiguration> configurations;
    for (const auto& element : json::array(root, "the language rules")) {
        configurations.push_back(LanguageConfiguration::fromJson(element));
    }
    return configurations;
}

} // namespace keystrel
