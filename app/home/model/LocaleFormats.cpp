/*
 * Formats dates and reads calendar fields through ICU for a given locale and time zone. DateTexts
 * turns a skeleton into a pattern with a generator cached per thread and keeps the finished
 * formatter, while localHour and localDaysBetween read their fields from a calendar made by
 * calendarAt. A failed ICU setup is not reported to the caller but replaced by a plainer result:
 * dateText for a date, UTC for hours and days, English names for weekdays.
 */
#include "app/home/model/LocaleFormats.h"

#include <chrono>
#include <map>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace keystrel {

namespace {

std::string utf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

icu::Locale icuLocale(const std::string& locale) {
    return icu::Locale::createCanonical(locale.c_str());
}

UDate icuDate(Date date) {
    // UDate is a double that counts milliseconds since the Unix epoch, so this relies on Date
    // ticking in milliseconds too.
    return static_cast<UDate>(date.time_since_epoch().count());
}

// The calendar fields of a moment in a zone, on the Gregorian calendar whatever the locale's own calendar.
std::unique_ptr<icu::GregorianCalendar> calendarAt(Date moment, const std::string& timeZone) {
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the zone. An unknown zone id makes createTimeZone return a
    // zone that behaves like GMT, not null, so it does not lead to the nullptr result.
    auto calendar = std::make_unique<icu::GregorianCalendar>(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone)), status);
    // ICU calls do nothing once status holds a failure, so the single check below covers the
    // constructor and this call.
    calendar->setTime(icuDate(moment), status);
    return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

std::chrono::sys_days localDay(Date moment, const std::string& timeZone) {
    const auto calendar = calendarAt(moment, timeZone);
    if (!calendar) {
        // floor rounds towards the past, so a moment before 1970 still falls on its own UTC day; a
        // truncating cast would put it one day late.
        return std::chrono::floor<std::chrono::days>(moment);
    }
    UErrorCode status = U_ZERO_ERROR;
    // The extended year runs on through zero and below, as std::chrono::year does, whereas the
    // plain year field starts again with each era.
    const int year = calendar->get(UCAL_EXTENDED_YEAR, status);
    // ICU counts months from 0: March arrives as 2 and becomes 3.
    const int month = calendar->get(UCAL_MONTH, status) + 1;
    const int day = calendar->get(UCAL_DATE, status);
    return std::chrono::year{year} / static_cast<unsigned>(month) / static_cast<unsigned>(day);
}

// Building a locale's pattern generator takes milliseconds, so each thread keeps one per locale; a generator
// may not be shared between threads.
icu::DateTimePatternGenerator* patternGenerator(const std::string& locale) {
    thread_local std::map<std::string, std::unique_ptr<icu::DateTimePatternGenerator>, std::less<>>
        generators;
    if (const auto found = generators.find(locale); found != generators.end()) {
        return found->second.get();
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icuLocale(locale), status));
    if (U_FAILURE(status)) {
        // The failure is not cached, so the next call for this locale tries again.
        return nullptr;
    }
    // The map keeps ownership. Entries are never erased, so the pointer stays valid until the
    // thread ends.
    return generators.emplace(locale, std::move(generator)).first->second.get();
}

} // namespace

struct DateTexts::Format {
    std::unique_ptr<icu::SimpleDateFormat> format;
};

DateTexts::DateTexts(const std::string& locale, const std::string& timeZone, std::string_view skeleton)
    : format_(std::make_unique<Format>()) {
    icu::DateTimePatternGenerator* patterns = patternGenerator(locale);
    if (patterns == nullptr) {
        // Leaves the inner formatter null, which format() takes as the sign to fall back to
        // dateText.
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString pattern =
        patterns->getBestPattern(icu::UnicodeString::fromUTF8(icu::StringPiece(
                                     skeleton.data(), static_cast<int32_t>(skeleton.size()))),
                                 status);
    // A failure of getBestPattern is still in status here, so the check below catches it as well.
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, icuLocale(locale), status);
    if (U_FAILURE(status)) {
        return;
    }
    // The formatter takes ownership of the zone. Without this call it would write dates in ICU's
    // default zone.
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone)));
    format_->format = std::move(format);
}

// Defined here, where Format is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
DateTexts::~DateTexts() = default;

std::string DateTexts::format(Date date) const {
    if (!format_->format) {
        return dateText(date);
    }
    icu::UnicodeString text;
    format_->format->format(icuDate(date), text);
    return utf8(text);
}

std::array<std::string, 7> shortWeekdaySymbols(const std::string& locale) {
    // The English names are the fallback, both for a failed lookup and for a weekday that ICU's
    // list does not reach.
    std::array<std::string, 7> symbols{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols names(icuLocale(locale), status);
    if (U_FAILURE(status)) {
        return symbols;
    }
    int32_t count = 0;
    const icu::UnicodeString* weekdays =
        names.getWeekdays(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::ABBREVIATED);
    // ICU counts the weekdays from 1 (UCAL_SUNDAY); entry 0 is empty.
    for (int32_t day = UCAL_SUNDAY; day <= UCAL_SATURDAY && day < count; ++day) {
        symbols[static_cast<std::size_t>(day - UCAL_SUNDAY)] = utf8(weekdays[day]);
    }
    return symbols;
}

int localHour(Date moment, const std::string& timeZone) {
    const auto calendar = calendarAt(moment, timeZone);
    if (!calendar) {
        return static_cast<int>(
            std::chrono::hh_mm_ss(moment - std::chrono::floor<std::chrono::days>(moment)).hours().count());
    }
    UErrorCode status = U_ZERO_ERROR;
    return calendar->get(UCAL_HOUR_OF_DAY, status);
}

int64_t localDaysBetween(Date from, Date to, const std::string& timeZone) {
    // Calendar days are subtracted, not elapsed time: 23:50 to 00:10 the next night gives 1, and a
    // 23-hour day at a clock change still counts as a whole one.
    return (localDay(to, timeZone) - localDay(from, timeZone)).count();
}

} // namespace keystrel
