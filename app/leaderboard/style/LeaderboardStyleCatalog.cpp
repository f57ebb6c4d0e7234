/*
 * Turns the ids stored in a card style into the texts needed to draw it, by looking them up in
 * fixed tables. resolve runs resolveText for the name and for the speed, then resolveAccent, which
 * also takes the name's style as the source of a missing accent colour, and finally looks up the
 * theme itself. Each table is a function-local static, built on its first call and not changed
 * afterwards, so references and views into it stay valid. displayName stands apart and makes a
 * label from an id.
 */
#include "app/leaderboard/style/LeaderboardStyleCatalog.h"

#include <algorithm>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace keystrel::LeaderboardStyleCatalog {

namespace {

using Stops = std::vector<std::string_view>;

// Linear, case-sensitive search on the pair's first member; the earliest match wins. A miss is the
// end iterator of the table passed in, so compare the result with that same table's end() before
// reading it.
template <class Table> auto findID(const Table& table, std::string_view id) {
    return std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == id; });
}

} // namespace

// Each row gives the id, dark stops, dark border, light stops and light border. resolve does not
// hand out the "default" row: it treats that id as no theme.
const std::vector<Theme>& themes() {
    static const std::vector<Theme> table{
        {"default", {"#00000000"}, "#00000000", {"#00000000"}, "#00000000"},
        {"midnight", {"#151726"}, "#4C5680", {"#E6EAFB"}, "#8793C7"},
        {"carbon", {"#1B1B1F"}, "#5B616E", {"#ECEEF2"}, "#A4ABB8"},
        {"aurora", {"#0E1B2A"}, "#22D3EE", {"#DDF6FB"}, "#3BB6CE"},
        {"plum", {"#241528"}, "#A855F7", {"#F3E7FB"}, "#B168E6"},
        {"forest", {"#0F1F17"}, "#34D399", {"#E1F5EC"}, "#4FB98A"},
        {"crimson", {"#2A1114"}, "#F43F5E", {"#FCE4E8"}, "#E76274"},
        {"slate", {"#1E293B"}, "#64748B", {"#EAEDF2"}, "#94A0B3"},
        {"royal", {"#14132B"}, "#6366F1", {"#E7E7FC"}, "#7E80E8"},
        {"sunset", {"#2A1608"}, "#FB923C", {"#FDEBDA"}, "#EC8A3E"},
        {"rose", {"#2A1620"}, "#F472B6", {"#FCE7F1"}, "#E578AC"},
        {"teal", {"#06231F"}, "#2DD4BF", {"#DEF5F1"}, "#3FB9AB"},
        {"galaxy",
         {"#1E1B4B", "#581C87", "#831843"},
         "#C084FC",
         {"#E0E7FF", "#F3E8FF", "#FCE7F3"},
         "#A855F7"},
        {"neon", {"#4A044E", "#1E3A8A"}, "#E879F9", {"#FAE8FF", "#DBEAFE"}, "#D946EF"},
        {"electric", {"#1E3A8A", "#6D28D9"}, "#60A5FA", {"#DBEAFE", "#EDE9FE"}, "#3B82F6"},
        {"cosmic", {"#312E81", "#0E7490"}, "#22D3EE", {"#C7D2FE", "#A5F3FC"}, "#6366F1"},
        {"lagoon", {"#0C4A6E", "#155E75"}, "#38BDF8", {"#BAE6FD", "#CFFAFE"}, "#0EA5E9"},
        {"tropical", {"#115E59", "#1E40AF"}, "#2DD4BF", {"#99F6E4", "#BFDBFE"}, "#14B8A6"},
        {"peacock", {"#134E4A", "#3730A3"}, "#5EEAD4", {"#CCFBF1", "#E0E7FF"}, "#0D9488"},
        {"jungle", {"#14532D", "#065F46"}, "#4ADE80", {"#BBF7D0", "#A7F3D0"}, "#22C55E"},
        {"citrus", {"#3F6212", "#854D0E"}, "#FACC15", {"#ECFCCB", "#FEF08A"}, "#84CC16"},
        {"golden", {"#713F12", "#78350F"}, "#FCD34D", {"#FEF9C3", "#FDE68A"}, "#EAB308"},
        {"sunrise", {"#7C2D12", "#9D174D"}, "#FB923C", {"#FED7AA", "#FBCFE8"}, "#F97316"},
        {"ember", {"#7F1D1D", "#9A3412"}, "#F97316", {"#FEE2E2", "#FFEDD5"}, "#EA580C"},
        {"volcano",
         {"#450A0A", "#7C2D12", "#78350F"},
         "#F59E0B",
         {"#FECACA", "#FED7AA", "#FEF3C7"},
         "#DC2626"},
        {"coral", {"#881337", "#9A3412"}, "#FDA4AF", {"#FFE4E6", "#FFEDD5"}, "#FB7185"},
        {"berry", {"#701A75", "#9F1239"}, "#FB7185", {"#FAE8FF", "#FFE4E6"}, "#E11D48"},
        {"candy", {"#831843", "#6B21A8"}, "#F9A8D4", {"#FBCFE8", "#E9D5FF"}, "#EC4899"},
        {"lavender", {"#3B0764", "#4C1D95"}, "#C4B5FD", {"#EDE9FE", "#F5F3FF"}, "#8B5CF6"},
        {"arctic", {"#0F172A", "#1E3A8A"}, "#93C5FD", {"#F0F9FF", "#DBEAFE"}, "#60A5FA"},
    };
    return table;
}

