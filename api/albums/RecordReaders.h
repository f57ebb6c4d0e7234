#pragma once

#include "api/client/ReadingStop.h"
#include "core/Cancelled.h"
#include "core/JsonFields.h"
#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// Readers of the service's records beside those of api/formats/ServiceJson.h.

// The lenient readers of album cards and pages, reviews and notices: a member that is missing, null or
// unreadable is none and takes the default that its record gives, where the strict readers of
// api/formats/ServiceJson.h fail the record. Unreadable is a value of another JSON kind, a number beyond its
// field (a float, a 64-bit integer, not finite), or a fraction where an integer belongs; a whole float such
// as 2.0 reads as an integer.

[[nodiscard]] std::optional<std::string> lenientString(const nlohmann::json& object, std::string_view key);
[[nodiscard]] std::optional<int64_t> lenientInteger(const nlohmann::json& object, std::string_view key);
[[nodiscard]] std::optional<float> lenientFloat(const nlohmann::json& object, std::string_view key);
[[nodiscard]] std::optional<double> lenientDouble(const nlohmann::json& object, std::string_view key);
[[nodiscard]] std::optional<bool> lenientBoolean(const nlohmann::json& object, std::string_view key);
// A text that is not empty, such as a continuation token.
[[nodiscard]] std::optional<std::string> lenientNonEmptyString(const nlohmann::json& object,
                                                               std::string_view key);
// A list of texts; empty when any element is not a text.
[[nodiscard]] std::vector<std::string> lenientStrings(const nlohmann::json& object, std::string_view key);
// A text in the service's date form.
[[nodiscard]] std::optional<Date> lenientDate(const nlohmann::json& object, std::string_view key);
// A text holding a UUID in either letter case.
[[nodiscard]] std::optional<Uuid> lenientUuid(const nlohmann::json& object, std::string_view key);

// Whether each of `keys` is missing, null or a text: a nested record with any other member counts as absent.
[[nodiscard]] bool holdsOnlyTexts(const nlohmann::json& object, std::initializer_list<std::string_view> keys);

// The identifier that a lenient record cannot do without: missing, null, not a text or not a UUID throws
// DecodingError (data corrupted) described `notAnId` ("Not an album id").
[[nodiscard]] Uuid recordId(const nlohmann::json& object, std::string_view key, std::string_view notAnId);

// An absolute web address as libcurl reads it, kept as sent; none for a text that is not one (the empty
// text included). Nothing is fetched: the views load pictures through the cover cache, https only.
[[nodiscard]] std::optional<std::string> webAddress(std::string_view text);

// The elements of a JSON array that `read` gives a value for, in order; an element it gives none for is
// dropped without a failure. A value that is not an array gives none. Throws Cancelled between elements once
// the reading's stop token is triggered.
template <class Read>
[[nodiscard]] auto readableElements(const nlohmann::json& values, Read read)
    -> std::vector<typename decltype(read(values))::value_type> {
    std::vector<typename decltype(read(values))::value_type> result;
    if (!values.is_array()) {
        return result;
    }
    for (const auto& value : values) {
        ReadingStop::check();
        if (auto element = read(value)) {
            result.push_back(std::move(*element));
        }
    }
    return result;
}

// The whole JSON array read by `decode`, or none when the member is missing, null or not an array, or any
// one element fails: the lists that are all or nothing. Throws Cancelled as `readableElements` does.
template <class Decode>
[[nodiscard]] auto wholeList(const nlohmann::json& object, std::string_view key, Decode decode)
    -> std::optional<std::vector<decltype(decode(object))>> {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_array()) {
        return std::nullopt;
    }
    std::vector<decltype(decode(object))> result;
    result.reserve(member->size());
    for (const auto& value : *member) {
        ReadingStop::check();
        try {
            result.push_back(decode(value));
        } catch (const Cancelled&) {
            throw;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return result;
}

// Every element of a JSON array read by `decode`; throws DecodingError when the value is not an array
// (`what` names it) and what `decode` throws for the first element that does not read, and Cancelled as
// `readableElements` does.
template <class Decode>
[[nodiscard]] auto everyElement(const nlohmann::json& values, std::string_view what, Decode decode)
    -> std::vector<decltype(decode(values))> {
    std::vector<decltype(decode(values))> result;
    for (const auto& value : requireArray(values, what)) {
        ReadingStop::check();
        result.push_back(decode(value));
    }
    return result;
}

} // namespace keystrel
