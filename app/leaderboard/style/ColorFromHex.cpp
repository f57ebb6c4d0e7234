#include "app/leaderboard/style/ColorFromHex.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace keystrel {

ui::Rgba colorFromHex(std::string_view text) {
    constexpr ui::Rgba clear{0, 0, 0, 0};
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    // A plus sign is read as the sign of the number, and counts as one of its characters.
    const std::size_t count = text.size();
    std::string_view digits = text;
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    const bool allHex = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
    uint32_t value = 0;
    if (!allHex ||
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ec != std::errc()) {
        return clear;
    }
    if (count == 8) {
        return ui::fromHex(value & 0xFFFFFFU, static_cast<uint8_t>(value >> 24U));
    }
    if (count == 6) {
        return ui::fromHex(value & 0xFFFFFFU);
    }
    return clear;
}

} // namespace keystrel
