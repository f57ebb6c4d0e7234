/*
 * Turns colour tokens into concrete colours for a given appearance, and maps speed, performance
 * and run counts onto them. One table holds each token's name and shades, and lookups index it by
 * the token's enum value. A shade may be a fixed colour, a system colour or another token, so
 * resolving can take a second step with the same appearance. The ramps and the heatmap functions
 * build on those lookups, while the contrast functions work on finished colours.
 */
#include "app/ui/rules/Palette.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace keystrel::ui {
namespace {

using Shade = std::variant<Rgba, SystemColor, ColorToken>;

// The two high-contrast shades are optional, but they take effect only as a pair: with one of them
// missing, the normal shades are used.
struct Definition {
    ColorToken token;
    std::string_view name;
    Shade light;
    Shade dark;
    std::optional<Shade> highContrastLight;
    std::optional<Shade> highContrastDark;
};

Rgba hex(std::uint32_t rgb) {
    return fromHex(rgb);
}

// The four numbers go light, dark, high-contrast light, high-contrast dark. They share one type,
// so a swapped pair compiles without complaint.
Definition four(ColorToken token, std::string_view name, std::uint32_t light, std::uint32_t dark,
                std::uint32_t hcLight, std::uint32_t hcDark) {
    return {token, name, hex(light), hex(dark), hex(hcLight), hex(hcDark)};
}

Definition two(ColorToken token, std::string_view name, Shade light, Shade dark) {
    return {token, name, light, dark, std::nullopt, std::nullopt};
}

// Sharing one shade does not always mean one colour: a system colour or a token given here still
// follows the appearance when it is resolved.
Definition one(ColorToken token, std::string_view name, Shade both) {
    return two(token, name, both, both);
}

// Rows must stand in the declaration order of ColorToken, because the lookup uses the enum value
// as the index. A row out of place gives tokens each other's names and colours. The size is fixed
// at 52, so a new token needs a new row here and a larger count, also in tokenOrder.
const std::array<Definition, 52>& definitions() {
    using T = ColorToken;
    static const std::array<Definition, 52> table{
        four(T::typedCorrect, "typedCorrect", 0x079900, 0x16DC00, 0x056B00, 0x3DF02A),
        four(T::typedWrong, "typedWrong", 0xC00101, 0xC00101, 0x7A0000, 0x7A0000),
        four(T::typedWrongFill, "typedWrongFill", 0xFF8282, 0xFF8282, 0xFFB8B8, 0xFFB8B8),
        four(T::timingFastest, "timingFastest", 0xB208DC, 0xB208DC, 0x7B00A3, 0xD68BFF),
        four(T::timingFaster, "timingFaster", 0x09C400, 0x09C400, 0x056B00, 0x3DF02A),
        four(T::timingSlow, "timingSlow", 0xFFA201, 0xFFA201, 0x8F4E00, 0xFFC24D),
        two(T::caret, "caret", hex(0x2F2F2F), hex(0xF5F5F5)),
        one(T::timingNone, "timingNone", hex(0x808080)),
        one(T::performanceLow, "performanceLow", hex(0xD12400)),
        one(T::performanceMidLow, "performanceMidLow", hex(0xD16200)),
        one(T::performanceMid, "performanceMid", hex(0xFCE303)),
        one(T::performanceFull, "performanceFull", hex(0x4EDE00)),
        one(T::keyNeutral, "keyNeutral", hex(0x808080)),
        two(T::handNeutral, "handNeutral", hex(0x3B415A), hex(0xEEF1F8)),
        four(T::success, "success", 0x388E3C, 0x4CAF50, 0x1B6E20, 0x5CC761),
        two(T::successFill, "successFill", fromHex(0x388E3C, 30), fromHex(0x4CAF50, 30)),
        four(T::warning, "warning", 0xB45000, 0xB48200, 0x8F4E00, 0xE0A800),
        four(T::danger, "danger", 0xC00101, 0xFF6363, 0xA00000, 0xFF8080),
        two(T::infoFill, "infoFill", hex(0xDCEAFB), hex(0x1C3350)),
        two(T::warningBannerFill, "warningBannerFill", hex(0xFFF4CE), hex(0x433519)),
        two(T::dangerBannerFill, "dangerBannerFill", hex(0xFDE7E9), hex(0x442726)),
        two(T::heatmapMistake, "heatmapMistake", hex(0xDC001E), hex(0xFF283C)),
        two(T::cardFill, "cardFill", whiteLevel(1), whiteLevel(1, 0.05)),
        two(T::cardFillSecondary, "cardFillSecondary", whiteLevel(0.965), whiteLevel(1, 0.03)),
        {T::cardStroke, "cardStroke", whiteLevel(0, 0.07), whiteLevel(1, 0.09), SystemColor::separator,
         SystemColor::separator},
        two(T::skeleton, "skeleton", whiteLevel(0, 0.08), whiteLevel(1, 0.08)),
        one(T::untypedText, "untypedText", SystemColor::label),
        one(T::panelFill, "panelFill", SystemColor::textBackground),
        one(T::highlightTint, "highlightTint", T::timingSlow),
        one(T::green1, "green1", hex(0x9EFF9E)),
        one(T::green2, "green2", hex(0x51D951)),
        one(T::green3, "green3", hex(0x35AD35)),
        one(T::green4, "green4", hex(0x208A20)),
        one(T::green5, "green5", hex(0x0C720C)),
        one(T::green6, "green6", hex(0x065306)),
        one(T::chart0, "chart0", hex(0x0078D4)),
        one(T::chart1, "chart1", hex(0xB208DC)),
        one(T::chart2, "chart2", hex(0x09C400)),
        one(T::chart3, "chart3", hex(0xFFA201)),
        one(T::chart4, "chart4", hex(0xE3008C)),
        one(T::chart5, "chart5", hex(0x00B7C3)),
        one(T::slice0, "slice0", hex(0xB208DC)),
        one(T::slice1, "slice1", hex(0x09C400)),
        one(T::slice2, "slice2", hex(0xFFA201)),
        one(T::slice3, "slice3", hex(0x0078D4)),
        one(T::slice4, "slice4", hex(0xE3008C)),
        one(T::slice5, "slice5", hex(0x00B7C3)),
        two(T::heatmapStop0, "heatmapStop0", hex(0xC42B1C), hex(0xEC5C5C)),
        two(T::heatmapStop1, "heatmapStop1", hex(0xC85C00), hex(0xFF9132)),
        two(T::heatmapStop2, "heatmapStop2", hex(0x967A00), hex(0xEBCD46)),
        two(T::heatmapStop3, "heatmapStop3", hex(0x488C2A), hex(0x91CD69)),
        two(T::heatmapStop4, "heatmapStop4", hex(0x006E28), hex(0x1EDC5F)),
    };
    return table;
}

const std::array<ColorToken, 52>& tokenOrder() {
    // Built once, on the first call, from the table itself, so the listing cannot drift from the
    // rows. Being static, it outlives the spans handed out over it.
    static const std::array<ColorToken, 52> order = [] {
        std::array<ColorToken, 52> tokens{};
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            tokens[i] = definitions()[i].token;
        }
        return tokens;
    }();
    return order;
}

