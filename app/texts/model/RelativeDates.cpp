/*
 * Writes a date either relative to now or in full, using ICU objects built once in the constructor
 * for a locale and time zone. relative() falls back to full() when ICU fails, and full() falls
 * back to dateText(), so a failure still gives a text.
 */
#include "app/texts/model/RelativeDates.h"

#include "core/IcuLocale.h"

#include <array>
#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/reldatefmt.h>
#include <unicode/timezone.h>
#include <utility>

namespace keystrel {

namespace {

// ICU counts milliseconds since the epoch, as the database does.
UDate icuDate(Date date) {
    return static_cast<UDate>(date.time_since_epoch().count());
}

// Largest first; a week counts seven days.
constexpr std::array<std::pair<UCalendarDateFields, URelativeDateTimeUnit>, 7> units{{
    {UCAL_YEAR, UDAT_REL_UNIT_YEAR},
    {UCAL_MONTH, UDAT_REL_UNIT_MONTH},
    {UCAL_WEEK_OF_YEAR, UDAT_REL_UNIT_WEEK},
    {UCAL_DATE, UDAT_REL_UNIT_DAY},
    {UCAL_HOUR_OF_DAY, UDAT_REL_UNIT_HOUR},
    {UCAL_MINUTE, UDAT_REL_UNIT_MINUTE},
    {UCAL_SECOND, UDAT_REL_UNIT_SECOND},
}};

} // namespace

// A null member means that ICU could not build it, so the methods test each one before use.
struct RelativeDates::Formats {
    std::unique_ptr<icu::RelativeDateTimeFormatter> relative;
    std::unique_ptr<icu::DateFormat> full;
    std::unique_ptr<icu::Calendar> calendar;
};

RelativeDates::RelativeDates(std::string_view locale, std::string_view timeZone)
    : formats_(std::make_unique<Formats>()) {
    const icu::Locale where = icuLocale(locale);
    // An empty name means the system's zone. ICU answers an unknown name with a zone that behaves
    // as GMT, not with null.
    icu::TimeZone* zone =
        timeZone.empty() ? icu::TimeZone::createDefault()
                         : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
                               icu::StringPiece(timeZone.data(), static_cast<int32_t>(timeZone.size()))));
    UErrorCode status = U_ZERO_ERROR;
    formats_->relative = std::make_unique<icu::RelativeDateTimeFormatter>(
        where, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status)) {
        formats_->relative.reset();
    }
    formats_->full.reset(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kLong, icu::DateFormat::kShort, where));
    if (formats_->full) {
        formats_->full->setTimeZone(*zone);
    }
    // ICU calls do nothing when handed a failed status, so an earlier failure must not carry over.
    status = U_ZERO_ERROR;
    // The calendar takes ownership of the zone, so the date format has to copy it before this
    // call.
    formats_->calendar.reset(icu::Calendar::createInstance(zone, where, status));
    if (U_FAILURE(status)) {
        formats_->calendar.reset();
    }
}

RelativeDates::~RelativeDates() = default;

std::string RelativeDates::relative(Date date, Date now) const {
    if (!formats_->relative || !formats_->calendar) {
        return full(date);
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Calendar& calendar = *formats_->calendar;
    // The calendar is shared between calls and moved by each of them, although the method is
    // const. It has to be set to `now` first, and calls on one object must not overlap.
    calendar.setTime(icuDate(now), status);
    double offset = 0;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    // Each difference moves the calendar on by that many units, so the next one measures what is left.
    for (const auto& [field, relativeUnit] : units) {
        const int32_t difference = calendar.fieldDifference(icuDate(date), field, status);
        if (U_FAILURE(status)) {
            return full(date);
        }
        // The largest unit that differs wins and the rest is dropped: a date ten days back stops
        // at -1 week. When nothing differs, the offset stays at 0 seconds.
        if (difference != 0) {
            offset = difference;
            unit = relativeUnit;
            break;
        }
    }
    icu::UnicodeString text;
    formats_->relative->format(offset, unit, text, status);
    std::string written;
    return U_SUCCESS(status) ? text.toUTF8String(written) : full(date);
}

std::string RelativeDates::full(Date date) const {
    if (!formats_->full) {
        return dateText(date);
    }
    icu::UnicodeString text;
    formats_->full->format(icuDate(date), text);
    std::string written;
    return text.toUTF8String(written);
}

} // namespace keystrel
