/*
 * Prints floats and doubles through one template over std::to_chars, which picks the shortest
 * digits for the type it is given, so a float must not be widened to double first.
 */
#include "core/DecimalText.h"

#include <charconv>
#include <cmath>

namespace keystrel {

namespace {

template <class Number> std::string shortest(Number value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, written.ptr);
    // Only whole numbers printed without an exponent get the suffix: "2" becomes "2.0".
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

} // namespace

std::string shortestDecimalText(float value) {
    return shortest(value);
}

std::string shortestDecimalText(double value) {
    return shortest(value);
}

} // namespace keystrel
