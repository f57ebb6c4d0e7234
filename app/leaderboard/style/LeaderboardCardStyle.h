#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// How a racer's card is drawn, as the racer designed it: the name and the speed each in a font, weight,
// slant, letter case and a solid colour or a gradient, an accent stroke under the name, and a card theme.
// Every id is a catalogue id (LeaderboardStyleCatalog); an id the catalogue does not know draws the standard
// look. The style travels as one JSON text, written by `jsonText` and read back leniently by `parse`.
struct LeaderboardCardStyle {
    enum class Weight { light, regular, semiBold, bold, black };
    enum class FontStyle { normal, italic, smallCaps };
    // `defaultCase` is the case "default" (a keyword here).
    enum class TextCase { defaultCase, upper, lower };
    enum class ColorMode { solid, gradient };
    // `shortSize` and `longSize` are the cases "short" and "long".
    enum class AccentSize { shortSize, medium, longSize };

    struct TextStyle {
        // Absent: the system font.
        std::optional<std::string> fontID;
        Weight weight = Weight::semiBold;
        FontStyle style = FontStyle::normal;
        TextCase textCase = TextCase::defaultCase;
        ColorMode colorMode = ColorMode::solid;
        // Used in gradient mode.
        std::optional<std::string> gradientID;
        // Used in solid mode.
        std::optional<std::string> solidColorID;

        friend bool operator==(const TextStyle&, const TextStyle&) = default;
    };

    struct AccentStyle {
        // Absent: no accent.
        std::optional<std::string> accentID;
        // Absent: the stroke follows the name's colour.
        std::optional<std::string> colorID;
        // Points; clamped only when resolved.
        int64_t thickness = 3;
        AccentSize size = AccentSize::medium;

        friend bool operator==(const AccentStyle&, const AccentStyle&) = default;
    };

    TextStyle name;
    AccentStyle accent;
    TextStyle speed;
    std::optional<std::string> themeID;

    // Texts longer than this, or nested deeper than `maximumDepth` arrays and objects, give no style: a
    // style is a few hundred bytes, and the service hands us whatever a racer sent.
    static constexpr std::size_t maximumTextSize = 16 * 1024;
    static constexpr int maximumDepth = 16;

    [[nodiscard]] bool isDefault() const { return *this == LeaderboardCardStyle{}; }

    // One compact JSON object; never fails. An id that is not UTF-8 is written as an empty text.
    [[nodiscard]] std::string jsonText() const;

    // The style of any text, or none for a text that is missing, blank, not JSON, not a JSON object, too
    // long or too deep. Members are matched whatever their letter case; a member of the wrong type takes
    // its default and never spoils the others.
    [[nodiscard]] static std::optional<LeaderboardCardStyle>
    parse(const std::optional<std::string_view>& text);

    friend bool operator==(const LeaderboardCardStyle&, const LeaderboardCardStyle&) = default;
};

inline constexpr std::array allWeights{
    LeaderboardCardStyle::Weight::light, LeaderboardCardStyle::Weight::regular,
    LeaderboardCardStyle::Weight::semiBold, LeaderboardCardStyle::Weight::bold,
    LeaderboardCardStyle::Weight::black};
inline constexpr std::array allFontStyles{LeaderboardCardStyle::FontStyle::normal,
                                          LeaderboardCardStyle::FontStyle::italic,
                                          LeaderboardCardStyle::FontStyle::smallCaps};
inline constexpr std::array allTextCases{LeaderboardCardStyle::TextCase::defaultCase,
                                         LeaderboardCardStyle::TextCase::upper,
                                         LeaderboardCardStyle::TextCase::lower};
inline constexpr std::array allColorModes{LeaderboardCardStyle::ColorMode::solid,
                                          LeaderboardCardStyle::ColorMode::gradient};
inline constexpr std::array allAccentSizes{LeaderboardCardStyle::AccentSize::shortSize,
                                           LeaderboardCardStyle::AccentSize::medium,
                                           LeaderboardCardStyle::AccentSize::longSize};

// The raw values are the case names as the design writes them ("semiBold", "smallCaps", "default",
// "short"); building a case from one matches exactly.
[[nodiscard]] std::string_view rawValue(LeaderboardCardStyle::Weight weight);
[[nodiscard]] std::string_view rawValue(LeaderboardCardStyle::FontStyle style);
[[nodiscard]] std::string_view rawValue(LeaderboardCardStyle::TextCase textCase);
[[nodiscard]] std::string_view rawValue(LeaderboardCardStyle::ColorMode mode);
[[nodiscard]] std::string_view rawValue(LeaderboardCardStyle::AccentSize size);

[[nodiscard]] std::optional<LeaderboardCardStyle::Weight> weightFromRawValue(std::string_view raw);
[[nodiscard]] std::optional<LeaderboardCardStyle::FontStyle> fontStyleFromRawValue(std::string_view raw);
[[nodiscard]] std::optional<LeaderboardCardStyle::TextCase> textCaseFromRawValue(std::string_view raw);
[[nodiscard]] std::optional<LeaderboardCardStyle::ColorMode> colorModeFromRawValue(std::string_view raw);
[[nodiscard]] std::optional<LeaderboardCardStyle::AccentSize> accentSizeFromRawValue(std::string_view raw);

} // namespace keystrel
