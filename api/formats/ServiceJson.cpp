/*
 * Reads typed members out of the service's JSON records. The optional readers share one pattern:
 * they ask presentMember first, return an empty value when it finds nothing, and otherwise hand
 * over to the strict reader of that type, whose exceptions pass through to the caller.
 */
#include "api/formats/ServiceJson.h"

#include "api/client/AsciiText.h"
#include "core/CheckedCast.h"
#include "core/DecodingError.h"

#include <limits>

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
    // Uuid::parse reports failure by an empty result, which becomes an exception here with the
    // caller's own wording.
    auto uuid = Uuid::parse(stringMember(object, key));
    if (!uuid) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, std::string(notAnId));
    }
    return *uuid;
}

std::optional<int64_t> wholeNumber(const nlohmann::json& value) {
    // nlohmann counts unsigned values as integers too, so this test must come first; otherwise
    // 9223372036854775808 would reach the signed branch and wrap to a negative number.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<uint64_t>();
        if (unsignedValue > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<int64_t>(unsignedValue);
    }
    if (value.is_number_integer()) {
        return value.get<int64_t>();
    }
    if (!value.is_number_float()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    const auto whole = checkedInt64(number);
    // Converting back and comparing exposes a lost fraction: 3.0 gives 3, while 3.5 gives none.
    if (!whole || static_cast<double>(*whole) != number) {
        return std::nullopt;
    }
    return whole;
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