const Definition& definition(ColorToken token) {
    // There is no range check, so the token must be a declared enumerator.
    return definitions()[static_cast<std::size_t>(token)];
}

Rgba resolveShade(const Shade& shade, Appearance appearance) {
    if (const auto* colour = std::get_if<Rgba>(&shade)) {
        return *colour;
    }
    if (const auto* system = std::get_if<SystemColor>(&shade)) {
        return resolve(*system, appearance);
    }
    // A token standing for another is looked up again with the same appearance, so highlightTint
    // also picks up the high-contrast shades of timingSlow. Such references must not form a
    // circle, or the calls would never end.
    return resolve(std::get<ColorToken>(shade), appearance);
}

constexpr std::array<ColorToken, 6> greens{ColorToken::green1, ColorToken::green2, ColorToken::green3,
                                           ColorToken::green4, ColorToken::green5, ColorToken::green6};
constexpr std::array<ColorToken, 6> charts{ColorToken::chart0, ColorToken::chart1, ColorToken::chart2,
                                           ColorToken::chart3, ColorToken::chart4, ColorToken::chart5};
constexpr std::array<ColorToken, 6> slices{ColorToken::slice0, ColorToken::slice1, ColorToken::slice2,
                                           ColorToken::slice3, ColorToken::slice4, ColorToken::slice5};
