#pragma once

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

// Readers of the members of the service's records, over core/JsonFields. A member that is missing or null
// is absent and takes the default that its record gives; a member of another JSON kind, a number beyond
// its field (a float, a 64-bit integer, not finite) or a fraction where an integer belongs fails the record
// with DecodingError, whose description names the key.

// The member's value, or nullptr when it is missing or null.
[[nodiscard]] const nlohmann::json* presentMember(const nlohmann::json& object, std::string_view key);

[[nodiscard]] std::optional<std::string> optionalString(const nlohmann::json& object, std::string_view key);
[[nodiscard]] std::optional<int64_t> optionalInteger(const nlohmann::json& object, std::string_view key);
[[nodiscard]] std::optional<bool> optionalBoolean(const nlohmann::json& object, std::string_view key);
[[nodiscard]] std::optional<float> optionalFloat(const nlohmann::json& object, std::string_view key);
// A text read with parseServiceDate; one that is not a date fails with "Not a date: <text>".
[[nodiscard]] std::optional<Date> optionalDate(const nlohmann::json& object, std::string_view key);
// A text that is not a UUID fails with `notAnId` ("Not a text id").
[[nodiscard]] std::optional<Uuid> optionalUuid(const nlohmann::json& object, std::string_view key,
                                               std::string_view notAnId);
// The record's identifier: a text that must be present; one that is not a UUID fails with `notAnId`.
[[nodiscard]] Uuid requiredUuid(const nlohmann::json& object, std::string_view key, std::string_view notAnId);

// An integer, or a float with a whole value, within 64 bits; none for anything else.
[[nodiscard]] std::optional<int64_t> wholeNumber(const nlohmann::json& value);

// The member's array read element by element with `read`; missing or null gives the empty list.
template <class Read>
[[nodiscard]] auto optionalList(const nlohmann::json& object, std::string_view key, Read read)
    -> std::vector<decltype(read(object))> {
    std::vector<decltype(read(object))> result;
    if (const auto* values = presentMember(object, key)) {
        requireArray(*values, key);
        result.reserve(values->size());
        for (const auto& value : *values) {
            result.push_back(read(value));
        }
    }
    return result;
}

// The member's array of texts; missing or null gives the empty list.
[[nodiscard]] std::vector<std::string> optionalStrings(const nlohmann::json& object, std::string_view key);

// The full Unicode lower case of a text the service sends (a status name, a country code).
[[nodiscard]] std::string lowerCasedText(std::string_view text);

// The JSON text of a request body that has writeJson(JsonWriter&, const T&).
template <class T> [[nodiscard]] std::string jsonText(const T& value) {
    JsonWriter writer;
    writeJson(writer, value);
    return std::move(writer).take();
}

// The identifier as a text of the service's records that carry one: lower-case hexadecimal digits.
[[nodiscard]] std::string lowerCaseText(const Uuid& uuid);

} // namespace keystrel
