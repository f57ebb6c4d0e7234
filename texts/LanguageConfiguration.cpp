/*
 * Converts the cleaning rules of the practice languages between JSON and structs. Decoding walks
 * one array and builds a configuration from each element in turn, so a single bad element fails
 * the whole document.
 */
#include "texts/LanguageConfiguration.h"

#include "core/JsonFields.h"

namespace keystrel {

// Reads only the keys named here, so extra keys in the object are ignored and are not written back
// by toJson.
LanguageConfiguration LanguageConfiguration::fromJson(const nlohmann::json& value) {
    const auto& object = requireObject(value, "a language configuration");
    return LanguageConfiguration{
        .languageCode = stringMember(object, "languageCode"),
        .minimumCharactersCount = integerMember(object, "minimumCharactersCount"),
        .ignoreWords = stringsMember(object, "ignoreWords"),
        .allowedChars = stringMember(object, "allowedChars"),
        .allowAsciiDigits = booleanMember(object, "allowAsciiDigits"),
        .allowAsciiPunctuation = booleanMember(object, "allowAsciiPunctuation"),
        .allowArabicIndicDigits = booleanMember(object, "allowArabicIndicDigits"),
        .dropCombiningMarks = booleanMember(object, "dropCombiningMarks"),
    };
}

// The key names must match those in fromJson, or a written file would not read back. The library
// makes an object of this list only because each entry is a pair that starts with a string; one
// entry of another shape would turn the whole value into an array.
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

// Keeps the order of the document and does not look for repeated language codes; the TextPipeline
// constructor settles those by keeping the first.
std::vector<LanguageConfiguration> decodeLanguageConfigurations(std::string_view document) {
    const auto root = parseDocument(document, "The language rules");
    std::vector<LanguageConfiguration> configurations;
    for (const auto& element : requireArray(root, "the language rules")) {
        configurations.push_back(LanguageConfiguration::fromJson(element));
    }
    return configurations;
}

} // namespace keystrel
