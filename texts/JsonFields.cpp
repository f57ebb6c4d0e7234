/*
 * Reads required values out of parsed JSON and turns every mismatch into a DecodingError that
 * names the key or value concerned. The typed readers fetch the value through the member lookup,
 * check its JSON type, and only then convert it, so the library's own conversions between number
 * types do not come into play.
 */
#include "texts/JsonFields.h"

#include "core/DecodingError.h"

namespace keystrel::json {

namespace {

// Never returns, which lets the callers carry on after the check as if the type were settled.
[[noreturn]] void mismatch(std::string_view what, const char* expected) {
    throw DecodingError(DecodingError::Kind::typeMismatch,
                        "The value of " + std::string(what) + " is not " + expected);
}

bool isInteger(const nlohmann::json& value) {
    return value.is_number_integer() &&
           !(value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT64_MAX));
}

} // namespace

// Hands back the reference it was given, so the result lives only as long as the caller's value;
// the same holds for the array check and the member lookup.
const nlohmann::json& object(const nlohmann::json& value, std::string_view what) {
    if (!value.is_object()) {
        mismatch(what, "an object");
    }
    return value;
}

const nlohmann::json& array(const nlohmann::json& value, std::string_view what) {
    if (!value.is_array()) {
        mismatch(what, "an array");
    }
    return value;
}

// A key that is present with the value null is found here; the typed readers then refuse it as a
// mismatch.
const nlohmann::json& member(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        throw DecodingError(DecodingError::Kind::keyNotFound, std::string("No value for the key ") + key);
    }
    return *found;
}

std::string string(const nlohmann::json& object, const char* key) {
    const auto& value = member(object, key);
    if (!value.is_string()) {
        mismatch(key, "a string");
    }
    return value.get<std::string>();
}

bool boolean(const nlohmann::json& object, const char* key) {
    const auto& value = member(object, key);
    if (!value.is_boolean()) {
        mismatch(key, "a boolean");
    }
    return value.get<bool>();
}

int64_t integer(const nlohmann::json& object, const char* key) {
    const auto& value = member(object, key);
    if (!isInteger(value)) {
        mismatch(key, "a 64-bit integer");
    }
    return value.get<int64_t>();
}

// One element of another type fails the whole list, and the error names the key but not the
// position. An empty array gives an empty vector.
std::vector<std::string> strings(const nlohmann::json& object, const char* key) {
    const auto& value = array(member(object, key), key);
    std::vector<std::string> result;
    result.reserve(value.size());
    for (const auto& element : value) {
        if (!element.is_string()) {
            mismatch(key, "an array of strings");
        }
        result.push_back(element.get<std::string>());
    }
    return result;
}

std::vector<int64_t> integers(const nlohmann::json& object, const char* key) {
    const auto& value = array(member(object, key), key);
    std::vector<int64_t> result;
    result.reserve(value.size());
    for (const auto& element : value) {
        if (!isInteger(element)) {
            mismatch(key, "an array of 64-bit integers");
        }
        result.push_back(element.get<int64_t>());
    }
    return result;
}

// With exceptions switched off, the library marks malformed input by a discarded value, which is
// turned into the DecodingError here. The description opens the message and is followed by "are",
// so it should be a capitalized plural.
nlohmann::json parse(std::string_view document, std::string_view what) {
    auto root = nlohmann::json::parse(document, nullptr, false);
    if (root.is_discarded()) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, std::string(what) + " are not valid JSON");
    }
    return root;
}

} // namespace keystrel::json
