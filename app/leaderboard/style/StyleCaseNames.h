/*
 * Turns the cases of the style enumerations into text and text back into cases. Each
 * specialisation sets the enumeration's list of values beside a list of names; caseName looks up a
 * name by a value's number, and caseNamed finds a name and takes the value at the same position.
 * The two directions agree only while both lists keep one order and one length, which is also the
 * order of the enumeration itself.
 */
#pragma once

#include "app/leaderboard/style/LeaderboardCardStyle.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace keystrel {

// The case names of the style's enumerations, in case order, shared by the raw values, the writer (which
// capitalises them) and the reader (which matches them ignoring letter case or by position).
template <class Enumeration> struct StyleCases;

template <> struct StyleCases<LeaderboardCardStyle::Weight> {
    static constexpr auto& all = allWeights;
    static constexpr std::array<std::string_view, 5> names{"light", "regular", "semiBold", "bold", "black"};
};
template <> struct StyleCases<LeaderboardCardStyle::FontStyle> {
    static constexpr auto& all = allFontStyles;
    static constexpr std::array<std::string_view, 3> names{"normal", "italic", "smallCaps"};
};
template <> struct StyleCases<LeaderboardCardStyle::TextCase> {
    static constexpr auto& all = allTextCases;
    static constexpr std::array<std::string_view, 3> names{"default", "upper", "lower"};
};
template <> struct StyleCases<LeaderboardCardStyle::ColorMode> {
    static constexpr auto& all = allColorModes;
    static constexpr std::array<std::string_view, 2> names{"solid", "gradient"};
};
template <> struct StyleCases<LeaderboardCardStyle::AccentSize> {
    static constexpr auto& all = allAccentSizes;
    static constexpr std::array<std::string_view, 3> names{"short", "medium", "long"};
};

template <class Enumeration> [[nodiscard]] constexpr std::string_view caseName(Enumeration value) {
    // The value's number is the index, unchecked: semiBold has to be number 2 to give "semiBold".
    return StyleCases<Enumeration>::names[static_cast<std::size_t>(value)];
}

template <class Enumeration>
[[nodiscard]] constexpr std::optional<Enumeration> caseNamed(std::string_view raw) {
    for (std::size_t i = 0; i < StyleCases<Enumeration>::names.size(); ++i) {
        // Letter case counts here: "semiBold" yields all[2], while "semibold" yields nothing.
        if (StyleCases<Enumeration>::names[i] == raw) {
            return StyleCases<Enumeration>::all[i];
        }
    }
    return std::nullopt;
}

} // namespace keystrel
