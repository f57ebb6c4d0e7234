/*
 * Converts time spans, held as signed 64-bit counts of 100-nanosecond ticks, from floating-point
 * units and to and from .NET text and JSON. Conversions and parsing return nothing for a value
 * that does not fit, while arithmetic stops at the ends of the range. The JSON functions go
 * through the text form and turn a failed parse into a DecodingError.
 */
#include "core/TimeSpan.h"

#include "core/CheckedCast.h"
#include "core/DecodingError.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace keystrel {

namespace {

// Rounds to whole ticks after scaling, so 1.5 milliseconds become 15,000 ticks.
std::optional<TimeSpan> fromScaled(double value, double ticksPerUnit) noexcept {
    // std::round rounds halves away from zero.
    if (auto ticks = checkedInt64(std::round(value * ticksPerUnit))) {
        return TimeSpan{*ticks};
    }
    return std::nullopt;
}

// The caller names the end to stop at, because a wrapped result no longer shows its direction.
int64_t saturated(bool overflowed, int64_t result, bool towardsMaximum) noexcept {
    if (!overflowed) {
        return result;
    }
    return towardsMaximum ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// A base-10 integer with an optional leading sign, nothing else, within the signed 64-bit range.
std::optional<int64_t> readInteger(std::string_view text) noexcept {
    // std::from_chars takes a minus but no plus, so the plus is removed by hand; the check after
    // it refuses "+-5".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    int64_t value = 0;
    const auto* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping before the end means trailing characters, which make the text invalid. Empty text
    // fails as well.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Empty pieces are dropped, so "1::2" gives two pieces. The pieces are views into the text and
// last only as long as it does.
std::vector<std::string_view> nonEmptyPieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        // After the last piece this goes one past the size, which ends the loop.
        start = end + 1;
    }
    return pieces;
}

} // namespace

std::optional<TimeSpan> TimeSpan::fromMilliseconds(double milliseconds) noexcept {
    return fromScaled(milliseconds, 10000.0);
}

std::optional<TimeSpan> TimeSpan::fromSeconds(double seconds) noexcept {
    return fromScaled(seconds, 10000000.0);
}

std::optional<TimeSpan> TimeSpan::fromMinutes(double minutes) noexcept {
    return fromScaled(minutes, 600000000.0);
}

// Arithmetic saturates at the ends of the tick range: a wrapped duration would flip its sign.
TimeSpan operator+(TimeSpan a, TimeSpan b) noexcept {
    int64_t sum = 0;
    bool overflowed = __builtin_add_overflow(a.ticks, b.ticks, &sum);
    // A sum overflows only when both operands have the same sign, so the sign of one gives the
    // direction.
    return TimeSpan{saturated(overflowed, sum, b.ticks > 0)};
}

TimeSpan operator-(TimeSpan a, TimeSpan b) noexcept {
    int64_t difference = 0;
    bool overflowed = __builtin_sub_overflow(a.ticks, b.ticks, &difference);
    // Subtracting a negative span can only overflow upwards, a positive one only downwards.
    return TimeSpan{saturated(overflowed, difference, b.ticks < 0)};
}

TimeSpan operator-(TimeSpan a) noexcept {
    // The most negative count has no positive counterpart, so its negation stops at the maximum.
    if (a.ticks == std::numeric_limits<int64_t>::min()) {
        return TimeSpan{std::numeric_limits<int64_t>::max()};
    }
    return TimeSpan{-a.ticks};
}

// Days appear only from one full day on and the fraction only when it is not zero, then with seven
// digits: 15,000,000 ticks give "00:00:01.5000000" and 26 hours give "1.02:00:00".
std::string TimeSpan::dotNetText(TimeSpan span) {
    // The magnitude as unsigned so that the most negative span has one too.
    const uint64_t magnitude =
        span.ticks < 0 ? 0 - static_cast<uint64_t>(span.ticks) : static_cast<uint64_t>(span.ticks);
    const auto perDay = static_cast<uint64_t>(ticksPerDay);
    std::string text = span.ticks < 0 ? "-" : "";
    if (magnitude >= perDay) {
        text += std::to_string(magnitude / perDay);
        text += '.';
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02" PRIu64 ":%02" PRIu64 ":%02" PRIu64,
                  (magnitude / static_cast<uint64_t>(ticksPerHour)) % 24,
                  (magnitude / static_cast<uint64_t>(ticksPerMinute)) % 60,
                  (magnitude / static_cast<uint64_t>(ticksPerSecond)) % 60);
    text += buffer;
    const uint64_t fraction = magnitude % static_cast<uint64_t>(ticksPerSecond);
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07" PRIu64, fraction);
        text += buffer;
    }
    return text;
}

