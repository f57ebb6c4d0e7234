/*
 * Writes JSON values as stored text and reads such text back, turning malformed input into
 * DatabaseError. Numbers get their stored form in floatJson before storedJson prints the whole
 * tree. Keystroke logs try a direct reader first and fall back to the general decoding.
 */
#include "data/db/Json.h"

#include "core/KeystrokeRecords.h"
#include "core/WrittenOperations.h"

#include <charconv>
#include <cmath>

namespace keystrel {

namespace {

// Walks arrays and objects to any depth. Without this check dump() would write NaN and infinity as
// null, and the value would be lost without an error.
void refuseNonFinite(const nlohmann::json& json) {
    if (json.is_number_float() && !std::isfinite(json.get<double>())) {
        throw DatabaseError(DatabaseError::Kind::encoding, "A number that is not finite cannot be stored");
    }
    if (json.is_structured()) {
        for (const auto& element : json) {
            refuseNonFinite(element);
        }
    }
}

} // namespace

std::string storedJson(const nlohmann::json& json) {
    refuseNonFinite(json);
    const std::string compact = json.dump();
    // A slash can only stand inside a string in JSON text, so every one of them gets its escape.
    std::string result;
    result.reserve(compact.size());
    for (const char c : compact) {
        // The text a/b is stored as a\/b, which a JSON parser reads back as a/b.
        if (c == '/') {
            result += '\\';
        }
        result += c;
    }
    return result;
}

nlohmann::json floatJson(float value) {
    // Passed on unchanged for storedJson to refuse; the conversions below are meant for finite
    // values.
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    // Whole values become integers, so 95.0 prints as 95. The bound keeps the cast within the
    // range of int64_t.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15F) {
        return static_cast<int64_t>(value);
    }
    char buffer[64];
    // The shortest decimal that identifies the float is read again as a double: 95.1F gives "95.1"
    // and then the double 95.1, whereas a plain cast would carry the float's rounding error into
    // the text.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0;
    std::from_chars(buffer, result.ptr, widened);
    return widened;
}

nlohmann::json parseStoredJson(std::string_view text, std::string_view what) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw DatabaseError(DatabaseError::Kind::decoding,
                            std::string(what) + " holds malformed JSON: " + error.what());
    }
}

template <>
std::vector<TypingOperation> decodeStoredJson<std::vector<TypingOperation>>(std::string_view text,
                                                                            std::string_view what) {
    if (auto written = readWrittenOperations(text)) {
        return std::move(*written);
    }
    // Text that the direct reader declines is not yet an error; this path either decodes it or
    // throws with `what` in the message.
    return decodeStoredJsonTree<std::vector<TypingOperation>>(text, what);
}

} // namespace keystrel
