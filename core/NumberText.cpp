#include "core/NumberText.h"

#include "core/IcuLocale.h"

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
    if (!std::isfinite(value)) {
        value = 0;
    }
    if (U_FAILURE(status) || !format) {
        char buffer[64];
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

} // namespace

std::string percentText(std::string_view locale, double fraction, int fractionDigits) {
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
    return formatted(std::move(format), status, fraction, minimumFractionDigits, maximumFractionDigits, true);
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
        return std::to_string(value);
    }
    format->setGroupingUsed(grouped);
    icu::UnicodeString text;
    format->format(value, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace keystrel
