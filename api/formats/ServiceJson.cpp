#include "api/formats/ServiceJson.h"

#include "api/client/AsciiText.h"
#include "core/DecodingError.h"

namespace keystrel {

std::optional<int64_t> optionalIntegerMember(const nlohmann::json& object, std::string_view key) {
    if (!presentMember(object, key)) {
        return std::nullopt;
    }
    return integerMember(object, key);
}

std::optional<float> optionalFloatMember(const nlohmann::json& object, std::string_view key) {
    if (!presentMember(object, key)) {
        return std::nullopt;
    }
    return floatMember(object, key);
}

std::optional<Date> optionalDateMember(const nlohmann::json& object, std::string_view key) {
    const auto* value = presentMember(object, key);
    if (!value) {
        return std::nullopt;
    }
    return serviceDate(*value);
}

std::optional<Uuid> optionalUuidMember(const nlohmann::json& object, std::string_view key,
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

std::vector<std::string> optionalStringsMember(const nlohmann::json& object, std::string_view key) {
    if (!presentMember(object, key)) {
        return {};
    }
    return stringsMember(object, key);
}

std::string lowerCaseText(const Uuid& uuid) {
    return asciiLowerCased(uuid.text());
}

} // namespace keystrel
