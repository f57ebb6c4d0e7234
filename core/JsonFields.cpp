/*
 * Reads typed values out of parsed JSON and reports what does not fit as a DecodingError naming
 * the key or record. Most member readers find the member with `requiredMember` and pass it to the
 * value reader of the same type; the list readers go through their elements one by one. Each
 * reader checks the JSON kind before it calls `get`, so the library's own type exceptions do not
 * reach callers.
 */
#include "core/JsonFields.h"

#include "core/CheckedCast.h"
#include "core/DecodingError.h"

#include <cmath>
#include <limits>

namespace keystrel {

namespace {

// Marked noreturn because `integerValue` ends with this call and has no return statement after it.
[[noreturn]] void mismatch(std::string_view key, std::string_view expected, const nlohmann::json& value) {
    throw DecodingError(DecodingError::Kind::typeMismatch, "Expected " + std::string(expected) + " for \"" +
                                                               std::string(key) + "\", found " +
                                                               value.type_name());
}

// Unlike `mismatch`, this puts the value itself into the message; here it is called only for
// numbers.
[[noreturn]] void corrupted(std::string_view key, const nlohmann::json& value, std::string_view reason) {
    throw DecodingError(DecodingError::Kind::dataCorrupted, "The value " + value.dump() + " of \"" +
                                                                std::string(key) + "\" " +
                                                                std::string(reason));
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal prepended to a temporary string.
std::string quoted(std::string_view key) {
    std::string name(1, '"');
    name.append(key);
    name.push_back('"');
    return name;
}

} // namespace

// Hands back the reference it was given, so the result lives only as long as the caller's value.
const nlohmann::json& requireObject(const nlohmann::json& json, std::string_view record) {
    if (!json.is_object()) {
        throw DecodingError(DecodingError::Kind::typeMismatch,
                            "Expected an object for " + std::string(record) + ", found " + json.type_name());
    }
    return json;
}

const nlohmann::json& requireArray(const nlohmann::json& json, std::string_view what) {
    if (!json.is_array()) {
        throw DecodingError(DecodingError::Kind::typeMismatch,
                            "Expected an array for " + std::string(what) + ", found " + json.type_name());
    }
    return json;
}

nlohmann::json parseDocument(std::string_view document, std::string_view what) {
    // The last argument turns parse exceptions off: malformed text, an empty document included,
    // comes back as a discarded value, which is tested next.
    auto root = nlohmann::json::parse(document, nullptr, false);
    if (root.is_discarded()) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, std::string(what) + " are not valid JSON");
    }
    return root;
}

const nlohmann::json& requiredMember(const nlohmann::json& object, std::string_view key) {
    // On a value that is not an object, `find` also returns the end, so the error would be
    // keyNotFound. Passing the record through `requireObject` first gives the clearer
    // typeMismatch.
    auto member = object.find(key);
    if (member == object.end()) {
        throw DecodingError(DecodingError::Kind::keyNotFound, "Key not found: \"" + std::string(key) + "\"");
    }
    return *member;
}

const nlohmann::json* presentMember(const nlohmann::json& object, std::string_view key) {
    auto member = object.find(key);
    // Null counts as missing only here; `requiredMember` returns a null, and the typed readers
    // then reject it as a mismatch.
    if (member == object.end() || member->is_null()) {
        return nullptr;
    }
    // Points into `object`, so it must not be used after that is changed or destroyed.
    return &*member;
}

std::string stringMember(const nlohmann::json& object, std::string_view key) {
    return stringValue(requiredMember(object, key), key);
}

std::string stringValue(const nlohmann::json& value, std::string_view key) {
    if (!value.is_string()) {
        mismatch(key, "a string", value);
    }
    return value.get<std::string>();
}

int64_t integerMember(const nlohmann::json& object, std::string_view key) {
    return integerValue(requiredMember(object, key), key);
}

int64_t integerValue(const nlohmann::json& value, std::string_view key) {
    // `is_number_integer` is true for unsigned numbers as well, so they are excluded here and get
    // their range check below. The parser stores non-negative integers as unsigned, which leaves
    // the negative ones of a parsed document to this branch.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        return value.get<int64_t>();
    }
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<uint64_t>();
        // 9223372036854775808 is one too large and is refused; the cast below would turn it into a
        // negative number.
        if (unsignedValue > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            corrupted(key, value, "does not fit in a 64-bit integer");
        }
        return static_cast<int64_t>(unsignedValue);
    }
    if (value.is_number_float()) {
        // Other writers may print a whole number with a fraction (2.0); only a whole value is an integer.
        const double number = value.get<double>();
        auto whole = checkedInt64(number);
        // Converting back exposes a lost fraction: 2.0 gives 2 and matches, while 2.5 is cut to 2,
        // differs and is refused. For 1e19 `checkedInt64` returns nothing.
        if (!whole || static_cast<double>(*whole) != number) {
            corrupted(key, value, "is not a 64-bit integer");
        }
        return *whole;
    }
    mismatch(key, "an integer", value);
}

bool booleanMember(const nlohmann::json& object, std::string_view key) {
    return booleanValue(requiredMember(object, key), key);
}

bool booleanValue(const nlohmann::json& value, std::string_view key) {
    if (!value.is_boolean()) {
        mismatch(key, "a boolean", value);
    }
    return value.get<bool>();
}

float floatMember(const nlohmann::json& object, std::string_view key) {
    const auto& value = requiredMember(object, key);
    // Integers are accepted too, so a writer may print 2.0 as 2.
    if (!value.is_number()) {
        mismatch(key, "a number", value);
    }
    const double number = value.get<double>();
    // The shortest text of the largest float reads as a double just above it; everything below half a unit
    // beyond the largest float still rounds to it.
    constexpr double largest = std::numeric_limits<float>::max();
    // Halfway between the largest float, 0x1.fffffep127, and the next value its spacing would
    // give. The halfway point itself would round up to infinity, hence the >= below.
    constexpr double roundsToLargest = 0x1.ffffffp127;
    if (!std::isfinite(number) || std::fabs(number) >= roundsToLargest) {
        corrupted(key, value, "does not fit in a 32-bit float");
    }
    // Values in this narrow band, such as 3.4028235e38, are set to the bound by hand, so that the
    // cast below only meets values within the float range.
    if (std::fabs(number) > largest) {
        return number > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    }
    return static_cast<float>(number);
}

std::vector<std::string> stringsMember(const nlohmann::json& object, std::string_view key) {
    // `requireArray` prints its second argument as it is, so the key is quoted here to match the
    // other messages.
    const auto& values = requireArray(requiredMember(object, key), quoted(key));
    std::vector<std::string> result;
    result.reserve(values.size());
    for (const auto& value : values) {
        // One element of another kind fails the whole list; an empty array gives an empty vector.
        if (!value.is_string()) {
            mismatch(key, "an array of strings", value);
        }
        result.push_back(value.get<std::string>());
    }
    return result;
}

std::vector<int64_t> integersMember(const nlohmann::json& object, std::string_view key) {
    const auto& values = requireArray(requiredMember(object, key), quoted(key));
    std::vector<int64_t> result;
    result.reserve(values.size());
    for (const auto& value : values) {
        // Elements follow the rules of `integerValue`, so 2.0 is accepted here too. An error names
        // the key of the array, not the position of the element.
        result.push_back(integerValue(value, key));
    }
    return result;
}

} // namespace keystrel
