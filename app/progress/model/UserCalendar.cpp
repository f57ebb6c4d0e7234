/*
 * Does date arithmetic and writes date and number texts through ICU, for one locale and one time
 * zone. Each UserCalendar owns an engine with a single ICU calendar, which a method first sets to
 * a moment and then reads or changes. Even const methods therefore alter shared state and fill
 * caches, so one instance must not be used by two threads at once. When ICU reports an error, the
 * methods that check for it return a plain fallback instead of throwing. PosixDateFormatter is the
 * separate path for fixed patterns that must not follow the user's locale.
 */
#include "app/progress/model/UserCalendar.h"

#include "core/CheckedCast.h"
#include "core/IcuLocale.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/numberformatter.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace keystrel {

namespace {

// ICU's UDate is a double holding milliseconds since 1970, so the count goes over without scaling.
UDate toUDate(Date moment) {
    return static_cast<UDate>(moment.time_since_epoch().count());
}

std::optional<Date> fromUDate(UDate value) {
    const auto milliseconds = checkedInt64(value);
    if (!milliseconds) {
        return std::nullopt;
    }
    return Date{std::chrono::milliseconds{*milliseconds}};
}

// The caller owns the returned zone. ICU answers an unknown ID with a zone that behaves as GMT,
// not with null.
icu::TimeZone* createZone(const std::string& timeZoneID) {
    return icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZoneID));
}

std::string utf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

// Asks for a Gregorian calendar explicitly, since a locale such as Thai would otherwise bring its
// own calendar and year count.
std::unique_ptr<icu::Calendar> gregorianCalendar(const std::string& timeZoneID, const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(createZone(timeZoneID), locale, status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        // The calendar adopts the zone it is given, while getGMT returns one that ICU keeps, so a
        // clone is passed. The status has to be reset first, because ICU calls do nothing when
        // handed a failed one.
        calendar = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(), status);
    }
    return calendar;
}

// Building a locale's pattern generator takes milliseconds, so each thread keeps one per locale; a generator
// may not be shared between threads.
icu::DateTimePatternGenerator* patternGenerator(const icu::Locale& locale) {
    // The map owns the generators, and its nodes stay put as it grows, so a returned pointer
    // remains valid until the thread ends. A failed creation is not stored and is tried again on
    // the next call.
    thread_local std::map<std::string, std::unique_ptr<icu::DateTimePatternGenerator>, std::less<>>
        generators;
    if (const auto found = generators.find(locale.getName()); found != generators.end()) {
        return found->second.get();
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        return nullptr;
    }
    return generators.emplace(locale.getName(), std::move(generator)).first->second.get();
}

} // namespace

// Members are built in the order they are declared, and that order matters: monthDay comes from
// formatter(), which needs the locale and the calendar to exist already.
struct UserCalendar::Engine {
    icu::Locale locale;
    std::string timeZoneID;
    std::unique_ptr<icu::Calendar> calendar;
    std::unique_ptr<icu::DateFormat> monthDay;
    // Made on first use: most calendars never write a weekday or a relative date.
    std::map<std::string, std::unique_ptr<icu::DateFormat>, std::less<>> skeletons;
    std::unique_ptr<icu::RelativeDateTimeFormatter> relative;

    Engine(const std::string& localeID, const std::string& zoneID)
        : locale(icuLocale(localeID)), timeZoneID(zoneID), calendar(gregorianCalendar(zoneID, locale)),
          monthDay(formatter(u"MMMd", u"MMM d")) {}

    // A formatter of the locale's best pattern for the skeleton, in the calendar's time zone.
    [[nodiscard]] std::unique_ptr<icu::DateFormat> formatter(const icu::UnicodeString& skeleton,
                                                             const icu::UnicodeString& fallback) const {
        // The fallback pattern stays in place when there is no generator or it finds no pattern.
        icu::UnicodeString pattern = fallback;
        UErrorCode status = U_ZERO_ERROR;
        if (icu::DateTimePatternGenerator* patterns = patternGenerator(locale)) {
            const icu::UnicodeString best = patterns->getBestPattern(skeleton, status);
            if (U_SUCCESS(status)) {
                pattern = best;
            }
        }
        // Clears a failure left by the pattern lookup, which would otherwise make the constructor
        // below give up too.
        status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
        // A copy of the engine's own calendar: making a new one reads the locale's week data again.
        format->adoptCalendar(calendar->clone());
        return format;
    }

    // The calendar set to the moment, or nothing when ICU refuses it.
    icu::Calendar* at(Date moment) const {
        UErrorCode status = U_ZERO_ERROR;
        // Moves the one calendar the engine has, so a second call overwrites the moment set by the
        // first, and callers must finish reading before they ask again.
        calendar->setTime(toUDate(moment), status);
        return U_SUCCESS(status) ? calendar.get() : nullptr;
    }

