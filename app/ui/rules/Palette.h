#pragma once

#include "app/ui/rules/Colour.h"

#include <array>
#include <span>
#include <string_view>

namespace keystrel::ui {

// The platform's semantic colours that some tokens stand for. Linux has no such shared set, so the kit
// defines them once here in the spirit of the desktop's usual label and separator greys.
enum class SystemColor {
    label,
    secondaryLabel,
    tertiaryLabel,
    textBackground,
    separator,
    accent,
    windowBackground,
};

enum class ColorToken {
    typedCorrect,
    typedWrong,
    typedWrongFill,
    timingFastest,
    timingFaster,
    timingSlow,
    caret,
    timingNone,
    performanceLow,
    performanceMidLow,
    performanceMid,
    performanceFull,
    keyNeutral,
    handNeutral,
    success,
    successFill,
    warning,
    danger,
    infoFill,
    warningBannerFill,
    dangerBannerFill,
    heatmapMistake,
    cardFill,
    cardFillSecondary,
    cardStroke,
    skeleton,
    untypedText,
    panelFill,
    highlightTint,
    green1,
    green2,
    green3,
    green4,
    green5,
    green6,
    chart0,
    chart1,
    chart2,
    chart3,
    chart4,
    chart5,
    slice0,
    slice1,
    slice2,
    slice3,
    slice4,
    slice5,
    heatmapStop0,
    heatmapStop1,
    heatmapStop2,
    heatmapStop3,
    heatmapStop4,
};

// Every token in declaration order, for the views that expose them by name.
[[nodiscard]] std::span<const ColorToken> allColorTokens();
[[nodiscard]] std::string_view tokenName(ColorToken token);

[[nodiscard]] Rgba resolve(SystemColor color, Appearance appearance);
[[nodiscard]] Rgba resolve(ColorToken token, Appearance appearance);

[[nodiscard]] std::span<const ColorToken, 6> greenRamp();
[[nodiscard]] std::span<const ColorToken, 6> chartRamp();
[[nodiscard]] std::span<const ColorToken, 6> sliceRamp();

// The speed-ratio stops of the word heatmap, in the order of their tokens.
inline constexpr std::array<double, 5> heatmapRatioStops{0.65, 0.85, 1.0, 1.06, 1.3};

// `index` must be 0 to 4.
[[nodiscard]] ColorToken heatmapStopColor(int index);

struct GradientStop {
    ColorToken token;
    double location;
};

[[nodiscard]] std::array<GradientStop, 5> heatmapLegendGradient();

// The colour of a word by the ratio of its speed to the session's typical speed.
[[nodiscard]] Rgba speedHeatColor(Appearance appearance, double speedRatio);

[[nodiscard]] Rgba performanceColor(double fraction);

[[nodiscard]] ColorToken practiceCalendarColor(long long runs);

// The contrast ratio of two opaque colours by their relative luminance, from 1 to 21.
[[nodiscard]] double contrastRatio(const Rgba& first, const Rgba& second);

// The text on a filled control (a prominent button, a highlighted item, a badge): white, and in high contrast
// black where the fill is too light for white, as the light accent of dark high contrast is.
[[nodiscard]] Rgba labelOn(const Rgba& fill, Appearance appearance);

} // namespace keystrel::ui
