#pragma once

#include "core/DecodingError.h"
#include "core/JsonFields.h"
#include "core/NumberRange.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// Readers for the stored practice settings, where an absent or null key means "keep the default".

// A present number as a double; a non-number or a non-finite value fails with DecodingError.
[[nodiscard]] double finiteNumber(const nlohmann::json& value, std::string_view key);
// A present number read within the range its control offers: a smaller or larger one reads as the nearest
// end. A non-number or a non-finite value fails with DecodingError.
[[nodiscard]] double numberWithin(const nlohmann::json& value, std::string_view key, NumberRange range);
// A document that must be one JSON object; anything else fails with DecodingError.
[[nodiscard]] nlohmann::json settingsObject(std::string_view json, std::string_view what);

// A stored settings value read with its `decode`, or the defaults as a whole when nothing is stored or what
// is stored cannot be decoded.
template <class Value> [[nodiscard]] Value storedOrDefault(const std::optional<std::string>& json) {
    if (!json) {
        return {};
    }
    try {
        return Value::decode(*json);
    } catch (const DecodingError&) {
        return {};
    }
}

} // namespace keystrel
