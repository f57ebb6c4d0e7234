/*
 * Writes the race history as CSV text, one row per entry in the order given. Titles pass through
 * escaping and numbers through two formatters that fall back to "0", so a missing figure never
 * leaves a column empty. Times and the file name's date use the caller's time zone.
 */
#include "app/progress/model/RaceHistoryCsv.h"

#include "app/progress/model/UserCalendar.h"
#include "core/CheckedCast.h"
#include "core/TimeSpan.h"

#include <array>
#include <charconv>
#include <cmath>

namespace keystrel {

namespace {

// The columns must stay in the order in which raceHistoryCSV appends its fields.
constexpr std::string_view header =
    "Title,Type,WPM,CPM,TopWPM,MinWPM,Accuracy,TotalTimeSeconds,Mistakes,PracticedAt\r\n";

// Ties go to the even neighbour (the file's rounding, unlike the screen's).
std::string wholeNumber(const std::optional<float>& value) {
    if (!value) {
        return "0";
    }
    // In the default rounding mode 72.5 becomes 72 and 73.5 becomes 74. A value that the checked
    // conversion refuses is written as 0.
    const auto whole = checkedInt64(std::nearbyint(static_cast<double>(*value)));
    return whole ? std::to_string(*whole) : "0";
}

// At most `digits` fraction digits of the value's exact binary value, ties to even, trailing zeros and a
// bare point dropped; independent of any locale.
std::string fractionNumber(double value, int digits) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // Large enough for the biggest double in fixed notation, which has 309 digits before the
    // point.
    std::array<char, 512> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, digits);
    if (error != std::errc()) {
        return "0";
    }
    std::string text(buffer.data(), end);
    if (text.find('.') != std::string::npos) {
        // "97.50" becomes "97.5" and "98.00" becomes "98". The check for a point keeps the zeros
        // of a whole "100".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    // A tiny negative such as -0.001 at two digits is trimmed from "-0.00" to "-0".
    return text == "-0" ? "0" : text;
}

} // namespace

std::string csvEscaped(std::string_view title) {
    std::string field;
    // These are ASCII, and an ASCII byte of UTF-8 is always a whole scalar.
    if (!title.empty() && std::string_view("=+-@\t\r").find(title.front()) != std::string_view::npos) {
        // Spreadsheets can read such a first character as the start of a formula; "=1+2" is
        // written as "'=1+2".
        field += '\'';
    }
    field += title;
    if (field.find_first_of(",\"\n\r") == std::string::npos) {
        return field;
    }
    // Quotes inside a quoted field are doubled, so a "b" becomes "a ""b""".
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

std::string raceHistoryCSV(const std::vector<RaceHistoryEntry>& entries, const std::string& timeZoneID) {
    const PosixDateFormatter dates("yyyy-MM-dd HH:mm", timeZoneID);
    std::string text(header);
    for (const RaceHistoryEntry& entry : entries) {
        text += csvEscaped(entry.textTitle);
        text += entry.isOffline ? ",Practice," : ",Ranked,";
        for (const auto& speed : {entry.wpm, entry.cpm, entry.maxWpm, entry.minWpm}) {
            text += wholeNumber(speed);
            text += ',';
        }
        text += entry.accuracy ? fractionNumber(*entry.accuracy, 2) : "0";
        text += ',';
        // Ticks become seconds with up to three decimals: 612,345,678 ticks give 61.235.
        text += entry.totalTimeTicks ? fractionNumber(static_cast<double>(*entry.totalTimeTicks) /
                                                          static_cast<double>(TimeSpan::ticksPerSecond),
                                                      3)
                                     : "0";
        text += ',';
        text += std::to_string(entry.mistakeCount());
        text += ',';
        text += dates.text(entry.finishedAt);
        text += "\r\n";
    }
    return text;
}

std::string raceHistoryFileName(Date now, const std::string& timeZoneID, const std::string& languageCode) {
    // The name carries no file extension.
    return "races-history-" + PosixDateFormatter("yyyy-MM-dd", timeZoneID).text(now) + "-" + languageCode;
}

} // namespace keystrel
