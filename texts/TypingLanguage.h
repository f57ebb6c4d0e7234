#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace keystrel {

// A practice language: its code as the rest of the system uses it, and its name as stored.
struct TypingLanguage {
    std::string code{};
    std::string name{};

    bool operator==(const TypingLanguage&) const = default;

    // Both keys "code" and "name" are required strings; throws DecodingError otherwise.
    [[nodiscard]] static TypingLanguage fromJson(const nlohmann::json& object);
};

} // namespace keystrel
