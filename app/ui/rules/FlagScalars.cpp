/*
 * Converts country codes to regional indicator symbols by a constant shift, and names flag
 * pictures from the shifted values.
 */
#include "app/ui/rules/FlagScalars.h"

#include <cstdio>

namespace keystrel::ui {

namespace {

bool isScalar(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

} // namespace

std::u32string flagScalars(std::u32string_view code) {
    // The shift is 0x1F1A5, so D (0x44) becomes 0x1F1E9.
    constexpr char32_t distance = 0x1F1E6 - U'A';
    std::u32string scalars;
    for (char32_t scalar : code) {
        // Unsigned arithmetic: a scalar far above the letters wraps past the valid range and is left out.
        const char32_t moved = scalar + distance;
        // A sum smaller than the shift itself can only come from wrapping, which the second test
        // catches.
        if (isScalar(moved) && moved >= distance) {
            scalars.push_back(moved);
        }
    }
    return scalars;
}

std::string countryFlagPictureName(std::u32string_view code) {
    if (code.size() != 2) {
        return {};
    }
    std::u32string upper;
    for (char32_t letter : code) {
        // Upper-casing comes before the range check, so "de" passes while digits and accented
        // letters give an empty name.
        if (letter >= U'a' && letter <= U'z') {
            letter -= U'a' - U'A';
        }
        if (letter < U'A' || letter > U'Z') {
            return {};
        }
        upper.push_back(letter);
    }
    std::string name;
    for (char32_t scalar : flagScalars(upper)) {
        char hex[16];
        // The name is still empty only for the first scalar, so the hyphen falls between the two.
        std::snprintf(hex, sizeof hex, "%s%x", name.empty() ? "" : "-", static_cast<unsigned>(scalar));
        name += hex;
    }
    return name;
}

} // namespace keystrel::ui
