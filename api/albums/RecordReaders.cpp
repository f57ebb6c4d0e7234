#include "api/albums/RecordReaders.h"

#include "api/client/URLParts.h"
#include "api/formats/ServiceJson.h"
#include "core/DecodingError.h"

#include <cmath>

namespace keystrel {

namespace {

// The strict reader's value, or none where it refuses the member.
template <class Read> auto lenient(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> lenientString(const nlohmann::json& object, std::string_view key) {
    return lenient([&] { return optionalStringMember(object, key); });
}

std::optional<std::string> lenientNonEmptyString(const nlohmann::json& object, std::string_view key) {
    auto text = lenientString(object, key);
    return text && !text->empty() ? text : std::nullopt;
}

std::optional<int64_t> lenientInteger(const nlohmann::json& object, std::string_view key) {
    return lenient([&] { return optionalIntegerMember(object, key); });
}

std::optional<float> lenientFloat(const nlohmann::json& object, std::string_view key) {
    return lenient([&] { return optionalFloatMember(object, key); });
}

std::optional<double> lenientDouble(const nlohmann::json& object, std::string_view key) {
    const auto* value = presentMember(object, key);
    if (value == nullptr || !value->is_number() || !std::isfinite(value->get<double>())) {
        return std::nullopt;
    }
    return value->get<double>();
}

std::optional<bool> lenientBoolean(const nlohmann::json& object, std::string_view key) {
    return lenient([&] { return optionalBooleanMember(object, key); });
}

std::vector<std::string> lenientStrings(const nlohmann::json& object, std::string_view key) {
    return lenient([&] { return std::optional(optionalStringsMember(object, key)); })
        .value_or(std::vector<std::string>{});
}

std::optional<Date> lenientDate(const nlohmann::json& object, std::string_view key) {
    return lenient([&] { return optionalDateMember(object, key); });
}

std::optional<Uuid> lenientUuid(const nlohmann::json& object, std::string_view key) {
    const auto text = lenientString(object, key);
    return text ? Uuid::parse(*text) : std::nullopt;
}

Uuid recordId(const nlohmann::json& object, std::string_view key, std::string_view notAnId) {
    if (auto id = lenientUuid(object, key)) {
        return *id;
    }
    throw DecodingError(DecodingError::Kind::dataCorrupted, std::string(notAnId));
}

std::optional<std::string> webAddress(std::string_view text) {
    std::string address(text);
    // libcurl reads a text only up to a NUL byte, which JSON texts may hold.
    if (address.empty() || address.find('\0') != std::string::npos || !urlParts(address)) {
        return std::nullopt;
    }
    return address;
}

} // namespace keystrel