// The order matters beyond the editor: gradientColors falls back to the first row when a style has
// no gradient id, so putting another row in front of "gold" changes how such styles look.
const std::vector<std::pair<std::string_view, Stops>>& gradients() {
    static const std::vector<std::pair<std::string_view, Stops>> table{
        {"gold", {"#FFD24C", "#F59E0B"}},      {"aqua", {"#22D3EE", "#3B82F6"}},
        {"sunset", {"#F59E0B", "#F97316"}},    {"magenta", {"#EC4899", "#EF4444"}},
        {"violet", {"#8B5CF6", "#6366F1"}},    {"emerald", {"#34D399", "#10B981"}},
        {"flamingo", {"#F472B6", "#DB2777"}},  {"ocean", {"#06B6D4", "#2563EB", "#4F46E5"}},
        {"lava", {"#F97316", "#DC2626"}},      {"mint", {"#5EEAD4", "#14B8A6"}},
        {"grape", {"#A855F7", "#7C3AED"}},     {"steel", {"#94A3B8", "#475569"}},
        {"rose-gold", {"#FBCFE8", "#F59E0B"}},
    };
    return table;
}

// Ids are unique only within one table. "gold" is a single colour here but a two-stop gradient in
// gradients(), so an id must be looked up in the table that matches the colour mode.
const std::vector<Entry>& solidColors() {
    static const std::vector<Entry> table{
        {"white", "#FFFFFF"},      {"gold", "#FBBF24"},          {"cyan", "#22D3EE"},
        {"light-grey", "#E5E7EB"}, {"silver", "#C0C0C0"},        {"slate", "#94A3B8"},
        {"grey", "#6B7280"},       {"dark-grey", "#374151"},     {"black", "#111827"},
        {"yellow", "#FACC15"},     {"metallic-gold", "#D4AF37"}, {"deep-gold", "#B8860B"},
        {"bronze", "#CD7F32"},     {"copper", "#B87333"},        {"orange", "#F97316"},
        {"light-pink", "#F9A8D4"}, {"pink", "#EC4899"},          {"rose", "#F43F5E"},
        {"red", "#EF4444"},        {"crimson", "#B91C1C"},       {"lime", "#84CC16"},
        {"green", "#22C55E"},      {"emerald", "#10B981"},       {"forest", "#15803D"},
        {"sky", "#38BDF8"},        {"blue", "#3B82F6"},          {"navy", "#1E40AF"},
        {"indigo", "#6366F1"},     {"lavender", "#C4B5FD"},      {"violet", "#8B5CF6"},
    };
    return table;
}