constexpr std::array<ColorToken, 5> heatmapStops{ColorToken::heatmapStop0, ColorToken::heatmapStop1,
                                                 ColorToken::heatmapStop2, ColorToken::heatmapStop3,
                                                 ColorToken::heatmapStop4};

} // namespace

std::span<const ColorToken> allColorTokens() {
    return tokenOrder();
}

std::string_view tokenName(ColorToken token) {
    return definition(token).name;
}

Rgba resolve(SystemColor color, Appearance appearance) {
    const bool dark = appearance.dark;
    const bool strong = appearance.highContrast;
    // Ink is white on dark and black on light; the strength of a label or separator comes from its
    // alpha alone, which high contrast raises.
    const auto ink = [dark](double alpha) { return whiteLevel(dark ? 1 : 0, alpha); };
    switch (color) {
    case SystemColor::label:
        return ink(strong ? 1 : 0.85);
    case SystemColor::secondaryLabel:
        return ink(strong ? 0.75 : 0.55);
    case SystemColor::tertiaryLabel:
        return ink(strong ? 0.55 : 0.3);
    case SystemColor::textBackground:
        return dark ? hex(0x1E1E1E) : hex(0xFFFFFF);
    case SystemColor::separator:
        return ink(strong ? 0.4 : 0.1);
    case SystemColor::accent:
        if (strong) {
            return dark ? hex(0x66B0FF) : hex(0x0040DD);
        }
        return dark ? hex(0x0A84FF) : hex(0x007AFF);
    case SystemColor::windowBackground:
        return dark ? hex(0x262626) : hex(0xECECEC);
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return {};
}

Rgba resolve(ColorToken token, Appearance appearance) {
    const Definition& entry = definition(token);
    // Without a high-contrast pair the normal shade is taken, but the appearance is passed on
    // unchanged. So untypedText, which has no pair, still becomes fully opaque through the label
    // colour.
    if (appearance.highContrast && entry.highContrastLight && entry.highContrastDark) {
        return resolveShade(appearance.dark ? *entry.highContrastDark : *entry.highContrastLight, appearance);
    }
    return resolveShade(appearance.dark ? entry.dark : entry.light, appearance);
}

std::span<const ColorToken, 6> greenRamp() {
    return greens;
}
std::span<const ColorToken, 6> chartRamp() {
    return charts;
}
std::span<const ColorToken, 6> sliceRamp() {
    return slices;
}

ColorToken heatmapStopColor(int index) {
    // The checked access throws std::out_of_range for a bad index; a negative one turns into a
    // huge unsigned value and is caught too.
    return heatmapStops.at(static_cast<std::size_t>(index));
}

std::array<GradientStop, 5> heatmapLegendGradient() {
    std::array<GradientStop, 5> stops{};
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Rescales the ratios 0.65 to 1.3 onto 0 to 1. The divisor is the span 1.3 - 0.65, which
        // happens to equal the lowest stop. Ratio 1.0 lands at about 0.54, so the legend's stops
        // are not evenly spaced.
        stops[i] = {heatmapStops[i], (heatmapRatioStops[i] - 0.65) / 0.65};
    }
    return stops;
}

