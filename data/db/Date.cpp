/*
 * Converts between moments in UTC and their fixed-width stored text of 23 characters. Parsing is
 * strict: it checks length and separators, then digits, then ranges, and gives nothing at the
 * first mismatch, so text that dateText would not write is refused.
 */
#include "data/db/Date.h"

#include <charconv>
#include <cstdio>

namespace keystrel {

using namespace std::chrono;

Date systemNow() {
    return floor<milliseconds>(system_clock::now());
}

std::string dateText(Date date) {
    // Rounding down rather than toward zero keeps the time of day positive before 1970: one
    // millisecond before the epoch becomes "1969-12-31 23:59:59.999".
    const auto day = floor<days>(date);
    const year_month_day ymd{day};
    const hh_mm_ss time{date - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d.%03d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return buffer;
}

namespace {

// Reads exactly `length` digits; the caller must have checked that the range lies within the text.
// The digit test comes first because from_chars alone would accept a minus sign, as in "-5".
bool readNumber(std::string_view text, size_t offset, size_t length, int& value) {
    const char* begin = text.data() + offset;
    const char* end = begin + length;
    for (const char* c = begin; c != end; ++c) {
        if (*c < '0' || *c > '9') {
            return false;
        }
    }
    return std::from_chars(begin, end, value).ptr == end;
}

} // namespace

std::optional<Date> parseDateText(std::string_view text) {
    // The length is compared first, so the indexed characters exist when they are looked at.
    if (text.size() != 23 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.') {
        return std::nullopt;
    }
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    if (!readNumber(text, 0, 4, y) || !readNumber(text, 5, 2, mo) || !readNumber(text, 8, 2, d) ||
        !readNumber(text, 11, 2, h) || !readNumber(text, 14, 2, mi) || !readNumber(text, 17, 2, s) ||
        !readNumber(text, 20, 3, ms)) {
        return std::nullopt;
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() knows month lengths and leap years, so 2023-02-29 is refused, as are hour 24 and a leap
    // second 60. Milliseconds need no test, since three digits cannot exceed 999.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    return Date{sys_days{ymd} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms}};
}

} // namespace keystrel
