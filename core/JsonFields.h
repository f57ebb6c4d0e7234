#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace keystrel {

// Readers of the members of a record's JSON object. Each throws DecodingError: keyNotFound for a missing
// member, typeMismatch for a value of the wrong JSON kind, dataCorrupted for a value out of range.

void requireObject(const nlohmann::json& json, std::string_view record);

[[nodiscard]] const nlohmann::json& requiredMember(const nlohmann::json& object, std::string_view key);

[[nodiscard]] std::string stringMember(const nlohmann::json& object, std::string_view key);
[[nodiscard]] int64_t integerMember(const nlohmann::json& object, std::string_view key);
[[nodiscard]] int64_t integerValue(const nlohmann::json& value, std::string_view key);
[[nodiscard]] bool booleanMember(const nlohmann::json& object, std::string_view key);
[[nodiscard]] float floatMember(const nlohmann::json& object, std::string_view key);

// A 32-bit float as the JSON number that prints as its shortest decimal text, so that it reads back to the
// same float instead of showing the widening to double (20.000000298). Throws std::invalid_argument for a
// value that is not finite, which JSON cannot hold.
[[nodiscard]] nlohmann::json floatNumber(float value, std::string_view key);

} // namespace keystrel
