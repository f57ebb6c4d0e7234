#pragma once

#include "data/db/DatabaseError.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

struct TypingOperation;

// The stored text of a nested value: compact, keys sorted, "/" written as "\/". A number that is not
// finite cannot be stored and throws DatabaseError (encoding).
[[nodiscard]] std::string storedJson(const nlohmann::json& json);

// A 32-bit float as a JSON number that prints as its shortest decimal form (95 rather than 95.0, 95.1
// rather than 95.09999847412109), so stored values read back to the same float.
[[nodiscard]] nlohmann::json floatJson(float value);

// Parses stored JSON text; malformed text throws DatabaseError (decoding) naming `what`.
[[nodiscard]] nlohmann::json parseStoredJson(std::string_view text, std::string_view what);

// Decodes stored JSON text into T through a value tree and T's from_json; any failure, including the
// engine's DecodingError, becomes DatabaseError (decoding) naming `what`.
template <class T> T decodeStoredJsonTree(std::string_view text, std::string_view what) {
    const nlohmann::json json = parseStoredJson(text, what);
    try {
        return json.get<T>();
    } catch (const std::exception& error) {
        throw DatabaseError(DatabaseError::Kind::decoding,
                            std::string(what) + " holds JSON of the wrong shape: " + error.what());
    }
}

// Decodes stored JSON text into T as decodeStoredJsonTree does.
template <class T> T decodeStoredJson(std::string_view text, std::string_view what) {
    return decodeStoredJsonTree<T>(text, what);
}

// A keystroke log in the form it is written in is read without a value tree (readWrittenOperations); any
// other text is decoded as every other value is, with the same result or error.
template <>
std::vector<TypingOperation> decodeStoredJson<std::vector<TypingOperation>>(std::string_view text,
                                                                            std::string_view what);

template <class T> std::string encodeStoredJson(const T& value) {
    return storedJson(nlohmann::json(value));
}

} // namespace keystrel
