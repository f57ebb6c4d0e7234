/*
 * Checks how colour tokens turn into concrete colours for light, dark and high-contrast
 * appearances, and how ratios and counts are mapped onto colour scales. The tests resolve a token
 * or call a scale function and compare the channels with hexadecimal colours. The last test works
 * differently: it computes contrast ratios for combinations of text and surface, so a new colour
 * value can fail there even if nothing else names it.
 */
#include "app/ui/rules/Palette.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace keystrel::ui;

namespace {

// The first flag selects the dark look, the second high contrast.
constexpr Appearance light{false, false};
constexpr Appearance dark{true, false};
constexpr Appearance contrastLight{false, true};
constexpr Appearance contrastDark{true, true};

// Compares channel by channel with a tiny tolerance, because blended colours carry floating-point
// rounding that exact equality would reject.
void expectColour(const Rgba& actual, const Rgba& expected) {
    EXPECT_NEAR(actual.red, expected.red, 1e-9);
    EXPECT_NEAR(actual.green, expected.green, 1e-9);
    EXPECT_NEAR(actual.blue, expected.blue, 1e-9);
    EXPECT_NEAR(actual.alpha, expected.alpha, 1e-9);
}

} // namespace

// The position in the list must equal the enum value. A token added or moved in the enum has to
// change in the list as well, and the count of 52 with it. The size is asserted first, so a wrong
// count ends the test there.
TEST(Palette, TokensAreListedInDeclarationOrderWithTheirNames) {
    const auto tokens = allColorTokens();
    ASSERT_EQ(tokens.size(), 52U);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(tokens[i]), i);
    }
    EXPECT_EQ(tokenName(ColorToken::typedCorrect), "typedCorrect");
    EXPECT_EQ(tokenName(ColorToken::green1), "green1");
    EXPECT_EQ(tokenName(ColorToken::heatmapStop4), "heatmapStop4");
}

TEST(Palette, FourColourTokensResolveForEveryAppearance) {
    expectColour(resolve(ColorToken::typedCorrect, light), fromHex(0x079900));
    expectColour(resolve(ColorToken::typedCorrect, dark), fromHex(0x16DC00));
    expectColour(resolve(ColorToken::typedCorrect, contrastLight), fromHex(0x056B00));
    expectColour(resolve(ColorToken::typedCorrect, contrastDark), fromHex(0x3DF02A));
    expectColour(resolve(ColorToken::timingSlow, contrastDark), fromHex(0xFFC24D));
}

// These tokens hold one light and one dark colour, and high contrast picks between them by the
// dark flag alone. The second argument of fromHex is an alpha out of 255, so 30 is about 0.12.
TEST(Palette, TwoColourTokensUseTheirPlainColoursInHighContrast) {
    expectColour(resolve(ColorToken::caret, contrastDark), fromHex(0xF5F5F5));
    expectColour(resolve(ColorToken::caret, contrastLight), fromHex(0x2F2F2F));
    expectColour(resolve(ColorToken::successFill, dark), fromHex(0x4CAF50, 30));
    expectColour(resolve(ColorToken::cardFill, contrastDark), whiteLevel(1, 0.05));
}

// In high contrast the stroke leaves its own faint colour and follows the system separator, in
// both the light and the dark look.
TEST(Palette, CardStrokeIsTheSeparatorInHighContrast) {
    expectColour(resolve(ColorToken::cardStroke, light), whiteLevel(0, 0.07));
    expectColour(resolve(ColorToken::cardStroke, contrastLight),
                 resolve(SystemColor::separator, contrastLight));
    expectColour(resolve(ColorToken::cardStroke, contrastDark),
                 resolve(SystemColor::separator, contrastDark));
}

// The first two tokens take their value from a system colour, so they change along with it;
// highlightTint has a fixed colour of its own in high-contrast light.
TEST(Palette, TokensThatStandForOtherColours) {
    expectColour(resolve(ColorToken::untypedText, dark), resolve(SystemColor::label, dark));
    expectColour(resolve(ColorToken::panelFill, light), resolve(SystemColor::textBackground, light));
    expectColour(resolve(ColorToken::highlightTint, contrastLight), fromHex(0x8F4E00));
}

TEST(Palette, RampsAndStops) {
    expectColour(resolve(greenRamp()[0], dark), fromHex(0x9EFF9E));
    expectColour(resolve(chartRamp()[5], light), fromHex(0x00B7C3));
    expectColour(resolve(sliceRamp()[3], light), fromHex(0x0078D4));
    EXPECT_EQ(heatmapStopColor(2), ColorToken::heatmapStop2);
    const auto gradient = heatmapLegendGradient();
    EXPECT_DOUBLE_EQ(gradient[0].location, 0);
    // Locations rescale speed ratios from 0.65 to 1.3 onto 0 to 1: a ratio of 0.85 lands at 0.2 /
    // 0.65, about 0.31, and 1.06 at about 0.63.
    EXPECT_DOUBLE_EQ(gradient[1].location, (0.85 - 0.65) / 0.65);
    EXPECT_DOUBLE_EQ(gradient[3].location, (1.06 - 0.65) / 0.65);
    EXPECT_DOUBLE_EQ(gradient[4].location, 1);
}

// Ratios below the first stop, and NaN, take the lowest colour; those past the last stop, infinity
// included, take the highest. Between stops the colours blend: 0.75 lies halfway from 0.65 to
// 0.85.
TEST(Palette, SpeedHeatColor) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    expectColour(speedHeatColor(light, 0.5), fromHex(0xC42B1C));
    expectColour(speedHeatColor(light, 0.65), fromHex(0xC42B1C));
    expectColour(speedHeatColor(light, nan), fromHex(0xC42B1C));
    expectColour(speedHeatColor(light, 1.0), fromHex(0x967A00));
    expectColour(speedHeatColor(light, 0.75), blend(fromHex(0xC42B1C), fromHex(0xC85C00), 0.5));
    expectColour(speedHeatColor(light, 2.0), fromHex(0x006E28));
    expectColour(speedHeatColor(contrastDark, 2.0), fromHex(0x1EDC5F));
    expectColour(speedHeatColor(dark, std::numeric_limits<double>::infinity()), fromHex(0x1EDC5F));
}

