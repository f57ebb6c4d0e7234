/*
 * Turns durations in ticks, 32-bit floats and dates into the text forms that the service
 * exchanges, and reads duration text back into ticks. The date and sector forms are assembled
 * field by field from paddedInteger, which supplies the leading zeros. parseTimeSpan takes the
 * fraction off the end and the days off the front before it reads the three clock fields, and
 * leans on the local helpers for trimming and whole numbers. No state is kept between calls, and
 * malformed duration text comes back as an empty optional.
 */
#include "api/formats/DotNetFormat.h"

#include "core/TimeSpan.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

namespace keystrel {

namespace {

// An optional "+" or "-" and one or more ASCII digits, nothing else, within 64 bits.
std::optional<int64_t> readInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    uint64_t magnitude = 0;
    const auto* end = text.data() + text.size();
    // from_chars takes no sign for an unsigned type, so a second one, as in "+-5", fails here.
    // Digits beyond 64 bits give an error, and a stop before the end means a foreign character, as
    // in "12a".
    auto [stop, error] = std::from_chars(text.data(), end, magnitude);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    constexpr auto largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // The negative side reaches one further: 9223372036854775808 is accepted after "-" and refused
    // without it.
    if (magnitude > largest + (negative ? 1 : 0)) {
        return std::nullopt;
    }
    // Negating in unsigned arithmetic lets the lowest value through, whose positive counterpart
    // does not fit int64_t.
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

bool isHorizontalSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmedOfSpaces(std::string_view text) {
    while (!text.empty() && isHorizontalSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isHorizontalSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string DotNetFormat::paddedInteger(int64_t value, int width) {
    // The cast comes before the negation because -value would overflow for the lowest int64_t.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // A 64-bit magnitude needs at most 20 digits, so to_chars has room for every value.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, magnitude);
    const auto count = static_cast<int>(written.ptr - digits);
    std::string text = value < 0 ? "-" : "";
    if (width > count) {
        text.append(static_cast<size_t>(width - count), '0');
    }
    text.append(digits, written.ptr);
    return text;
}

std::string DotNetFormat::timeSpanText(int64_t ticks) {
    return TimeSpan::dotNetText(TimeSpan{ticks});
}

std::optional<int64_t> DotNetFormat::parseTimeSpan(std::string_view text) {
    text = trimmedOfSpaces(text);
    // The sign is taken off here and applied to the whole sum at the end, so "-1.02:00:00" is
    // minus 26 hours, not minus one day plus two hours.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }

    int64_t fraction = 0;
    const size_t lastPoint = text.rfind('.');
    const size_t lastColon = text.rfind(':');
    // A point after the last colon starts the fraction, and one before it ends the days:
    // "1.02:03:04.5" has both, "1.02:03:04" only days.
    if (lastPoint != std::string_view::npos && lastColon != std::string_view::npos && lastPoint > lastColon) {
        const std::string_view digits = text.substr(lastPoint + 1);
        if (digits.empty() || digits.size() > 7) {
            return std::nullopt;
        }
        auto value = readInteger(digits);
        if (!value) {
            return std::nullopt;
        }
        fraction = *value;
        // Scales to seven places, which is one tick: "5" becomes 5000000 and "0000005" stays 5.
        for (size_t place = digits.size(); place < 7; ++place) {
            fraction *= 10;
        }
        text = text.substr(0, lastPoint);
    }

    int64_t days = 0;
    if (const size_t firstPoint = text.find('.'); firstPoint != std::string_view::npos) {
        auto value = readInteger(text.substr(0, firstPoint));
        if (!value) {
            return std::nullopt;
        }
        days = *value;
        text.remove_prefix(firstPoint + 1);
    }

    int64_t fields[3] = {};
    for (int index = 0; index < 3; ++index) {
        const size_t colon = text.find(':');
        const bool last = index == 2;
        // The first two fields need a colon after them and the third must have none, so "10:15"
        // and "1:2:3:4" both fail.
        if (last != (colon == std::string_view::npos)) {
            return std::nullopt;
        }
        auto value = readInteger(text.substr(0, colon));
        if (!value) {
            return std::nullopt;
        }
        fields[index] = *value;
        text.remove_prefix(last ? text.size() : colon + 1);
    }
    const auto [hours, minutes, seconds] = fields;
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
        return std::nullopt;
    }

    // Days and fraction carry their own signs, so the sum is taken exactly and only the result must fit.
    __extension__ using Wide = __int128;
    Wide total = Wide{days} * TimeSpan::ticksPerDay + Wide{hours} * TimeSpan::ticksPerHour +
                 Wide{minutes} * TimeSpan::ticksPerMinute + Wide{seconds} * TimeSpan::ticksPerSecond +
                 fraction;
    if (negative) {
        total = -total;
    }
    if (total < Wide{std::numeric_limits<int64_t>::min()} ||
        total > Wide{std::numeric_limits<int64_t>::max()}) {
        return std::nullopt;
    }
    return static_cast<int64_t>(total);
}

std::string DotNetFormat::numberText(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "∞" : "-∞";
    }
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, written.ptr);
    // The shortest form never ends in ".0"; only its exponent needs the .NET spelling: "E", a sign and at
    // least two digits, which std::to_chars already gives.
    if (const size_t e = text.find('e'); e != std::string::npos) {
        text[e] = 'E';
    }
    return text;
}

std::string DotNetFormat::dateText(Date date) {
    using namespace std::chrono;
    // Flooring, unlike truncation, keeps the time of day from going negative before 1970: one
    // second before the epoch gives 1969-12-31 and 23:59:59.
    const auto day = floor<days>(date);
    const year_month_day ymd{day};
    const hh_mm_ss time{floor<seconds>(date) - day};
    std::string text = paddedInteger(static_cast<int>(ymd.year()), 4);
    text += '-';
    text += paddedInteger(static_cast<unsigned>(ymd.month()), 2);
    text += '-';
    text += paddedInteger(static_cast<unsigned>(ymd.day()), 2);
    text += ' ';
    text += paddedInteger(time.hours().count(), 2);
    text += ':';
    text += paddedInteger(time.minutes().count(), 2);
    text += ':';
    text += paddedInteger(time.seconds().count(), 2);
    return text;
}

std::string DotNetFormat::sectorText(int64_t ticks) {
    // Truncating division and remainder, as the service computes them, also for negative ticks.
    const int64_t hours = (ticks / TimeSpan::ticksPerHour) % 24;
    const int64_t minutes = (ticks / TimeSpan::ticksPerMinute) % 60;
    const int64_t seconds = (ticks / TimeSpan::ticksPerSecond) % 60;
    // The remainders drop the larger units: 3725 seconds give 1, 2 and 5, hence "S01:02.005".
    // Hours start again at 0 after 23.
    std::string text(1, 'S');
    text += paddedInteger(hours, 2);
    text += ':';
    text += paddedInteger(minutes, 2);
    text += '.';
    text += paddedInteger(seconds, 3);
    return text;
}

} // namespace keystrel
