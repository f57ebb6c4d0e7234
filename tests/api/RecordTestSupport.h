#pragma once

#include "core/DecodingError.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace keystrel::testing {

// The JSON value of a text; tests write their fixtures as JSON text.
inline nlohmann::json json(const char* text) {
    return nlohmann::json::parse(text);
}

// The DecodingError `decode` throws for `value`, as kind and description; none when it reads.
struct DecodingFailure {
    DecodingError::Kind kind;
    std::string description;

    friend bool operator==(const DecodingFailure&, const DecodingFailure&) = default;
};

template <class Decode>
std::optional<DecodingFailure> decodingFailure(Decode decode, const nlohmann::json& value) {
    try {
        static_cast<void>(decode(value));
        return std::nullopt;
    } catch (const DecodingError& error) {
        return DecodingFailure{error.kind(), error.what()};
    }
}

} // namespace keystrel::testing
