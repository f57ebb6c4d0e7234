/*
 * Formats decimals, percentages and whole numbers through ICU for a given locale. Decimals and
 * percentages share formatted(), which sets the digit limits and handles a formatter that could
 * not be made; percentages first pass through partialShare() so that rounding cannot turn a part
 * into none or all. Whole numbers take their own path and stay integers throughout.
 */
#include "core/NumberText.h"

#include "core/IcuLocale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

namespace keystrel {

namespace {

// ICU always has its root locale's formatters, so a failed creation is not expected; it would give Western
// digits rather than no text.
std::string formatted(std::unique_ptr<icu::NumberFormat> format, UErrorCode status, double value,
                      int minimumDigits, int maximumDigits, bool isPercent) {
    // This also catches NaN and infinities that partialShare() has let through.
    if (!std::isfinite(value)) {
        value = 0;
    }
    if (U_FAILURE(status) || !format) {
        char buffer[64];
        // ICU's percent formatter multiplies by 100 itself, so the fallback has to do it here. It
        // prints exactly maximumDigits digits and ignores the minimum.
        std::snprintf(buffer, sizeof buffer, isPercent ? "%.*f%%" : "%.*f", maximumDigits,
                      isPercent ? value * 100 : value);
        return buffer;
    }
    format->setMinimumFractionDigits(minimumDigits);
    format->setMaximumFractionDigits(maximumDigits);
    icu::UnicodeString text;
    format->format(value, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

// The share moved off the ends that `fractionDigits` would round it to while it is neither none nor all.
double partialShare(double fraction, int fractionDigits) {
    // Written as a negated test so that NaN is returned unchanged, along with 0, 1 and anything
    // outside them.
    if (!(fraction > 0 && fraction < 1)) {
        return fraction;
    }
    // One unit of the last digit shown, as a fraction: with 2 digits the step is 0.0001, so
    // 0.00001 becomes 0.0001 and reads 0.01% in US English, and 0.99999 becomes 0.9999 and reads
    // 99.99%.
    const double step = std::pow(10.0, -(fractionDigits + 2));
    return std::clamp(fraction, step, 1 - step);
}

} // namespace

int64_t wholePercent(double fraction) {
    if (!std::isfinite(fraction)) {
        return 0;
    }
    const auto whole = static_cast<int64_t>(std::round(fraction * 100));
    // The clamp covers partial shares alone: 0.004 rounds to 0 and gives 1, 0.996 rounds to 100
    // and gives 99, while 1.5 still gives 150.
    return fraction > 0 && fraction < 1 ? std::clamp<int64_t>(whole, 1, 99) : whole;
}

std::string percentText(std::string_view locale, double fraction, int fractionDigits) {
    // Equal limits fix the number of digits.
    return percentText(locale, fraction, fractionDigits, fractionDigits);
}

std::string decimalText(std::string_view locale, double value, int fractionDigits) {
    return decimalText(locale, value, fractionDigits, fractionDigits);
}

std::string percentText(std::string_view locale, double fraction, int minimumFractionDigits,
                        int maximumFractionDigits) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createPercentInstance(icuLocale(locale), status));
    // The maximum is where rounding happens, so it sets the size of the step.
    return formatted(std::move(format), status, partialShare(fraction, maximumFractionDigits),
                     minimumFractionDigits, maximumFractionDigits, true);
}

std::string decimalText(std::string_view locale, double value, int minimumFractionDigits,
                        int maximumFractionDigits) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(icuLocale(locale), status));
    return formatted(std::move(format), status, value, minimumFractionDigits, maximumFractionDigits, false);
}

std::string wholeText(std::string_view locale, int64_t value, bool grouped) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(icuLocale(locale), status));
    if (U_FAILURE(status) || !format) {
        // Without a formatter the digits are Western and ungrouped, whatever `grouped` asks.
        return std::to_string(value);
    }
    format->setGroupingUsed(grouped);
    icu::UnicodeString text;
    // Passing the integer itself keeps digits that a double would lose above 2^53.
    format->format(value, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace keystrel
