/*
 * Checks the catalogue that turns the ids stored in a card style into fonts, colours, accents and
 * themes. The tests give it styles with known, unknown and missing ids and compare the resolved
 * values, most of them through tables of cases. Text is resolved by itself, while an accent also
 * needs the style of the name, from which it can borrow a colour. An unknown id resolves to
 * nothing and is not an error.
 */
#include "app/leaderboard/style/LeaderboardStyleCatalog.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace keystrel {
namespace {

namespace Catalog = LeaderboardStyleCatalog;
using Style = LeaderboardCardStyle;
using Stops = std::vector<std::string_view>;

// The colour mode keeps its default, so only the solid colour counts.
Style::TextStyle solid(std::optional<std::string> color) {
    Style::TextStyle text;
    text.solidColorID = std::move(color);
    return text;
}

// Sets the mode even without an id, which is how the default gradient is asked for.
Style::TextStyle gradient(std::optional<std::string> id) {
    Style::TextStyle text;
    text.colorMode = Style::ColorMode::gradient;
    text.gradientID = std::move(id);
    return text;
}

TEST(CardStyleCatalog, TheTablesHaveTheirSizesAndUniqueIds) {
    EXPECT_EQ(Catalog::fonts().size(), 12U);
    EXPECT_EQ(Catalog::solidColors().size(), 30U);
    EXPECT_EQ(Catalog::gradients().size(), 13U);
    EXPECT_EQ(Catalog::accents().size(), 7U);
    EXPECT_EQ(Catalog::themes().size(), 30U);
    // One more than the fonts, because the choice of no font comes first.
    EXPECT_EQ(Catalog::fontOptions().size(), 13U);
    EXPECT_EQ(Catalog::fontOptions().front(),
              std::pair(std::optional<std::string_view>(), std::string_view("Default")));
    std::set<std::string_view> themeIDs;
    for (const auto& theme : Catalog::themes()) {
        // insert reports false for an id already in the set, which exposes duplicates.
        EXPECT_TRUE(themeIDs.insert(theme.id).second) << theme.id;
        // A theme has one to three colours, and as many for the light appearance as for the dark
        // one.
        EXPECT_TRUE(!theme.dark.empty() && theme.dark.size() <= 3 && theme.dark.size() == theme.light.size());
    }
}

TEST(CardStyleCatalog, TheDefaultStyleResolvesToThePlainLook) {
    const auto resolved = Catalog::resolve(Style{});
    // The text style is carried along unchanged, with no family and no colours beside it.
    EXPECT_EQ(resolved.name, (Catalog::ResolvedText{Style::TextStyle{}, std::nullopt, {}}));
    EXPECT_EQ(resolved.speed, resolved.name);
    EXPECT_FALSE(resolved.accent);
    EXPECT_FALSE(resolved.theme);
}

TEST(CardStyleCatalog, TextColoursFollowTheColourMode) {
    struct Case {
        Style::TextStyle text;
        Stops colors;
    };
    // The mode alone decides which id is read: this style has a solid colour but takes the default
    // gradient.
    auto solidInGradientMode = gradient(std::nullopt);
    solidInGradientMode.solidColorID = "white";
    // The opposite case: the gradient id is ignored in solid mode, and with no solid colour
    // nothing is left.
    auto gradientInSolidMode = solid(std::nullopt);
    gradientInSolidMode.gradientID = "ocean";
    // A missing gradient id and an unknown one differ: the first gives the default pair of
    // colours, the second none. Ids match exactly, so "Ocean" is unknown. A solid colour has no
    // default, and without an id the list is empty.
    const std::vector<Case> cases{
        {gradient(std::nullopt), {"#FFD24C", "#F59E0B"}},
        {gradient("ocean"), {"#06B6D4", "#2563EB", "#4F46E5"}},
        {gradient("rose-gold"), {"#FBCFE8", "#F59E0B"}},
        {gradient("Ocean"), {}},
        {gradient("unknown"), {}},
        {solid("white"), {"#FFFFFF"}},
        {solid("violet"), {"#8B5CF6"}},
        {solid(std::nullopt), {}},
        {solid("unknown"), {}},
        {solidInGradientMode, {"#FFD24C", "#F59E0B"}},
        {gradientInSolidMode, {}},
    };
    for (const auto& [text, colors] : cases) {
        EXPECT_EQ(Catalog::resolveText(text).colors, colors)
            << text.gradientID.value_or(text.solidColorID.value_or("-"));
    }
}

TEST(CardStyleCatalog, FontsResolveToTheirFamiliesOnly) {
    struct Case {
        std::optional<std::string> id;
        std::optional<std::string_view> family;
    };
    // An id that is not in the table gives no family; it is not passed on as a family name.
    const std::vector<Case> cases{{"barlow-condensed", "Barlow Condensed"},
                                  {"ibm-plex-mono", "IBM Plex Mono"},
                                  {"marhey", "Marhey"},
                                  {"heavitas", std::nullopt},
                                  {"Martel", std::nullopt},
                                  {std::nullopt, std::nullopt}};
    for (const auto& [id, family] : cases) {
        Style::TextStyle text;
        text.fontID = id;
        EXPECT_EQ(Catalog::resolveText(text).fontFamily, family) << id.value_or("-");
    }
}

TEST(CardStyleCatalog, AccentsResolveTheirPathColourAndThickness) {
    struct Case {
        Style::AccentStyle accent;
        Style::TextStyle name;
        std::optional<Catalog::ResolvedAccent> expected;
    };
    // Only colour and thickness vary; the path and the size stay the same in the cases that use
    // this helper.
    const auto wave = [](std::optional<std::string> color, int64_t thickness = 3) {
        return Style::AccentStyle{"wave", std::move(color), thickness, Style::AccentSize::shortSize};
    };
    const std::string_view wavePath = "M0,6 Q12.5,0 25,6 T50,6 T75,6 T100,6";
    const auto resolved = [&](std::optional<std::string_view> color, int64_t thickness = 3) {
        return Catalog::ResolvedAccent{wavePath, color, thickness, Style::AccentSize::shortSize};
    };
    // An accent without a colour takes the first colour of the name, so "ocean" gives #06B6D4. A
    // colour of its own wins, and if its id is unknown the accent has no colour instead of
    // borrowing one. Thickness is held between 1 and 8: -7 becomes 1, and both 9 and the largest
    // integer become 8. The ids "none" and "zigzag" and a missing id give no accent, whatever the
    // colour.
    const std::vector<Case> cases{
        {wave(std::nullopt), gradient(std::nullopt), resolved("#FFD24C")},
        {wave(std::nullopt), gradient("ocean"), resolved("#06B6D4")},
        {wave(std::nullopt), gradient("unknown"), resolved(std::nullopt)},
        {wave(std::nullopt), solid("navy"), resolved("#1E40AF")},
        {wave(std::nullopt), solid(std::nullopt), resolved(std::nullopt)},
        {wave("unknown"), solid("navy"), resolved(std::nullopt)},
        {wave("gold"), gradient("ocean"), resolved("#FBBF24")},
        {wave("gold", 0), solid(std::nullopt), resolved("#FBBF24", 1)},
        {wave("gold", -7), solid(std::nullopt), resolved("#FBBF24", 1)},
        {wave("gold", 1), solid(std::nullopt), resolved("#FBBF24", 1)},
        {wave("gold", 8), solid(std::nullopt), resolved("#FBBF24", 8)},
        {wave("gold", 9), solid(std::nullopt), resolved("#FBBF24", 8)},
        {wave("gold", INT64_MAX), solid(std::nullopt), resolved("#FBBF24", 8)},
        {{"none", "gold", 3, Style::AccentSize::medium}, solid(std::nullopt), std::nullopt},
        {{"zigzag", "gold", 3, Style::AccentSize::medium}, solid(std::nullopt), std::nullopt},
        {{std::nullopt, "gold", 3, Style::AccentSize::medium}, solid(std::nullopt), std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index in the message identifies the case, as several share the same accent id.
        EXPECT_EQ(Catalog::resolveAccent(cases[i].accent, cases[i].name), cases[i].expected) << "case " << i;
    }
}

// The name is red and the speed blue, so the accent's colour shows which of the two it was taken
// from.
TEST(CardStyleCatalog, TheAccentFollowsTheNameNeverTheSpeed) {
    Style style;
    style.accent.accentID = "line";
    style.name = solid("red");
    style.speed = solid("blue");
    EXPECT_EQ(Catalog::resolve(style).accent->color, "#EF4444");
}

// The id "default" has no theme of its own and gives the same result as an unknown or missing one.
// Case matters, so "Arctic" is not found.
TEST(CardStyleCatalog, ThemesResolveByExactId) {
    for (const auto& [id, expected] :
         std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>>{
             {"default", std::nullopt},
             {"unknown", std::nullopt},
             {"Arctic", std::nullopt},
             {std::nullopt, std::nullopt},
             {"arctic", "arctic"},
             {"midnight", "midnight"}}) {
        Style style;
        style.themeID = id;
        const auto theme = Catalog::resolve(style).theme;
        // The resolved id is copied into a string so that a missing theme and a missing
        // expectation compare as equal optionals.
        EXPECT_EQ(theme ? std::optional(std::string(theme->id)) : std::nullopt, expected) << id.value_or("-");
    }
    Style arctic;
    arctic.themeID = "arctic";
    // Compares the whole theme and not only its id, and relies on "arctic" being the last row of
    // the table.
    EXPECT_EQ(Catalog::resolve(arctic).theme, Catalog::themes().back());
}

TEST(CardStyleCatalog, DisplayNamesCapitaliseEachWord) {
    // Hyphens separate words and empty pieces are dropped, so "--a--b-" becomes "A B" and "-"
    // becomes an empty name. Only the first letter of a word changes, by the full Unicode rule:
    // the first "ß" becomes "SS" while the later one stays. Abbreviations get no special
    // treatment, hence "Ibm".
    const std::vector<std::pair<std::string_view, std::string_view>> cases{{"rose-gold", "Rose Gold"},
                                                                           {"light-grey", "Light Grey"},
                                                                           {"ibm-plex-mono", "Ibm Plex Mono"},
                                                                           {"", ""},
                                                                           {"--a--b-", "A B"},
                                                                           {"-", ""},
                                                                           {"ßtraße", "SStraße"},
                                                                           {"élan-vital", "Élan Vital"},
                                                                           {"x", "X"}};
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(Catalog::displayName(id), name) << id;
    }
}

} // namespace
} // namespace keystrel
