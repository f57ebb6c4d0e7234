#pragma once

#include "app/leaderboard/style/LeaderboardCardStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keystrel {

// The fixed catalogue behind a card style's ids: 12 font families, 30 solid colours, 13 gradients, 7 accent
// shapes and 30 card themes, and `resolve`, which turns a style into what the cards draw. An unknown id
// resolves to nothing and the standard look is drawn instead; nothing here fails. Colours stay hex texts
// ("#RRGGBB", or "#AARRGGBB" alpha first) until they are drawn (colorFromHex). Every text handed out lives
// as long as the process, and every operation may run on any thread.
namespace LeaderboardStyleCatalog {

struct Theme {
    std::string_view id;
    // Background gradient stops, one to three.
    std::vector<std::string_view> dark;
    std::string_view darkBorder;
    std::vector<std::string_view> light;
    std::string_view lightBorder;

    friend bool operator==(const Theme&, const Theme&) = default;
};

struct ResolvedText {
    LeaderboardCardStyle::TextStyle style;
    // Absent: the system font.
    std::optional<std::string_view> fontFamily;
    // None: the standard text colour; one: a solid colour; more: a gradient through all of them in order.
    std::vector<std::string_view> colors;

    friend bool operator==(const ResolvedText&, const ResolvedText&) = default;
};

struct ResolvedAccent {
    // The path text of the accent shape (a box 100 wide and 12 high).
    std::string_view path;
    // Absent: the standard primary colour.
    std::optional<std::string_view> color;
    // 1 to 8 points.
    int64_t thickness = 3;
    LeaderboardCardStyle::AccentSize size = LeaderboardCardStyle::AccentSize::medium;

    friend bool operator==(const ResolvedAccent&, const ResolvedAccent&) = default;
};

struct Resolved {
    ResolvedText name;
    ResolvedText speed;
    std::optional<ResolvedAccent> accent;
    std::optional<Theme> theme;

    friend bool operator==(const Resolved&, const Resolved&) = default;
};

using Entry = std::pair<std::string_view, std::string_view>;

// The tables, in the order the card style editor lists them.
[[nodiscard]] const std::vector<Theme>& themes();
[[nodiscard]] const std::vector<std::pair<std::string_view, std::vector<std::string_view>>>& gradients();
[[nodiscard]] const std::vector<Entry>& solidColors();
// (id, path); the accent "none" has no path.
[[nodiscard]] const std::vector<std::pair<std::string_view, std::optional<std::string_view>>>& accents();
// (id, family); the family name is also the name shown to the user.
[[nodiscard]] const std::vector<Entry>& fonts();
// The editor's font choices: (no id, "Default") for the system font, then the twelve families. The label
// "Default" is the key of its translation.
[[nodiscard]] const std::vector<std::pair<std::optional<std::string_view>, std::string_view>>& fontOptions();
// Fonts a style may name but that this catalogue cannot draw: (id, name to show); they draw as the system
// font.
[[nodiscard]] const std::vector<Entry>& unavailableFontNames();

[[nodiscard]] Resolved resolve(const LeaderboardCardStyle& style);
[[nodiscard]] ResolvedText resolveText(const LeaderboardCardStyle::TextStyle& style);
// The accent follows the name's colour when it names none of its own.
[[nodiscard]] std::optional<ResolvedAccent> resolveAccent(const LeaderboardCardStyle::AccentStyle& accent,
                                                          const LeaderboardCardStyle::TextStyle& name);
// No id gives the first gradient's stops.
[[nodiscard]] std::optional<std::vector<std::string_view>>
gradientColors(const std::optional<std::string>& id);
[[nodiscard]] std::optional<std::string_view> solidColor(const std::optional<std::string>& id);
// The id's words, split at "-", each with its first letter in upper case ("rose-gold" gives "Rose Gold").
[[nodiscard]] std::string displayName(std::string_view id);

} // namespace LeaderboardStyleCatalog

} // namespace keystrel
