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
                      int fractionDigits, bool isPercent) {
    if (!std::isfinite(value)) {
        value = 0;
    }
    if (U_FAILURE(status) || !format) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, isPercent ? "%.*f%%" : "%.*f", fractionDigits,
                      isPercent ? value * 100 : value);
        return buffer;
    }
    format->setMinimumFractionDigits(fractionDigits);
    format->setMaximumFractionDigits(fractionDigits);
    icu::UnicodeString text;
    format->format(value, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace

std::string percentText(std::string_view locale, double fraction, int fractionDigits) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createPercentInstance(icuLocale(locale), status));
    return formatted(std::move(format), status, fraction, fractionDigits, true);
}

std::string decimalText(std::string_view locale, double value, int fractionDigits) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(icuLocale(locale), status));
    return formatted(std::move(format), status, value, fractionDigits, false);
}

} // namespace keystrel
