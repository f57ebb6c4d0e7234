#pragma once

#include "api/APIError.h"
#include "api/client/AnswerBounds.h"
#include "api/client/ReadingStop.h"
#include "core/Cancelled.h"
#include "data/db/Date.h"

#include <concepts>
#include <nlohmann/json.hpp>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace keystrel {

// The service's date texts: ISO 8601 with a fraction of any length (cut or padded to milliseconds) and with
// or without a zone (none is UTC).
namespace DotNetDate {
[[nodiscard]] std::optional<Date> parse(std::string_view text);
} // namespace DotNetDate

// How dates go to the service: ISO 8601 in UTC with whole seconds, as 2024-03-05T14:07:09Z.
[[nodiscard]] std::string serviceDateText(Date date);

// A date of an answer. Throws `DecodingError`: a type mismatch for a value that is not a text, data corrupted
// ("Not a date: <text>") for a text that does not read as one.
[[nodiscard]] Date serviceDate(const nlohmann::json& value);

// Optional members of a record: absent when missing or null; a value of another type throws `DecodingError`
// (a type mismatch), as a present member of the wrong type fails the record.
[[nodiscard]] std::optional<std::string> optionalStringMember(const nlohmann::json& object,
                                                              std::string_view key);
[[nodiscard]] std::optional<bool> optionalBooleanMember(const nlohmann::json& object, std::string_view key);

// The JSON text of a request body. A non-finite number (which nlohmann would write as null) or a text that
// is not UTF-8 cannot be encoded: throws `std::invalid_argument`, before anything is sent.
[[nodiscard]] std::string encodedBody(const nlohmann::json& body);

// The "data" member of the service's envelope {"data": ...}; an answer that is not such an object, or whose
// "data" is missing or null, is `APIError::invalidResponse` with status 200.
[[nodiscard]] nlohmann::json envelopePayload(std::string_view answer);

// A request body that is JSON text already, as a record's writeJson makes it: 32-bit figures in their own
// shortest form and members in the record's order, which an nlohmann value would widen and sort.
struct JsonText {
    std::string text;
};

// Reads a whole answer with a caller's reader. Whatever the reader throws on a malformed or mistyped answer
// becomes `APIError::invalidResponse` with status 200; an `APIError` or a cancellation passes.
template <typename Read> auto decodedAnswer(std::string_view answer, Read&& read) {
    try {
        return read(answer);
    } catch (const APIError&) {
        throw;
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception&) {
        throw APIError::invalidResponse(200);
    }
}

// An answer handed over whole, as a call returns it; a text that someone else keeps is read as a view.
template <typename Answer>
concept OwnedAnswer = std::same_as<Answer, std::string>;

// The same for an answer handed over whole: once it is read and freed, the memory its reading took goes
// back to the system.
template <OwnedAnswer Answer, typename Read> auto decodedAnswer(Answer&& answer, Read&& read) {
    const AnswerMemory memory(answer.size());
    const std::string owned = std::move(answer);
    return decodedAnswer(std::string_view(owned), std::forward<Read>(read));
}

// Decodes an envelope's payload with a caller's reader, as `decodedAnswer` does. Parsing and the readers of
// lists throw `Cancelled` once `stop` is triggered.
template <typename Decode>
auto decodedPayload(std::string_view answer, Decode&& decode, std::stop_token stop)
    -> std::invoke_result_t<Decode, const nlohmann::json&> {
    const ReadingStop reading(std::move(stop));
    nlohmann::json payload = envelopePayload(answer);
    try {
        return decodedAnswer(answer, [&](std::string_view) { return decode(std::as_const(payload)); });
    } catch (const Cancelled&) {
        releaseElsewhere(std::move(payload));
        throw;
    }
}

// The same for an answer handed over whole, as `decodedAnswer` does.
template <OwnedAnswer Answer, typename Decode>
auto decodedPayload(Answer&& answer, Decode&& decode, std::stop_token stop)
    -> std::invoke_result_t<Decode, const nlohmann::json&> {
    const AnswerMemory memory(answer.size());
    const std::string owned = std::move(answer);
    return decodedPayload(std::string_view(owned), std::forward<Decode>(decode), std::move(stop));
}

} // namespace keystrel