    Date timeOr(Date fallback) const {
        UErrorCode status = U_ZERO_ERROR;
        // ICU works out the time from changed fields at this point, so fields set before the call
        // take effect here.
        const UDate time = calendar->getTime(status);
        return U_SUCCESS(status) ? fromUDate(time).value_or(fallback) : fallback;
    }
};

UserCalendar UserCalendar::current() {
    // Reads the host's setting anew instead of using ICU's cached default zone, and the caller has
    // to delete the result.
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString zoneID;
    zone->getID(zoneID);
    return UserCalendar(icu::Locale::getDefault().getName(), utf8(zoneID));
}

UserCalendar::UserCalendar(const std::string& localeID, const std::string& timeZoneID)
    : localeID_(localeID), timeZoneID_(timeZoneID), engine_(std::make_unique<Engine>(localeID, timeZoneID)) {}

// Builds a fresh engine from the two IDs, so copies never share the movable calendar; texts cached
// by the other one are made again on demand.
UserCalendar::UserCalendar(const UserCalendar& other) : UserCalendar(other.localeID_, other.timeZoneID_) {}

UserCalendar& UserCalendar::operator=(const UserCalendar& other) {
    // The copy is completed before anything is replaced, so an exception while building it leaves
    // this calendar as it was.
    if (this != &other) {
        *this = UserCalendar(other);
    }
    return *this;
}

// A moved-from calendar has no engine and may only be assigned to or destroyed.
UserCalendar::UserCalendar(UserCalendar&&) noexcept = default;
UserCalendar& UserCalendar::operator=(UserCalendar&&) noexcept = default;
// Defaulted here because destroying the engine needs its complete type, which is defined above in
// this source.
UserCalendar::~UserCalendar() = default;

