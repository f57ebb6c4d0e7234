#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel::json {

// Strict readers of required keys: a missing key or a value of another JSON type throws DecodingError.

[[nodiscard]] const nlohmann::json& object(const nlohmann::json& value, std::string_view what);
[[nodiscard]] const nlohmann::json& array(const nlohmann::json& value, std::string_view what);
[[nodiscard]] std::string string(const nlohmann::json& object, const char* key);
[[nodiscard]] bool boolean(const nlohmann::json& object, const char* key);
[[nodiscard]] int64_t integer(const nlohmann::json& object, const char* key);
[[nodiscard]] std::vector<std::string> strings(const nlohmann::json& object, const char* key);
[[nodiscard]] std::vector<int64_t> integers(const nlohmann::json& object, const char* key);
[[nodiscard]] const nlohmann::json& member(const nlohmann::json& object, const char* key);

// Parses a document; malformed JSON throws DecodingError.
[[nodiscard]] nlohmann::json parse(std::string_view document, std::string_view what);

} // namespace keystrel::json
