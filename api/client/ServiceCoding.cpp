/*
 * Converts between the service's JSON and the program's values. envelopePayload parses an answer
 * with StoppableDocument, which can be cancelled midway, and hands out its "data"; encodedBody
 * goes the other way and refuses what JSON cannot carry. Dates are first brought to one shape by
 * normalised and then read strictly by internetDateTime, with DotNetDate::parse joining the two
 * and serviceDate turning a failure into a DecodingError.
 */
#include "api/client/ServiceCoding.h"

#include "api/client/ReadingStop.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <cmath>
#include <stdexcept>

namespace keystrel {

using namespace std::chrono;

namespace {

// nlohmann's own builder of a value, looking at the reading's stop token every few thousand values: an
// answer of tens of millions of them takes seconds to parse.
class StoppableDocument : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
    using Builder = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

public:
    // The false turns off the builder's exceptions, so malformed JSON makes sax_parse return false
    // instead of throwing.
    explicit StoppableDocument(nlohmann::json& root) : Builder(root, false) {}

    bool null() { return counted() && Builder::null(); }
    bool boolean(bool value) { return counted() && Builder::boolean(value); }
    bool number_integer(number_integer_t value) { return counted() && Builder::number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return counted() && Builder::number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) {
        return counted() && Builder::number_float(value, text);
    }
    bool string(string_t& value) { return counted() && Builder::string(value); }
    bool start_object(std::size_t size) { return counted() && Builder::start_object(size); }
    bool start_array(std::size_t size) { return counted() && Builder::start_array(size); }

private:
    // Returns true every time; the only way it stops the parser is the Cancelled thrown by the
    // check. That needs a ReadingStop scope on this thread, without which parsing runs to the end.
    bool counted() {
        constexpr unsigned interval = 4096;
        if (++values_ % interval == 0) {
            ReadingStop::check();
        }
        return true;
    }

