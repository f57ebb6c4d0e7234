/*
 * Formats durations as clock texts, first in ASCII and then in the digits and decimal separator of
 * a locale. Both formatters pass their text through `localizeDigits`, which takes the locale's
 * table from a cache. ICU builds a table on the first request for its identifier, and the table
 * then stays until the program ends. The cache is shared between threads behind a mutex. When ICU
 * cannot supply what a step needs, the text falls back to Western digits or a point instead of
 * failing.
 */
#include "core/ClockText.h"

#include "core/CheckedCast.h"
#include "core/IcuLocale.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <unicode/brkiter.h>
#include <unicode/dcfmtsym.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

namespace keystrel {

namespace {

// The defaults describe Western output. `digits` may then still hold empty strings, so it must be
// read only when `isWestern` is false.
struct LocaleDigits {
    std::array<icu::UnicodeString, 10> digits;
    icu::UnicodeString separator{u"."};
    bool isWestern = true;
};

LocaleDigits makeDigits(std::string_view identifier) {
    const icu::Locale locale = icuLocale(identifier);
    LocaleDigits made;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status) || !format) {
        // `isWestern` is still true here, so callers leave their text alone and never use the
        // empty digits.
        return made;
    }
    for (int k = 0; k < 10; ++k) {
        // ICU appends to the string it is given; each one starts empty and so ends up holding
        // exactly one formatted digit.
        format->format(static_cast<int32_t>(k), made.digits[static_cast<size_t>(k)]);
    }
    // Reset because ICU functions do nothing when handed a status that already reports a failure.
    // If the symbols fail, the digits found above are still used, with the default point.
    status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_SUCCESS(status)) {
        const auto& separator = symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
        if (!separator.isEmpty()) {
            made.separator = separator;
        }
    }
    // A locale with ordinary digits but a decimal comma is not Western here, since its points
    // still need replacing.
    made.isWestern = made.digits[0] == icu::UnicodeString(u"0") && made.separator == icu::UnicodeString(u".");
    return made;
}

// A running clock asks 30 times a second, so each locale's digits are looked up once.
const LocaleDigits& digitsOf(std::string_view identifier) {
    // The lock is also held while a table is built, so no identifier is built twice, but the first
    // request for one holds up other threads.
    static std::mutex mutex;
    static std::map<std::string, LocaleDigits, std::less<>> known;
    std::scoped_lock guard(mutex);
    if (auto found = known.find(identifier); found != known.end()) {
        return found->second;
    }
    // The reference may outlive the lock: a std::map never moves its entries, and these are never
    // changed or erased.
    return known.emplace(std::string(identifier), makeDigits(identifier)).first->second;
}

} // namespace

std::string localizeDigits(std::string_view text, std::string_view locale) {
    const LocaleDigits& digits = digitsOf(locale);
    if (digits.isWestern) {
        return std::string(text);
    }
    const icu::UnicodeString source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    // Walking whole user-perceived characters keeps a digit that carries a combining mark intact:
    // it spans more than one unit, fails the length test below and is copied as it stands. With a
    // decimal comma, "12:05.3" becomes "12:05,3".
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !characters) {
        return std::string(text);
    }
    characters->setText(source);
    icu::UnicodeString rebuilt;
    // For an empty text the first call to `next` already returns DONE, so the result is empty.
    for (int32_t start = characters->first(), end = characters->next(); end != icu::BreakIterator::DONE;
         start = end, end = characters->next()) {
        const char16_t unit = source.charAt(start);
        if (end - start == 1 && unit >= u'0' && unit <= u'9') {
            rebuilt += digits.digits[static_cast<size_t>(unit - u'0')];
        } else if (end - start == 1 && unit == u'.') {
            rebuilt += digits.separator;
        } else {
            rebuilt.append(source, start, end - start);
        }
    }
    std::string result;
    rebuilt.toUTF8String(result);
    return result;
}

std::string clockText(TimeSpan span, int fractionDigits, std::string_view zeroText, bool showsSign,
                      std::string_view locale) {
    if (span.ticks == 0) {
        return localizeDigits(zeroText, locale);
    }
    // Unsigned, so that the most negative span has a magnitude too.
    const uint64_t magnitude =
        span.ticks < 0 ? uint64_t{0} - static_cast<uint64_t>(span.ticks) : static_cast<uint64_t>(span.ticks);
    // The divisor below is counted down from seven digits, so a larger request is capped; zero or
    // less leaves the fraction out.
    const int digits = std::min(fractionDigits, 7);
    char buffer[64];
    std::string text;
    if (magnitude >= static_cast<uint64_t>(TimeSpan::ticksPerMinute)) {
        // Both parts wrap at 60, so one hour, two minutes and three seconds read "02:03".
        std::snprintf(buffer, sizeof buffer, "%02" PRIu64 ":%02" PRIu64,
                      (magnitude / static_cast<uint64_t>(TimeSpan::ticksPerMinute)) % 60,
                      (magnitude / static_cast<uint64_t>(TimeSpan::ticksPerSecond)) % 60);
        text = buffer;
    } else if (magnitude >= static_cast<uint64_t>(TimeSpan::ticksPerSecond)) {
        std::snprintf(buffer, sizeof buffer, "%02" PRIu64,
                      magnitude / static_cast<uint64_t>(TimeSpan::ticksPerSecond));
        text = buffer;
    } else {
        text = "0";
    }
    if (digits >= 1) {
        // Drops the digits that were not asked for: with `digits` at 2 the loop runs five times,
        // the divisor is 100000, and a remainder of 2500000 ticks becomes 25.
        uint64_t divisor = 1;
        for (int i = digits; i < 7; ++i) {
            divisor *= 10;
        }
        const uint64_t fraction = (magnitude % static_cast<uint64_t>(TimeSpan::ticksPerSecond)) / divisor;
        // The width pads with leading zeros; a fraction of 5 with two digits must read ".05", not
        // ".5".
        std::snprintf(buffer, sizeof buffer, ".%0*" PRIu64, digits, fraction);
        text += buffer;
    }
    if (!showsSign) {
        return localizeDigits(text, locale);
    }
    // Zero has returned above, so the sign is always a real one, even where truncation leaves only
    // zeros: a single tick with two digits reads "+0.00".
    std::string signed_(span.ticks > 0 ? "+" : "-");
    signed_ += localizeDigits(text, locale);
    return signed_;
}

std::string minutesSecondsText(std::string_view locale, TimeSpan span) {
    // For example, 3725.9 seconds are floored to 3725 and read "62:05".
    const double seconds = static_cast<double>(span.ticks) / static_cast<double>(TimeSpan::ticksPerSecond);
    // Below zero reads 00:00.
    const int64_t whole = seconds <= 0 ? 0 : saturatingInt64(std::floor(seconds));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02" PRId64 ":%02" PRId64, whole / 60, whole % 60);
    return localizeDigits(buffer, locale);
}

} // namespace keystrel
