/*
 * Picks the largest whole unit in the time since a date and lets ICU word it for the locale, as
 * UTF-8.
 */
#include "RelativeDateText.h"

#include "core/IcuLocale.h"

#include <array>
#include <chrono>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>
#include <utility>

namespace keystrel {

std::string relativeDateText(Date date, Date now, std::string_view locale) {
    using namespace std::chrono;
    // The qualified std::chrono::seconds is needed because the variable being declared already
    // hides the plain name.
    const auto seconds = std::max<int64_t>(0, duration_cast<std::chrono::seconds>(now - date).count());
    constexpr int64_t day = 86'400;
    // The largest unit of which at least one whole has passed.
    constexpr std::array units{
        std::pair{365 * day, UDAT_REL_UNIT_YEAR},     std::pair{30 * day, UDAT_REL_UNIT_MONTH},
        std::pair{7 * day, UDAT_REL_UNIT_WEEK},       std::pair{day, UDAT_REL_UNIT_DAY},
        std::pair{int64_t{3600}, UDAT_REL_UNIT_HOUR}, std::pair{int64_t{60}, UDAT_REL_UNIT_MINUTE}};
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    int64_t count = seconds;
    for (const auto& [length, candidate] : units) {
        // Tried from largest to smallest, so the first fit wins: 13 days give 1 week, 90 seconds
        // give 1 minute; below 60 the count stays in seconds.
        if (seconds >= length) {
            unit = candidate;
            count = seconds / length;
            break;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icuLocale(locale), nullptr, UDAT_STYLE_LONG,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    icu::UnicodeString text;
    // A negative offset means the past. ICU leaves a failed status as it is, so the one test below
    // also covers the constructor.
    formatter.format(-static_cast<double>(count), unit, text, status);
    if (U_FAILURE(status)) {
        return {};
    }
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace keystrel
