/*
 * Turns a key into finished text in two steps: the lookup gives a format, falling back to the key,
 * and `fillPlaceholders` puts the arguments in. Arguments arrive already formatted as text, so a
 * conversion such as "lld" only marks a place and formats nothing.
 */
#include "app/home/model/HomeLocale.h"

#include <array>
#include <cctype>
#include <vector>

namespace keystrel {

namespace {

// The conversions a placeholder may end in; the home texts use "%lld" and "%@".
constexpr std::array<std::string_view, 4> conversions{"lld", "ld", "d", "@"};

// Length of the conversion at the start of `rest`; 0 means there is none and the percent sign is
// ordinary text.
std::size_t conversionLength(std::string_view rest) {
    for (const std::string_view conversion : conversions) {
        if (rest.starts_with(conversion)) {
            return conversion.size();
        }
    }
    return 0;
}

} // namespace

std::string HomeLocale::text(std::string_view key, std::optional<int64_t> count) const {
    if (translate) {
        // An unset translator and an empty answer both end at the key, so a missing translation
        // still shows readable text.
        if (std::string translated = translate(key, count); !translated.empty()) {
            return translated;
        }
    }
    return std::string(key);
}

std::string fillPlaceholders(std::string_view format, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string result;
    result.reserve(format.size());
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        // A percent sign at the very end is copied as it is, as in "100%"; the test also keeps the
        // reads of `format[i + 1]` below in range.
        if (format[i] != '%' || i + 1 == format.size()) {
            result += format[i++];
            continue;
        }
        if (format[i + 1] == '%') {
            result += '%';
            i += 2;
            continue;
        }
        std::size_t cursor = i + 1;
        std::optional<std::size_t> position;
        std::size_t digits = cursor;
        while (digits < format.size() && std::isdigit(static_cast<unsigned char>(format[digits]))) {
            ++digits;
        }
        // A few digits are plenty; more would only overflow.
        if (digits > cursor && digits - cursor <= 3 && digits < format.size() && format[digits] == '$') {
            std::size_t number = 0;
            for (std::size_t d = cursor; d < digits; ++d) {
                number = number * 10 + static_cast<std::size_t>(format[d] - '0');
            }
            position = number;
            cursor = digits + 1;
        }
        // `cursor` is at most the format's size, where `substr` still gives an empty view instead
        // of throwing.
        const std::size_t length = conversionLength(format.substr(cursor));
        // Only the percent sign is copied and the scan resumes right after it, so "%5d" comes out
        // unchanged.
        if (length == 0) {
            result += format[i++];
            continue;
        }
        // Numbers count from 1: "%2$@ of %1$lld" with "3" and "10" gives "10 of 3". They leave
        // `next` alone. A position of 0 wraps to the largest index, which the range check below
        // drops.
        const std::size_t index = position ? *position - 1 : next++;
        if (index < values.size()) {
            result += values[index];
        }
        i = cursor + length;
    }
    return result;
}

std::string localizedText(const HomeLocale& locale, std::string_view key,
                          std::initializer_list<std::string_view> arguments, std::optional<int64_t> count) {
    return fillPlaceholders(locale.text(key, count), arguments);
}

} // namespace keystrel