// Takes the sign and the days off the front and the fraction off the back, which must leave
// exactly three fields between colons.
std::optional<TimeSpan> TimeSpan::parseDotNet(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }

    int64_t days = 0;
    const size_t firstPoint = text.find('.');
    const size_t firstColon = text.find(':');
    // A point before the first colon ends the days; one after it starts the fraction. In
    // "1.02:03:04.5" the first point is the days' and the second the fraction's.
    if (firstPoint != std::string_view::npos && firstColon != std::string_view::npos &&
        firstPoint < firstColon) {
        auto value = readInteger(text.substr(0, firstPoint));
        if (!value) {
            return std::nullopt;
        }
        days = *value;
        text.remove_prefix(firstPoint + 1);
    }

    int64_t fractionTicks = 0;
    // The days and their point are gone by now, so a remaining point can only belong to the
    // fraction.
    const size_t lastPoint = text.rfind('.');
    if (lastPoint != std::string_view::npos) {
        const std::string_view fraction = text.substr(lastPoint + 1);
        if (fraction.empty() || fraction.size() > 7) {
            return std::nullopt;
        }
        auto value = readInteger(fraction);
        if (!value) {
            return std::nullopt;
        }
        // At most seven characters, so the value and its scaled form stay far inside the range.
        fractionTicks = *value;
        // Pads the fraction to seven digits, one per tick: ".5" is read as 5 and becomes
        // 5,000,000.
        for (size_t digits = fraction.size(); digits < 7; ++digits) {
            fractionTicks *= 10;
        }
        text = text.substr(0, lastPoint);
    }

    const auto pieces = nonEmptyPieces(text, ':');
    if (pieces.size() != 3) {
        return std::nullopt;
    }
    auto hours = readInteger(pieces[0]);
    auto minutes = readInteger(pieces[1]);
    auto seconds = readInteger(pieces[2]);
    if (!hours || !minutes || !seconds) {
        return std::nullopt;
    }

    // Every field may carry its own sign, so the sum is taken exactly in 128 bits and only the result must
    // fit; this also reads back the most negative span, whose magnitude alone does not fit.
    __extension__ using Wide = __int128;
    // Fields are not held to 24 or 60, so "00:90:00" reads as an hour and a half.
    Wide ticks =
        ((((Wide{days} * 24 + *hours) * 60 + *minutes) * 60 + *seconds) * ticksPerSecond) + fractionTicks;
    // The leading minus covers the whole span, days and fraction included.
    if (negative) {
        ticks = -ticks;
    }
    if (ticks < Wide{std::numeric_limits<int64_t>::min()} ||
        ticks > Wide{std::numeric_limits<int64_t>::max()}) {
        return std::nullopt;
    }
    return TimeSpan{static_cast<int64_t>(ticks)};
}

void to_json(nlohmann::json& json, const TimeSpan& span) {
    json = TimeSpan::dotNetText(span);
}

void from_json(const nlohmann::json& json, TimeSpan& span) {
    if (!json.is_string()) {
        throw DecodingError(DecodingError::Kind::typeMismatch,
                            std::string("Expected a .NET TimeSpan string, found ") + json.type_name());
    }
    // A reference avoids copying the string, and the type check above is what makes it valid.
    const auto& text = json.get_ref<const std::string&>();
    auto parsed = TimeSpan::parseDotNet(text);
    if (!parsed) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, "Not a .NET TimeSpan: " + text);
    }
    // Assigned only after a successful parse, so a failure leaves the target as it was.
    span = *parsed;
}

} // namespace keystrel
