#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// Readers of the members of a record's JSON object. Each throws DecodingError: keyNotFound for a missing
// member, typeMismatch for a value of the wrong JSON kind, dataCorrupted for a value out of range.

// Returns the value when it is an object; `record` names it in the error.
const nlohmann::json& requireObject(const nlohmann::json& json, std::string_view record);
// Returns the value when it is an array; `what` names it in the error.
const nlohmann::json& requireArray(const nlohmann::json& json, std::string_view what);

// Parses a whole document; malformed JSON is dataCorrupted, naming `what`.
[[nodiscard]] nlohmann::json parseDocument(std::string_view document, std::string_view what);

[[nodiscard]] const nlohmann::json& requiredMember(const nlohmann::json& object, std::string_view key);
// The member's value, or nullptr when it is missing or null: a member that a record may leave out.
[[nodiscard]] const nlohmann::json* presentMember(const nlohmann::json& object, std::string_view key);

[[nodiscard]] std::string stringMember(const nlohmann::json& object, std::string_view key);
// The readers of one member's value, for values that arrive one by one; `key` names it in the error.
[[nodiscard]] std::string stringValue(const nlohmann::json& value, std::string_view key);
[[nodiscard]] bool booleanValue(const nlohmann::json& value, std::string_view key);
[[nodiscard]] int64_t integerMember(const nlohmann::json& object, std::string_view key);
[[nodiscard]] int64_t integerValue(const nlohmann::json& value, std::string_view key);
[[nodiscard]] bool booleanMember(const nlohmann::json& object, std::string_view key);
[[nodiscard]] float floatMember(const nlohmann::json& object, std::string_view key);
[[nodiscard]] std::vector<std::string> stringsMember(const nlohmann::json& object, std::string_view key);
[[nodiscard]] std::vector<int64_t> integersMember(const nlohmann::json& object, std::string_view key);

} // namespace keystrel