// In "wave" each T mirrors the previous control point about the current point: 12.5,0 mirrored
// about 25,6 becomes 37.5,12, so the curve swings to alternate sides.
const std::vector<std::pair<std::string_view, std::optional<std::string_view>>>& accents() {
    static const std::vector<std::pair<std::string_view, std::optional<std::string_view>>> table{
        {"none", std::nullopt},
        {"line", "M0,6 L100,6"},
        {"slash", "M0,11 L100,1"},
        {"curve", "M0,9 Q50,0 100,7"},
        {"wave", "M0,6 Q12.5,0 25,6 T50,6 T75,6 T100,6"},
        {"arrow", "M0,6 L92,6 M84,2 L100,6 L84,10"},
        {"brush", "M0,8 C25,2 75,11 100,3"},
    };
    return table;
}

const std::vector<Entry>& fonts() {
    static const std::vector<Entry> table{
        {"barlow-condensed", "Barlow Condensed"},
        {"martel", "Martel"},
        {"ibm-plex-mono", "IBM Plex Mono"},
        {"atkinson-hyperlegible", "Atkinson Hyperlegible"},
        {"sansation", "Sansation"},
        {"aldrich", "Aldrich"},
        {"chango", "Chango"},
        {"sniglet", "Sniglet"},
        {"comic-neue", "Comic Neue"},
        {"almarai", "Almarai"},
        {"playpen-sans-arabic", "Playpen Sans Arabic"},
        {"marhey", "Marhey"},
    };
    return table;
}

const std::vector<std::pair<std::optional<std::string_view>, std::string_view>>& fontOptions() {
    // Built from fonts(), so a family added there also appears here, after the "Default" entry,
    // without a second edit.
    static const auto table = [] {
        std::vector<std::pair<std::optional<std::string_view>, std::string_view>> options{
            {std::nullopt, "Default"}};
        for (const auto& [id, family] : fonts()) {
            options.emplace_back(id, family);
        }
        return options;
    }();
    return table;
}

// resolveText searches only fonts(), so an id listed here leaves the font family absent; adding a
// row does not make a font drawable.
const std::vector<Entry>& unavailableFontNames() {
    static const std::vector<Entry> table{
        {"best-racer", "Best Racer"},
        {"dream-baser", "Dream Baser"},
        {"heavitas", "Heavitas"},
        {"segoe-script", "Segoe Script"},
        {"soul-daisy", "Soul Daisy"},
        {"space-matic", "Space Matic"},
        {"super-blasters", "Super Blasters"},
        {"super-sunshine", "Super Sunshine"},
        {"twelny", "Twelny"},
        {"zara-thustra", "Zara Thustra"},
    };
    return table;
}

