#pragma once

#include "api/client/ServiceCoding.h"
#include "core/JsonFields.h"
#include "core/JsonWriter.h"
#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// Readers of the members of the service's records, beside the client's own text and Boolean readers
// (api/client/ServiceCoding.h) and over core/JsonFields. A member that is missing or null is absent and
// takes the default that its record gives; a member of another JSON kind, a number beyond its field (a
// float, a 64-bit integer, not finite) or a fraction where an integer belongs fails the record with
// DecodingError, whose description names the key.

[[nodiscard]] std::optional<int64_t> optionalIntegerMember(const nlohmann::json& object,
                                                           std::string_view key);
[[nodiscard]] std::optional<float> optionalFloatMember(const nlohmann::json& object, std::string_view key);
// A date text read as the client reads the service's dates; one that is not a date fails with
// "Not a date: <text>".
[[nodiscard]] std::optional<Date> optionalDateMember(const nlohmann::json& object, std::string_view key);
// A text that is not a UUID fails with `notAnId` ("Not a text id").
[[nodiscard]] std::optional<Uuid> optionalUuidMember(const nlohmann::json& object, std::string_view key,
                                                     std::string_view notAnId);
// The record's identifier: a text that must be present; one that is not a UUID fails with `notAnId`.
[[nodiscard]] Uuid requiredUuid(const nlohmann::json& object, std::string_view key, std::string_view notAnId);

// An integer, or a float with a whole value, within 64 bits; none for anything else.
[[nodiscard]] std::optional<int64_t> wholeNumber(const nlohmann::json& value);

// The member's array read element by element with `read`; missing or null gives the empty list.
template <class Read>
[[nodiscard]] auto optionalListMember(const nlohmann::json& object, std::string_view key, Read read)
    -> std::vector<decltype(read(object))> {
    std::vector<decltype(read(object))> result;
    if (const auto* values = presentMember(object, key)) {
        requireArray(*values, key);
        result.reserve(values->size());
        for (const auto& value : *values) {
            ReadingStop::check();
            result.push_back(read(value));
        }
    }
    return result;
}

// The member's array of texts; missing or null gives the empty list.
[[nodiscard]] std::vector<std::string> optionalStringsMember(const nlohmann::json& object,
                                                             std::string_view key);

// The JSON text of a request body that has writeJson(JsonWriter&, const T&): 32-bit figures in their own
// shortest form, which the client's encoder of nlohmann values would widen.
template <class T> [[nodiscard]] std::string jsonText(const T& value) {
    JsonWriter writer;
    writeJson(writer, value);
    return std::move(writer).take();
}

// The identifier as the text of a record that carries it as one: lower-case hexadecimal digits.
[[nodiscard]] std::string lowerCaseText(const Uuid& uuid);

} // namespace keystrel
