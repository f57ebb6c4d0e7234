#include "texts/LanguageConfiguration.h"

#include "core/DecodingError.h"

namespace keystrel {

namespace {

const nlohmann::json& member(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        throw DecodingError(DecodingError::Kind::keyNotFound, std::string("No value for the key ") + key);
    }
    return *found;
}

[[noreturn]] void mismatch(const char* key, const char* expected) {
    throw DecodingError(DecodingError::Kind::typeMismatch,
                        std::string("The value of ") + key + " is not " + expected);
}

std::string text(const nlohmann::json& object, const char* key) {
    const auto& value = member(object, key);
    if (!value.is_string()) {
        mismatch(key, "a string");
    }
    return value.get<std::string>();
}

bool flag(const nlohmann::json& object, const char* key) {
    const auto& value = member(object, key);
    if (!value.is_boolean()) {
        mismatch(key, "a boolean");
    }
    return value.get<bool>();
}

int64_t integer(const nlohmann::json& object, const char* key) {
    const auto& value = member(object, key);
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT64_MAX)) {
        mismatch(key, "a 64-bit integer");
    }
    if (!value.is_number_integer()) {
        mismatch(key, "an integer");
    }
    return value.get<int64_t>();
}

std::vector<std::string> texts(const nlohmann::json& object, const char* key) {
    const auto& value = member(object, key);
    if (!value.is_array()) {
        mismatch(key, "an array");
    }
    std::vector<std::string> result;
    result.reserve(value.size());
    for (const auto& element : value) {
        if (!element.is_string()) {
            mismatch(key, "an array of strings");
        }
        result.push_back(element.get<std::string>());
    }
    return result;
}

} // namespace

LanguageConfiguration LanguageConfiguration::fromJson(const nlohmann::json& object) {
    if (!object.is_object()) {
        throw DecodingError(DecodingError::Kind::typeMismatch, "A language configuration is not an object");
    }
    return LanguageConfiguration{
        .languageCode = text(object, "languageCode"),
        .minimumCharactersCount = integer(object, "minimumCharactersCount"),
        .ignoreWords = texts(object, "ignoreWords"),
        .allowedChars = text(object, "allowedChars"),
        .allowAsciiDigits = flag(object, "allowAsciiDigits"),
        .allowAsciiPunctuation = flag(object, "allowAsciiPunctuation"),
        .allowArabicIndicDigits = flag(object, "allowArabicIndicDigits"),
        .dropCombiningMarks = flag(object, "dropCombiningMarks"),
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
    const auto root = nlohmann::json::parse(document, nullptr, false);
    if (root.is_discarded()) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, "The language rules are not valid JSON");
    }
    if (!root.is_array()) {
        throw DecodingError(DecodingError::Kind::typeMismatch, "The language rules are not an array");
    }
    std::vector<LanguageConfiguration> configurations;
    configurations.reserve(root.size());
    for (const auto& element : root) {
        configurations.push_back(LanguageConfiguration::fromJson(element));
    }
    return configurations;
}

} // namespace keystrel
