/*
 * Converts between the service's ISO 8601 date texts and Date. Reading has two stages: the text is
 * first normalised to an explicit zone and, if it has a fraction, to three digits of it; then a
 * strict parser checks positions and ranges and shifts the result to UTC. Writing goes through one
 * shared formatter, with or without milliseconds. Unreadable text gives an empty optional.
 */
#include "api/formats/ServiceDates.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace keystrel {

using namespace std::chrono;

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Exactly `length` ASCII digits at `offset`.
std::optional<int> digitsAt(std::string_view text, size_t offset, size_t length) {
    // Checked before any character is indexed, so a caller may ask for positions past the end of a
    // short text and simply gets none.
    if (offset + length > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (size_t i = offset; i < offset + length; ++i) {
        if (!isDigit(text[i])) {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The fraction cut or padded to three digits: the service writes up to seven, other writers none.
std::string withMillisecondFraction(std::string_view text) {
    const size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return std::string(text);
    }
    size_t end = point + 1;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    // Cuts without rounding: ".1239" becomes ".123", ".5" becomes ".500" and a bare point becomes
    // ".000".
    std::string digits(text.substr(point + 1, std::min<size_t>(end - point - 1, 3)));
    digits.resize(3, '0');
    std::string normalized(text.substr(0, point + 1));
    normalized += digits;
    normalized += text.substr(end);
    return normalized;
}

// A numeric zone offset at the end: a sign, two digits, an optional colon, two digits.
bool endsInZoneOffset(std::string_view text) {
    // Six characters fit "+02:00" and five fit "+0200". A bare date does not pass for a zone: the
    // last six of "2024-08-01" are "-08-01", with "-" where the colon belongs.
    for (const size_t length : {6, 5}) {
        if (text.size() < length) {
            continue;
        }
        const std::string_view zone = text.substr(text.size() - length);
        const bool hasColon = length == 6;
        if ((zone[0] == '+' || zone[0] == '-') && digitsAt(zone, 1, 2) && (!hasColon || zone[3] == ':') &&
            digitsAt(zone, hasColon ? 4 : 3, 2)) {
            return true;
        }
    }
    return false;
}

// yyyy-MM-ddTHH:mm:ss[.SSS] followed by "Z" or a numeric offset, and nothing else.
std::optional<Date> parseInternetDateTime(std::string_view text) {
    auto year = digitsAt(text, 0, 4);
    auto month = digitsAt(text, 5, 2);
    auto day = digitsAt(text, 8, 2);
    auto hour = digitsAt(text, 11, 2);
    auto minute = digitsAt(text, 14, 2);
    auto second = digitsAt(text, 17, 2);
    // The digit tests must stay in front of the separator tests: once the seconds were read, the
    // text has at least 19 characters and the indexes up to 16 exist.
    if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' || text[7] != '-' ||
        text[10] != 'T' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    // ok() refuses days that the month lacks, such as 30 February. A leap second written as 60 is
    // refused too.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    size_t at = 19;
    int fraction = 0;
    if (at < text.size() && text[at] == '.') {
        auto digits = digitsAt(text, at + 1, 3);
        if (!digits) {
            return std::nullopt;
        }
        fraction = *digits;
        at += 4;
    }
    const std::string_view zone = text.substr(at);
    minutes offset{0};
    if (zone != "Z") {
        const bool hasColon = zone.size() == 6;
        auto zoneHours = digitsAt(zone, 1, 2);
        auto zoneMinutes = digitsAt(zone, hasColon ? 4 : 3, 2);
        // The size is tested before zone[0] is read, so an empty zone or one of another length
        // returns without indexing it.
        if ((zone.size() != 5 && !hasColon) || (zone[0] != '+' && zone[0] != '-') ||
            (hasColon && zone[3] != ':') || !zoneHours || !zoneMinutes || *zoneHours > 23 ||
            *zoneMinutes > 59) {
            return std::nullopt;
        }
        offset = hours{*zoneHours} + minutes{*zoneMinutes};
        if (zone[0] == '-') {
            offset = -offset;
        }
    }
    // Local time minus its offset is UTC: 10:15 at +02:00 becomes 08:15, and at -02:00 it becomes
    // 12:15.
    return Date{sys_days{date} + hours{*hour} + minutes{*minute} + seconds{*second} +
                milliseconds{fraction}} -
           offset;
}

std::string isoText(Date date, bool withMilliseconds) {
    // floor rounds down before 1970 as well, so the remainder is a time of day counted from
    // midnight and not a negative one.
    const auto day = floor<days>(date);
    const year_month_day ymd{day};
    const hh_mm_ss time{date - day};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    std::string text = buffer;
    if (withMilliseconds) {
        std::snprintf(buffer, sizeof buffer, ".%03d", static_cast<int>(time.subseconds().count()));
        text += buffer;
    }
    text += 'Z';
    return text;
}

} // namespace

std::optional<Date> parseServiceDate(std::string_view text) {
    std::string normalized = withMillisecondFraction(text);
    // The strict parser demands a zone, so a text without one would fail if "Z" were not added
    // here.
    if (!normalized.ends_with('Z') && !endsInZoneOffset(normalized)) {
        normalized += 'Z';
    }
    return parseInternetDateTime(normalized);
}

std::string serviceDateText(Date date) {
    return isoText(date, false);
}

std::string serviceDateTextWithMilliseconds(Date date) {
    return isoText(date, true);
}

} // namespace keystrel
