/*
 * Reads single members of a JSON object and gives none for whatever does not fit, so that each
 * record can put its own default in place. A reader finds the member through presentMember and
 * tests its kind before taking the value out, since nlohmann's get throws on a wrong kind. The
 * text reader is the base of the UUID and non-empty readers, and recordId turns a missing UUID
 * into an exception. No state is kept between calls.
 */
#include "api/albums/RecordReaders.h"

#include "api/client/ServiceCoding.h"
#include "api/client/URLParts.h"
#include "api/formats/ServiceJson.h"
#include "core/DecodingError.h"

#include <cmath>
#include <limits>

namespace keystrel {

// Every reader here looks at the value's kind instead of calling the strict reader and catching its
// failure: an answer may hold millions of unreadable members, and one exception for each holds a worker for
// many seconds.

std::optional<std::string> lenientString(const nlohmann::json& object, std::string_view key) {
    const auto* value = presentMember(object, key);
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<std::string> lenientNonEmptyString(const nlohmann::json& object, std::string_view key) {
    auto text = lenientString(object, key);
    return text && !text->empty() ? text : std::nullopt;
}

std::optional<int64_t> lenientInteger(const nlohmann::json& object, std::string_view key) {
    const auto* value = presentMember(object, key);
    return value == nullptr ? std::nullopt : wholeNumber(*value);
}

std::optional<float> lenientFloat(const nlohmann::json& object, std::string_view key) {
    const auto* value = presentMember(object, key);
    // An integer is a number here too, so 97 reads as 97.0, while true and the text "97" give
    // none.
    if (value == nullptr || !value->is_number()) {
        return std::nullopt;
    }
    const double number = value->get<double>();
    // As the strict reader: beyond half a unit past the largest float is out of range, below it rounds to it.
    constexpr double largest = std::numeric_limits<float>::max();
    // This is 2^128 - 2^103, halfway between the largest float, 2^128 - 2^104, and 2^128. The
    // halfway point itself would round up, out of range, hence the >= below.
    constexpr double roundsToLargest = 0x1.ffffffp127;
    if (!std::isfinite(number) || std::fabs(number) >= roundsToLargest) {
        return std::nullopt;
    }
    // C++ does not define the cast for a double beyond the largest float, so the rounding is done
    // by hand: 3.4028235e38 becomes the largest float, while 3.4028236e38 was already turned away
    // above.
    if (std::fabs(number) > largest) {
        return number > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    }
    return static_cast<float>(number);
}

std::optional<double> lenientDouble(const nlohmann::json& object, std::string_view key) {
    const auto* value = presentMember(object, key);
    if (value == nullptr || !value->is_number() || !std::isfinite(value->get<double>())) {
        return std::nullopt;
    }
    return value->get<double>();
}

std::optional<bool> lenientBoolean(const nlohmann::json& object, std::string_view key) {
    const auto* value = presentMember(object, key);
    if (value == nullptr || !value->is_boolean()) {
        return std::nullopt;
    }
    return value->get<bool>();
}

std::vector<std::string> lenientStrings(const nlohmann::json& object, std::string_view key) {
    const auto* values = presentMember(object, key);
    if (values == nullptr || !values->is_array()) {
        return {};
    }
    std::vector<std::string> result;
    result.reserve(values->size());
    for (const auto& value : *values) {
        if (!value.is_string()) {
            // The texts collected so far are dropped as well: ["a", 1] gives an empty list, not
            // one holding "a".
            return {};
        }
        result.push_back(value.get<std::string>());
    }
    return result;
}

std::optional<Date> lenientDate(const nlohmann::json& object, std::string_view key) {
    const auto* value = presentMember(object, key);
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    // get_ref borrows the text without copying it, and would throw for another kind, so the check
    // above has to come first.
    return DotNetDate::parse(value->get_ref<const std::string&>());
}

std::optional<Uuid> lenientUuid(const nlohmann::json& object, std::string_view key) {
    const auto text = lenientString(object, key);
    return text ? Uuid::parse(*text) : std::nullopt;
}

bool holdsOnlyTexts(const nlohmann::json& object, std::initializer_list<std::string_view> keys) {
    for (const auto key : keys) {
        const auto* value = presentMember(object, key);
        if (value != nullptr && !value->is_string()) {
            return false;
        }
    }
    return true;
}

Uuid recordId(const nlohmann::json& object, std::string_view key, std::string_view notAnId) {
    // An absent member, one of another kind and a malformed UUID all arrive as none, so the
    // caller's one message covers them all.
    if (auto id = lenientUuid(object, key)) {
        return *id;
    }
    throw DecodingError(DecodingError::Kind::dataCorrupted, std::string(notAnId));
}

std::optional<std::string> webAddress(std::string_view text) {
    // One owned copy serves both the check and the result, so the text handed back is exactly the
    // one that was judged.
    std::string address(text);
    // libcurl reads a text only up to a NUL byte, which JSON texts may hold.
    if (address.empty() || address.find('\0') != std::string::npos || !urlParts(address)) {
        return std::nullopt;
    }
    return address;
}

} // namespace keystrel