// A missing id and an unknown id differ: the first gives the "gold" stops, the second gives
// nothing. The stops are returned as a copy, which the caller may move from without touching the
// table.
std::optional<Stops> gradientColors(const std::optional<std::string>& id) {
    const auto& table = gradients();
    if (!id) {
        return table.front().second;
    }
    const auto found = findID(table, *id);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

// Unlike gradientColors, a missing id has no fallback colour here.
std::optional<std::string_view> solidColor(const std::optional<std::string>& id) {
    if (!id) {
        return std::nullopt;
    }
    const auto found = findID(solidColors(), *id);
    return found == solidColors().end() ? std::nullopt : std::optional(found->second);
}

// Only the id belonging to the current colour mode counts. In solid mode with solid colour "gold"
// and gradient "ocean", the colours are just "#FBBF24"; the gradient id is ignored but stays in
// the copied style.
ResolvedText resolveText(const LeaderboardCardStyle::TextStyle& style) {
    ResolvedText resolved{style, std::nullopt, {}};
    if (style.fontID) {
        if (const auto found = findID(fonts(), *style.fontID); found != fonts().end()) {
            resolved.fontFamily = found->second;
        }
    }
    if (style.colorMode == LeaderboardCardStyle::ColorMode::solid) {
        if (const auto color = solidColor(style.solidColorID)) {
            resolved.colors = {*color};
        }
    } else if (auto stops = gradientColors(style.gradientID)) {
        resolved.colors = std::move(*stops);
    }
    return resolved;
}

std::optional<ResolvedAccent> resolveAccent(const LeaderboardCardStyle::AccentStyle& accent,
                                            const LeaderboardCardStyle::TextStyle& name) {
    if (!accent.accentID) {
        return std::nullopt;
    }
    const auto found = findID(accents(), *accent.accentID);
    // The end test must come first, since reading the entry of a missed search is undefined.
    // "none" is found but has no path, so it ends as no accent too.
    if (found == accents().end() || !found->second) {
        return std::nullopt;
    }
    ResolvedAccent resolved;
    resolved.path = *found->second;
    // The accent's own colour id wins even when it is unknown: the colour is then absent and does
    // not fall back to the name's.
    if (accent.colorID) {
        resolved.color = solidColor(accent.colorID);
    } else if (name.colorMode == LeaderboardCardStyle::ColorMode::gradient) {
        // The accent holds one colour, so a gradient name lends its first stop: "ocean" gives
        // "#06B6D4", and no gradient id gives "#FFD24C" from "gold".
        if (const auto stops = gradientColors(name.gradientID); stops && !stops->empty()) {
            resolved.color = stops->front();
        }
    } else {
        resolved.color = solidColor(name.solidColorID);
    }
    // A stored thickness can be any integer: -5 and 0 become 1, 3 stays 3, and 20 becomes 8. The
    // explicit type is needed because the int limits would otherwise conflict with the int64_t
    // value.
    resolved.thickness = std::clamp<int64_t>(accent.thickness, 1, 8);
    resolved.size = accent.size;
    return resolved;
}

Resolved resolve(const LeaderboardCardStyle& style) {
    Resolved resolved{resolveText(style.name), resolveText(style.speed),
                      resolveAccent(style.accent, style.name), std::nullopt};
    if (style.themeID && *style.themeID != "default") {
        const auto& table = themes();
        // A Theme keeps its key in `id` rather than `first`, so findID cannot be used. An unknown
        // id leaves the theme absent.
        const auto found = std::find_if(table.begin(), table.end(),
                                        [&](const Theme& theme) { return theme.id == *style.themeID; });
        if (found != table.end()) {
            resolved.theme = *found;
        }
    }
    return resolved;
}

std::string displayName(std::string_view id) {
    std::string name;
    while (!id.empty()) {
        const auto hyphen = id.find('-');
        const std::string_view part = id.substr(0, hyphen);
        // The npos test is essential: npos + 1 wraps to 0, so without it the last part would be
        // taken again and the loop would not end.
        id = hyphen == std::string_view::npos ? std::string_view() : id.substr(hyphen + 1);
        // Leading, trailing and doubled hyphens give no word and no extra space: "a--b" becomes "A
        // B".
        if (part.empty()) {
            continue;
        }
        if (!name.empty()) {
            name += ' ';
        }
        // The first character in upper case by full case mapping; a byte that is not UTF-8 stays as it is.
        int32_t end = 0;
        UChar32 first = 0;
        // Reads one code point and moves `end` past its bytes; a malformed sequence makes `first`
        // negative. The part must not be empty here, which the check above ensures.
        U8_NEXT(part.data(), end, static_cast<int32_t>(part.size()), first);
        if (first < 0) {
            name += part;
            continue;
        }
        icu::UnicodeString upper(first);
        // The root locale keeps the result independent of the user's language; under Turkish rules
        // "i" would become a dotted capital.
        upper.toUpper(icu::Locale::getRoot());
        // This appends to `name` and does not replace it. `end` is a byte offset, so for "rose" it
        // is 1 and "R" is followed by "ose".
        upper.toUTF8String(name);
        name += part.substr(static_cast<std::size_t>(end));
    }
    return name;
}

} // namespace keystrel::LeaderboardStyleCatalog
