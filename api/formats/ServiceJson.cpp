#include "api/formats/ServiceJson.h"

#include "api/formats/ServiceDates.h"
#include "core/DecodingError.h"
#include "core/Utf16.h"
#include "texts/UnicodeText.h"

#include <algorithm>

namespace keystrel {

const nlohmann::json* presentMember(const nlohmann::json& object, std::string_view key) {
    auto member = object.find(key);
    if (member == object.end() || member->is_null()) {
        return nullptr;
    }
    return &*member;
}

std::optional<std::string> optionalString(const nlohmann::json& object, std::string_view key) {
    if (!presentMember(object, key)) {
        return std::nullopt;
    }
    return stringMember(object, key);
}

std::optional<int64_t> optionalInteger(const nlohmann::json& object, std::string_view key) {
    if (!presentMember(object, key)) {
        return std::nullopt;
    }
    return integerMember(object, key);
}

std::optional<bool> optionalBoolean(const nlohmann::json& object, std::string_view key) {
    if (!presentMember(object, key)) {
        return std::nullopt;
    }
    return booleanMember(object, key);
}

std::optional<float> optionalFloat(const nlohmann::json& object, std::string_view key) {
    if (!presentMember(object, key)) {
        return std::nullopt;
    }
    return floatMember(object, key);
}

std::optional<Date> optionalDate(const nlohmann::json& object, std::string_view key) {
    auto text = optionalString(object, key);
    if (!text) {
        return std::nullopt;
    }
    auto date = parseServiceDate(*text);
    if (!date) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, "Not a date: " + *text);
    }
    return date;
}

std::optional<Uuid> optionalUuid(const nlohmann::json& object, std::string_view key,
                                 std::string_view notAnId) {
    if (!presentMember(object, key)) {
        return std::nullopt;
    }
    return requiredUuid(object, key, notAnId);
}

Uuid requiredUuid(const nlohmann::json& object, std::string_view key, std::string_view notAnId) {
    auto uuid = Uuid::parse(stringMember(object, key));
    if (!uuid) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, std::string(notAnId));
    }
    return *uuid;
}

std::optional<int64_t> wholeNumber(const nlohmann::json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    try {
        return integerValue(value, "");
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

std::vector<std::string> optionalStrings(const nlohmann::json& object, std::string_view key) {
    if (!presentMember(object, key)) {
        return {};
    }
    return stringsMember(object, key);
}

std::string lowerCasedText(std::string_view text) {
    return toText(lowercased(toUnits(text)));
}

std::string lowerCaseText(const Uuid& uuid) {
    std::string text = uuid.text();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'F' ? c + 32 : c; });
    return text;
}

} // namespace keystrel