Date UserCalendar::startOfDay(Date moment) const {
    icu::Calendar* calendar = engine_->at(moment);
    if (calendar == nullptr) {
        return moment;
    }
    // Clears every field below the day; a field left out would carry the moment's own value into
    // the result and break isSameDay, which compares two such starts for equality.
    calendar->set(UCAL_HOUR_OF_DAY, 0);
    calendar->set(UCAL_MINUTE, 0);
    calendar->set(UCAL_SECOND, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    return engine_->timeOr(moment);
}

Date UserCalendar::addDays(Date moment, int days) const {
    icu::Calendar* calendar = engine_->at(moment);
    if (calendar == nullptr) {
        return moment;
    }
    UErrorCode status = U_ZERO_ERROR;
    // Adds calendar days, not multiples of 24 hours: 09:00 on the day before the clocks go forward
    // becomes 09:00 the next day, 23 hours later.
    calendar->add(UCAL_DATE, days, status);
    return U_SUCCESS(status) ? engine_->timeOr(moment) : moment;
}

// Gives 0 to 23 in local time, and 0 when ICU fails, which a caller cannot tell from midnight.
int UserCalendar::hour(Date moment) const {
    icu::Calendar* calendar = engine_->at(moment);
    if (calendar == nullptr) {
        return 0;
    }
    UErrorCode status = U_ZERO_ERROR;
    const int32_t hour = calendar->get(UCAL_HOUR_OF_DAY, status);
    return U_SUCCESS(status) ? hour : 0;
}

bool UserCalendar::isSameDay(Date first, Date second) const {
    return startOfDay(first) == startOfDay(second);
}

int64_t UserCalendar::daysBetween(Date from, Date to) const {
    // Turns a moment into its local date and then treats that date as a plain day number, so days
    // of 23 or 25 hours count as one. From 23:00 on the 1st to 01:00 on the 2nd is therefore 1
    // day, and the reverse is -1. If the calendar cannot be set, the UTC day is used.
    const auto localDay = [this](Date moment) {
        icu::Calendar* calendar = engine_->at(moment);
        if (calendar == nullptr) {
            return std::chrono::floor<std::chrono::days>(moment);
        }
        UErrorCode status = U_ZERO_ERROR;
        // The extended year carries no era, so it keeps counting below year 1, as
        // std::chrono::year does.
        const int year = calendar->get(UCAL_EXTENDED_YEAR, status);
        // ICU numbers months from 0, std::chrono from 1.
        const int month = calendar->get(UCAL_MONTH, status) + 1;
        const int day = calendar->get(UCAL_DATE, status);
        return std::chrono::sys_days{std::chrono::year{year} / static_cast<unsigned>(month) /
                                     static_cast<unsigned>(day)};
    };
    return (localDay(to) - localDay(from)).count();
}

std::array<std::string, 7> UserCalendar::shortWeekdaySymbols() const {
    // The English names are the fallback. Index 0 is Sunday in every locale, whichever day its
    // week starts on.
    std::array<std::string, 7> symbols{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols names(engine_->locale, status);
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

std::string UserCalendar::monthDayText(Date moment) const {
    icu::UnicodeString text;
    engine_->monthDay->format(toUDate(moment), text);
    return utf8(text);
}

std::string UserCalendar::dateText(Date moment, const std::string& skeleton) const {
    auto found = engine_->skeletons.find(skeleton);
    if (found == engine_->skeletons.end()) {
        const icu::UnicodeString pattern = icu::UnicodeString::fromUTF8(skeleton);
        // The skeleton also serves as the literal pattern should ICU find no better one. Each
        // formatter is kept, so repeated calls with the same skeleton skip the pattern search.
        found = engine_->skeletons.emplace(skeleton, engine_->formatter(pattern, pattern)).first;
    }
    icu::UnicodeString text;
    found->second->format(toUDate(moment), text);
    return utf8(text);
}

std::string UserCalendar::relativeText(Date moment, Date now) const {
    if (!engine_->relative) {
        UErrorCode status = U_ZERO_ERROR;
        engine_->relative = std::make_unique<icu::RelativeDateTimeFormatter>(
            engine_->locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
        if (U_FAILURE(status)) {
            // Discards the unusable formatter so that the next call tries again instead of finding
            // it and skipping this check.
            engine_->relative.reset();
            return monthDayText(moment);
        }
    }
    icu::Calendar* calendar = engine_->at(now);
    if (calendar == nullptr) {
        return monthDayText(moment);
    }
    // The calendar components from now to the moment, largest first; each difference moves the calendar on.
    struct Component {
        UCalendarDateFields field;
        URelativeDateTimeUnit unit;
    };
    constexpr std::array<Component, 6> components{{{UCAL_YEAR, UDAT_REL_UNIT_YEAR},
                                                   {UCAL_MONTH, UDAT_REL_UNIT_MONTH},
                                                   {UCAL_DATE, UDAT_REL_UNIT_DAY},
                                                   {UCAL_HOUR_OF_DAY, UDAT_REL_UNIT_HOUR},
                                                   {UCAL_MINUTE, UDAT_REL_UNIT_MINUTE},
                                                   {UCAL_SECOND, UDAT_REL_UNIT_SECOND}}};
    // If all differences are zero, the text is that of 0 seconds, which reads as "now" in English.
    double offset = 0;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const auto& component : components) {
        UErrorCode status = U_ZERO_ERROR;
        // Counts whole units from the calendar's time to the moment, negative for the past. A
        // moment three days and two hours ago gives 0 years, 0 months and then -3 days, where the
        // loop stops.
        const int32_t difference = calendar->fieldDifference(toUDate(moment), component.field, status);
        if (U_FAILURE(status)) {
            return monthDayText(moment);
        }
        if (difference != 0) {
            offset = difference;
            unit = component.unit;
            // Weeks are derived from days, since the table has no entry for them. Integer division
            // drops the rest: -10 days become -1 week. Months were ruled out before, so the count
            // stays small.
            if (component.field == UCAL_DATE && std::abs(difference) >= 7) {
                offset = difference / 7;
                unit = UDAT_REL_UNIT_WEEK;
            }
            break;
        }
    }
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    // This form prefers words where the language has them, so -1 day reads "yesterday" in English
    // rather than "1 day ago".
    engine_->relative->format(offset, unit, text, status);
    return U_SUCCESS(status) ? utf8(text) : monthDayText(moment);
}

std::string UserCalendar::numberText(double value, int maximumFractionDigits) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text =
        icu::number::NumberFormatter::withLocale(engine_->locale)
            .precision(icu::number::Precision::minMaxFraction(0, maximumFractionDigits))
            .formatDouble(value, status)
            .toString(status);
    return U_SUCCESS(status) ? utf8(text) : std::string();
}

struct PosixDateFormatter::Engine {
    std::unique_ptr<icu::SimpleDateFormat> format;
};

PosixDateFormatter::PosixDateFormatter(const std::string& pattern, const std::string& timeZoneID)
    : engine_(std::make_unique<Engine>()) {
    // A fixed locale keeps digits and names the same for every user. The pattern is used literally
    // here, unlike the skeletons of UserCalendar.
    const icu::Locale posix("en_US_POSIX");
    UErrorCode status = U_ZERO_ERROR;
    engine_->format =
        std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern), posix, status);
    // The format takes ownership of the calendar, hence release(); the calendar is what carries
    // the time zone into the text.
    engine_->format->adoptCalendar(gregorianCalendar(timeZoneID, posix).release());
}

PosixDateFormatter::~PosixDateFormatter() = default;

std::string PosixDateFormatter::text(Date moment) const {
    icu::UnicodeString text;
    engine_->format->format(toUDate(moment), text);
    return utf8(text);
}

} // namespace keystrel
