/*
 * Reads numbers and the enclosing object of stored settings. Failures are reported as
 * DecodingError, the one type storedOrDefault turns into defaults.
 */
#include "app/practice/model/SettingsJson.h"

#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <cmath>
#include <string>

namespace keystrel {

double finiteNumber(const nlohmann::json& value, std::string_view key) {
    // Checked before get, which would throw the JSON library's own exception for a non-number.
    if (!value.is_number()) {
        std::string description = "Expected a number for ";
        description += key;
        throw DecodingError(DecodingError::Kind::typeMismatch, description);
    }
    const double number = value.get<double>();
    if (!std::isfinite(number)) {
        std::string description = "A number that is not finite for ";
        description += key;
        throw DecodingError(DecodingError::Kind::dataCorrupted, description);
    }
    return number;
}

double numberWithin(const nlohmann::json& value, std::string_view key, NumberRange range) {
    // Finiteness is checked before clamping, so an infinity fails instead of reading as the
    // nearest end.
    return range.clamped(finiteNumber(value, key));
}

nlohmann::json settingsObject(std::string_view json, std::string_view what) {
    auto document = parseDocument(json, what);
    requireObject(document, what);
    return document;
}

} // namespace keystrel