Rgba speedHeatColor(Appearance appearance, double speedRatio) {
    // Only the dark flag picks the set: the heatmap has no high-contrast colours of its own.
    const Appearance plain{appearance.dark, false};
    const auto stopColour = [plain](std::size_t i) { return resolve(heatmapStops[i], plain); };
    // A value that is not a number has to be caught here: it fails the comparisons below and would
    // end up with the fastest colour.
    if (std::isnan(speedRatio) || speedRatio <= heatmapRatioStops[0]) {
        return stopColour(0);
    }
    for (std::size_t i = 1; i < heatmapRatioStops.size(); ++i) {
        if (speedRatio <= heatmapRatioStops[i]) {
            // Position between the two neighbouring stops: ratio 0.75 lies halfway from 0.65 to
            // 0.85 and blends the first two colours equally. The stops must rise strictly, or this
            // could divide by zero.
            const double fraction =
                (speedRatio - heatmapRatioStops[i - 1]) / (heatmapRatioStops[i] - heatmapRatioStops[i - 1]);
            return blend(stopColour(i - 1), stopColour(i), fraction);
        }
    }
    // Ratios above 1.3 keep the last colour.
    return stopColour(4);
}

Rgba performanceColor(double fraction) {
    // The performance tokens have the same shade in light and dark and no high-contrast pair, so
    // the appearance chosen here does not affect the result.
    const Appearance plain{};
    if (std::isnan(fraction)) {
        return resolve(ColorToken::performanceFull, plain);
    }
    struct Stop {
        double at;
        ColorToken token;
    };
    // The middle colour appears at both 0.5 and 0.75, which makes a flat stretch: 0.6 gives plain
    // performanceMid, and the blend towards performanceFull starts above 0.75.
    static constexpr std::array<Stop, 5> stops{{{0, ColorToken::performanceLow},
                                                {0.25, ColorToken::performanceMidLow},
                                                {0.5, ColorToken::performanceMid},
                                                {0.75, ColorToken::performanceMid},
                                                {1, ColorToken::performanceFull}}};
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    std::size_t upper = 1;
    // Finds the first stop not below the value. Stopping at the last index keeps the access in
    // range; for 0.875 it ends on the last stop, and the blend is half performanceMid, half
    // performanceFull.
    while (upper < stops.size() - 1 && clamped > stops[upper].at) {
        ++upper;
    }
    const Stop& low = stops[upper - 1];
    const Stop& high = stops[upper];
    return blend(resolve(low.token, plain), resolve(high.token, plain),
                 (clamped - low.at) / (high.at - low.at));
}

double contrastRatio(const Rgba& first, const Rgba& second) {
    const auto luminance = [](const Rgba& colour) {
        const auto linear = [](double component) {
            // Undoes the sRGB transfer curve, because the luminance weights apply to linear light.
            // Alpha is not read.
            return component <= 0.04045 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
    };
    const double a = luminance(first);
    const double b = luminance(second);
    // Taking the larger luminance on top makes the argument order irrelevant. White against black
    // gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgba labelOn(const Rgba& fill, Appearance appearance) {
    const Rgba white = whiteLevel(1);
    if (!appearance.highContrast) {
        return white;
    }
    const Rgba black = whiteLevel(0);
    // A tie goes to white. The fill's alpha does not count, so a translucent fill is judged as if
    // opaque.
    return contrastRatio(white, fill) >= contrastRatio(black, fill) ? white : black;
}

// More runs give a lower-numbered green. The limits are tested from the top down, so 7 runs skip
// the first two and give green3; two or fewer, zero included, fall through to green6.
ColorToken practiceCalendarColor(long long runs) {
    if (runs >= 11) {
        return ColorToken::green1;
    }
    if (runs >= 8) {
        return ColorToken::green2;
    }
    if (runs >= 6) {
        return ColorToken::green3;
    }
    if (runs >= 4) {
        return ColorToken::green4;
    }
    if (runs == 3) {
        return ColorToken::green5;
    }
    return ColorToken::green6;
}

} // namespace keystrel::ui