    unsigned values_ = 0;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits of text[offset, offset + length) as a number; none when any is not a digit.
std::optional<int> number(std::string_view text, std::size_t offset, std::size_t length) {
    // A range past the end gives none, so callers may ask for any position before they know the
    // text's length.
    if (offset + length > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = offset; i < offset + length; ++i) {
        if (!isDigit(text[i])) {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool endsWithZoneOffset(std::string_view text) {
    // "[+-]\d\d:?\d\d$"
    const auto digitsAt = [&](std::size_t from) { return number(text, from, 2).has_value(); };
    const std::size_t n = text.size();
    if (n >= 6 && (text[n - 6] == '+' || text[n - 6] == '-') && digitsAt(n - 5) && text[n - 3] == ':' &&
        digitsAt(n - 2)) {
        return true;
    }
    return n >= 5 && (text[n - 5] == '+' || text[n - 5] == '-') && digitsAt(n - 4) && digitsAt(n - 2);
}

// A fraction of any length becomes exactly three digits, and a date without a zone gets "Z".
std::string normalised(std::string_view text) {
    std::string result(text);
    if (const auto point = result.find('.'); point != std::string::npos) {
        std::size_t end = point + 1;
        while (end < result.size() && isDigit(result[end])) {
            ++end;
        }
        // Further digits are cut off, not rounded: ".1234567" becomes ".123", ".5" becomes ".500"
        // and a bare point becomes ".000".
        std::string milliseconds = result.substr(point + 1, std::min<std::size_t>(end - point - 1, 3));
        milliseconds.resize(3, '0');
        result.replace(point + 1, end - point - 1, milliseconds);
    }
    // The zone test needs a sign with digits in the right places, so the dashes of a plain
    // "2024-05-01" are not taken for one.
    if (!result.ends_with('Z') && !endsWithZoneOffset(result)) {
        result += 'Z';
    }
    return result;
}

// "yyyy-MM-ddTHH:mm:ss", an optional ".SSS", then "Z" or "±HH:mm".
std::optional<Date> internetDateTime(std::string_view text) {
    const auto y = number(text, 0, 4);
    const auto mo = number(text, 5, 2);
    const auto d = number(text, 8, 2);
    const auto h = number(text, 11, 2);
    const auto mi = number(text, 14, 2);
    const auto s = number(text, 17, 2);
    // The numbers are tested first: a present second means the text has at least 19 characters,
    // which makes the indexing after it and the substr(19) below valid.
    if (!y || !mo || !d || !h || !mi || !s || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const year_month_day day{year{*y}, month{static_cast<unsigned>(*mo)},
                             std::chrono::day{static_cast<unsigned>(*d)}};
    // ok() refuses days the month does not have, such as 30 February; a second of 60 is refused as
    // well.
    if (!day.ok() || *h > 23 || *mi > 59 || *s > 59) {
        return std::nullopt;
    }
    Date moment{sys_days{day} + hours{*h} + minutes{*mi} + seconds{*s}};
    std::string_view zone = text.substr(19);
    if (zone.starts_with('.')) {
        const auto fraction = number(zone, 1, 3);
        if (!fraction) {
            return std::nullopt;
        }
        moment += milliseconds{*fraction};
        // Drops the point and its three digits, leaving only the zone.
        zone.remove_prefix(4);
    }
    if (zone == "Z") {
        return moment;
    }
    const auto offsetHours = number(zone, 1, 2);
    const auto offsetMinutes = number(zone, 4, 2);
    // The size is tested before the characters are indexed, since the zone may be empty here; the
    // two number calls above check their own range.
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || !offsetHours ||
        !offsetMinutes || *offsetHours > 23 || *offsetMinutes > 59) {
        return std::nullopt;
    }
    const minutes offset{*offsetHours * 60 + *offsetMinutes};
    // The text gives local time, so a positive offset is subtracted: 10:00:00+02:00 is 08:00:00
    // UTC, and 10:00:00-02:00 is 12:00:00.
    return zone[0] == '+' ? moment - offset : moment + offset;
}

void requireEncodable(const nlohmann::json& value) {
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        throw std::invalid_argument("a request body holds a number that is not finite");
    }
    // Iterating an object yields its members' values, so numbers are found at any depth, with one
    // level of recursion for each level of nesting.
    if (value.is_structured()) {
        for (const auto& element : value) {
            requireEncodable(element);
        }
    }
}

} // namespace

std::optional<Date> DotNetDate::parse(std::string_view text) {
    const std::string prepared = normalised(text);
    // The shortest complete form is 19 characters of date and time plus "Z".
    if (prepared.size() < 20) {
        return std::nullopt;
    }
    return internetDateTime(prepared);
}

std::string serviceDateText(Date date) {
    // floor goes to the earlier second for dates before 1970 too. The lines below rely on dateText
    // writing the date in the first ten characters and the time from position 11; whatever follows
    // the seconds is cut off.
    std::string text = dateText(floor<seconds>(date));
    text[10] = 'T';
    text.resize(19);
    return text + 'Z';
}

Date serviceDate(const nlohmann::json& value) {
    if (!value.is_string()) {
        throw DecodingError(DecodingError::Kind::typeMismatch, "Expected a date text");
    }
    const auto& text = value.get_ref<const std::string&>();
    if (auto date = DotNetDate::parse(text)) {
        return *date;
    }
    throw DecodingError(DecodingError::Kind::dataCorrupted, "Not a date: " + text);
}

namespace {

[[noreturn]] void mismatch(std::string_view key, std::string_view expected) {
    throw DecodingError(DecodingError::Kind::typeMismatch,
                        "Expected " + std::string(expected) + " for \"" + std::string(key) + "\"");
}

} // namespace

// A member that presentMember does not find gives none, but one of another type throws, so a wrong
// answer is not mistaken for a missing value.
std::optional<std::string> optionalStringMember(const nlohmann::json& object, std::string_view key) {
    const auto* value = presentMember(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        mismatch(key, "a string");
    }
    return value->get<std::string>();
}

std::optional<bool> optionalBooleanMember(const nlohmann::json& object, std::string_view key) {
    const auto* value = presentMember(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_boolean()) {
        mismatch(key, "a Boolean");
    }
    return value->get<bool>();
}

std::string encodedBody(const nlohmann::json& body) {
    // Must come before dump, which would write a NaN or an infinity as null without any error.
    requireEncodable(body);
    try {
        return body.dump();
    } catch (const nlohmann::json::type_error&) {
        throw std::invalid_argument("a request body holds a text that is not UTF-8");
    }
}

nlohmann::json envelopePayload(std::string_view answer) {
    nlohmann::json envelope;
    StoppableDocument document(envelope);
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(answer, &document);
    } catch (const Cancelled&) {
        // The half-built tree may already be large, so it is handed to another thread before the
        // exception travels on.
        releaseElsewhere(std::move(envelope));
        throw;
    }
    if (!parsed || !envelope.is_object()) {
        // The answer's status is not passed in, so 200 stands for any accepted one.
        throw APIError::invalidResponse(200);
    }
    auto found = envelope.find("data");
    // A null "data" is refused like a missing one, while an empty list or object is a valid
    // payload.
    if (found == envelope.end() || found->is_null()) {
        throw APIError::invalidResponse(200);
    }
    // Only the payload is moved out; the rest of the envelope is freed on return.
    return std::move(*found);
}

} // namespace keystrel