// Values below 0 and above 1 are held at the end colours. 0.125 is an even blend of the first two
// colours, which fits stops at 0 and 0.25. The yellow is flat from 0.6 to 0.7. NaN ends at the top
// colour here, whereas speedHeatColor sends it to the bottom.
TEST(Palette, PerformanceColor) {
    const Rgba low = fromHex(0xD12400);
    expectColour(performanceColor(-1), low);
    expectColour(performanceColor(0), low);
    expectColour(performanceColor(0.125), blend(low, fromHex(0xD16200), 0.5));
    expectColour(performanceColor(0.6), fromHex(0xFCE303));
    expectColour(performanceColor(0.7), fromHex(0xFCE303));
    expectColour(performanceColor(0.875), blend(fromHex(0xFCE303), fromHex(0x4EDE00), 0.5));
    expectColour(performanceColor(1.5), fromHex(0x4EDE00));
    expectColour(performanceColor(std::numeric_limits<double>::quiet_NaN()), fromHex(0x4EDE00));
}

TEST(Palette, PracticeCalendarColor) {
    // More runs mean a lower green number. Up to 2 runs, negative counts included, give green6,
    // and from 11 on the colour stays at green1.
    const std::vector<std::pair<long long, ColorToken>> cases{
        {-3, ColorToken::green6}, {0, ColorToken::green6},   {2, ColorToken::green6},
        {3, ColorToken::green5},  {4, ColorToken::green4},   {5, ColorToken::green4},
        {7, ColorToken::green3},  {8, ColorToken::green2},   {10, ColorToken::green2},
        {11, ColorToken::green1}, {500, ColorToken::green1},
    };
    for (const auto& [runs, token] : cases) {
        EXPECT_EQ(practiceCalendarColor(runs), token) << runs;
    }
}

// Each pair of hexadecimal digits is divided by 255, so 0x80 becomes 128 / 255, slightly more than
// a half.
TEST(Palette, FromHex) {
    const Rgba colour = fromHex(0xFF8000, 128);
    EXPECT_DOUBLE_EQ(colour.red, 1);
    EXPECT_DOUBLE_EQ(colour.green, 128 / 255.0);
    EXPECT_DOUBLE_EQ(colour.blue, 0);
    EXPECT_DOUBLE_EQ(colour.alpha, 128 / 255.0);
}

// 4.5 to 1 is the WCAG AA minimum for normal-sized text. Each of the 9 text colours is measured on
// each of the 4 surfaces in both high-contrast looks, and the message names the pair that failed.
TEST(Palette, HighContrastTextReadsAtFourAndAHalfToOneOnEverySurface) {
    for (const Appearance appearance : {contrastLight, contrastDark}) {
        const Rgba window = resolve(SystemColor::windowBackground, appearance);
        // A contrast ratio needs the colour as it is finally seen, so a translucent one is first
        // laid over the window background. Labels are laid over the window as well, even when they
        // are then measured against a card.
        const auto opaque = [&](const Rgba& colour) {
            return blend(window, {colour.red, colour.green, colour.blue, 1}, colour.alpha);
        };
        const std::pair<const char*, Rgba> surfaces[] = {
            {"window", window},
            {"textBackground", resolve(SystemColor::textBackground, appearance)},
            {"card", opaque(resolve(ColorToken::cardFill, appearance))},
            {"secondaryCard", opaque(resolve(ColorToken::cardFillSecondary, appearance))},
        };
        const std::pair<const char*, Rgba> texts[] = {
            {"label", opaque(resolve(SystemColor::label, appearance))},
            {"secondaryLabel", opaque(resolve(SystemColor::secondaryLabel, appearance))},
            {"accent", resolve(SystemColor::accent, appearance)},
            {"success", resolve(ColorToken::success, appearance)},
            {"warning", resolve(ColorToken::warning, appearance)},
            {"danger", resolve(ColorToken::danger, appearance)},
            {"typedCorrect", resolve(ColorToken::typedCorrect, appearance)},
            {"timingFastest", resolve(ColorToken::timingFastest, appearance)},
            {"timingSlow", resolve(ColorToken::timingSlow, appearance)},
        };
        for (const auto& [surfaceName, surface] : surfaces) {
            for (const auto& [textName, text] : texts) {
                EXPECT_GE(contrastRatio(text, surface), 4.5)
                    << textName << " on " << surfaceName << (appearance.dark ? ", dark" : ", light");
            }
        }
        // Filled areas run the other way round: the fill is given and labelOn has to choose a
        // label that is readable on it.
        for (const ColorToken fill : {ColorToken::success, ColorToken::danger}) {
            EXPECT_GE(
                contrastRatio(labelOn(resolve(fill, appearance), appearance), resolve(fill, appearance)), 4.5)
                << tokenName(fill) << (appearance.dark ? ", dark" : ", light");
        }
        const Rgba accent = resolve(SystemColor::accent, appearance);
        EXPECT_GE(contrastRatio(labelOn(accent, appearance), accent), 4.5)
            << (appearance.dark ? "dark" : "light");
    }
    // Outside high contrast the label on the accent is expected to be white, with no ratio
    // demanded of it.
    EXPECT_EQ(labelOn(resolve(SystemColor::accent, dark), dark), whiteLevel(1))
        << "the plain look keeps white";
}
