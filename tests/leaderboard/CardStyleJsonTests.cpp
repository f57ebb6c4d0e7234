/*
 * Pins down how a leaderboard card style turns into JSON text and back. Writing is compared byte
 * for byte, with a fixed member order and absent ids left out. Reading is lenient within limits: a
 * text that is damaged, too long or too deeply nested gives no style, while a readable object
 * gives one even when some of its members are unusable. Most of the strictness rests on comparing
 * whole styles, where an absent id and an empty one count as different.
 */
#include "app/leaderboard/style/LeaderboardCardStyle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace keystrel {
namespace {

using Style = LeaderboardCardStyle;

// Absent ids leave no trace in the text, not even a null, whereas the enumerations, the thickness
// and the schema version are written even at their defaults.
constexpr std::string_view defaultText =
    R"({"name":{"weight":"SemiBold","style":"Normal","case":"Default","colorMode":"Solid"},)"
    R"("accent":{"thickness":3,"size":"Medium"},)"
    R"("speed":{"weight":"SemiBold","style":"Normal","case":"Default","colorMode":"Solid"},"schemaVersion":1})";

// Differs from the default in name, accent, speed and theme, so a part lost in writing or reading
// shows up. The speed part sets a solid colour but no font or gradient, which shows that absent
// ids are skipped one by one.
Style designed() {
    Style style;
    style.name = {"barlow-condensed",     Style::Weight::black,       Style::FontStyle::italic,
                  Style::TextCase::upper, Style::ColorMode::gradient, std::string("ocean"),
                  std::string("navy")};
    style.accent = {"wave", "gold", 5, Style::AccentSize::longSize};
    style.speed = {std::nullopt,
                   Style::Weight::light,
                   Style::FontStyle::smallCaps,
                   Style::TextCase::lower,
                   Style::ColorMode::solid,
                   std::nullopt,
                   "white"};
    style.themeID = "galaxy";
    return style;
}

// EXPECT_TRUE records a failed parse without stopping the test, so a default TextStyle is returned
// then instead of dereferencing an empty optional.
Style::TextStyle parsedName(const std::string& nameObject) {
    const auto style = Style::parse(R"({"name":)" + nameObject + "}");
    EXPECT_TRUE(style.has_value()) << nameObject;
    return style ? style->name : Style::TextStyle{};
}

TEST(CardStyleJson, TheDefaultStyleIsWrittenByteForByte) {
    EXPECT_EQ(Style{}.jsonText(), defaultText);
    EXPECT_EQ(defaultText.size(), 227U);
    EXPECT_TRUE(Style{}.isDefault());
    EXPECT_FALSE(designed().isDefault());
}

TEST(CardStyleJson, ADesignedStyleWritesEveryPresentMemberInOrder) {
    EXPECT_EQ(designed().jsonText(),
              R"({"name":{"fontId":"barlow-condensed","weight":"Black","style":"Italic","case":"Upper",)"
              R"("colorMode":"Gradient","gradientId":"ocean","solidColorId":"navy"},)"
              R"("accent":{"accentId":"wave","colorId":"gold","thickness":5,"size":"Long"},)"
              R"("speed":{"weight":"Light","style":"SmallCaps","case":"Lower","colorMode":"Solid",)"
              R"("solidColorId":"white"},"themeId":"galaxy","schemaVersion":1})");
}

TEST(CardStyleJson, StylesReadBackEqual) {
    std::vector<Style> styles{Style{}, designed()};
    // An empty id must come back as an empty string and not as absent, so it has to be written as
    // "". The thickness of -4 must survive as well, which rules out clamping it to positive
    // values.
    Style empty;
    empty.name.fontID = "";
    empty.themeID = "";
    empty.accent.thickness = -4;
    styles.push_back(empty);
    Style escaped;
    escaped.name.fontID = "a\"b\\c/d\n\x01";
    escaped.themeID = "ünïcödé 🏁";
    styles.push_back(escaped);
    for (const Style& style : styles) {
        const auto text = style.jsonText();
        EXPECT_EQ(Style::parse(text), style) << text;
        EXPECT_EQ(Style(style).jsonText(), text);
    }
    EXPECT_NE(escaped.jsonText().find(R"("a\"b\\c\/d\n\u0001")"), std::string::npos);
}

// Bytes that are not UTF-8 cost only the id that holds them; the text stays readable and the other
// members survive. Reading is stricter, as a single such byte makes a whole text unusable in the
// next test.
TEST(CardStyleJson, AnIdThatIsNotUtf8IsWrittenEmpty) {
    Style style;
    style.themeID = std::string("\xff\xfe", 2);
    style.name.fontID = "ok";
    const auto text = style.jsonText();
    EXPECT_NE(text.find(R"("themeId":"")"), std::string::npos) << text;
    EXPECT_EQ(Style::parse(text)->name.fontID, "ok");
}

TEST(CardStyleJson, UnusableTextsGiveNoStyle) {
    // The entries are missing or blank texts, valid JSON whose root is not an object, and broken
    // input. The last one has maximumTextSize - 1 spaces before two braces, so it is one byte over
    // the limit although its content alone would be accepted.
    const std::vector<std::optional<std::string>> texts{std::nullopt,
                                                        "",
                                                        "   ",
                                                        "\t\u00a0",
                                                        "\n\n",
                                                        "[]",
                                                        "null",
                                                        "42",
                                                        R"("text")",
                                                        "{",
                                                        "{} {}",
                                                        "{\"a\":1,}",
                                                        std::string(R"({"name":")") + "\xff" + R"("})",
                                                        std::string(Style::maximumTextSize - 1, ' ') + "{}"};
    for (const auto& text : texts) {
        EXPECT_FALSE(Style::parse(text).has_value()) << text.value_or("(none)");
    }
    EXPECT_EQ(Style::parse("{}"), Style{});
    EXPECT_EQ(Style::parse(" {}\n"), Style{});
    // Exactly maximumTextSize bytes: the limit is inclusive, and padding counts towards it.
    EXPECT_EQ(Style::parse(std::string(Style::maximumTextSize - 2, ' ') + "{}"), Style{});
}

TEST(CardStyleJson, DeeplyNestedTextsGiveNoStyle) {
    // The outer object is the first level, so depth - 1 arrays go inside it: depth 3 gives
    // {"x":[[]]}. The member x is unknown and ignored, which is why an accepted text equals the
    // default style.
    const auto nested = [](int depth) {
        return R"({"x":)" + std::string(static_cast<std::size_t>(depth - 1), '[') +
               std::string(static_cast<std::size_t>(depth - 1), ']') + "}";
    };
    EXPECT_EQ(Style::parse(nested(Style::maximumDepth)), Style{});
    EXPECT_FALSE(Style::parse(nested(Style::maximumDepth + 1)).has_value());
    // Brackets inside texts do not count.
    EXPECT_TRUE(Style::parse(R"({"themeId":"[[[[[[[[[[[[[[[[[[[[\"[[["})").has_value());
}

TEST(CardStyleJson, MemberNamesMatchInAnyLetterCase) {
    const auto style = Style::parse(R"({"NAME":{"WEIGHT":"bold","FontID":"martel"},"ThemeID":"neon",)"
                                    R"("aCcEnT":{"ACCENTID":"line","Thickness":7}})");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->name.weight, Style::Weight::bold);
    EXPECT_EQ(style->name.fontID, "martel");
    EXPECT_EQ(style->themeID, "neon");
    EXPECT_EQ(style->accent.accentID, "line");
    EXPECT_EQ(style->accent.thickness, 7);
    // The Kelvin sign lower-cases to k.
    EXPECT_EQ(Style::parse("{\"accent\":{\"thic\u212Aness\":2}}")->accent.thickness, 2);
}

TEST(CardStyleJson, EnumerationsReadNamesPositionsOrFallBack) {
    struct Case {
        std::string weight;
        Style::Weight expected;
    };
    // A number is cut towards zero and used as a position: 4.9 becomes 4 (black) and -0.5 becomes
    // 0 (light). A string may be a name in any letter case or a whole number, so "+4" works but "
    // 4" and "4.0" do not. Positions out of range, such as 5, and values of other types give
    // semiBold, the default weight.
    const std::vector<Case> cases{
        {R"("semibold")", Style::Weight::semiBold},
        {R"("SEMIBOLD")", Style::Weight::semiBold},
        {R"("sEmIbOlD")", Style::Weight::semiBold},
        {R"("Light")", Style::Weight::light},
        {R"("4")", Style::Weight::black},
        {R"("+4")", Style::Weight::black},
        {"4", Style::Weight::black},
        {"4.9", Style::Weight::black},
        {"0", Style::Weight::light},
        {"-0.5", Style::Weight::light},
        {"5", Style::Weight::semiBold},
        {R"("5")", Style::Weight::semiBold},
        {R"("-1")", Style::Weight::semiBold},
        {"true", Style::Weight::semiBold},
        {R"("heavy")", Style::Weight::semiBold},
        {R"("")", Style::Weight::semiBold},
        {R"(" 4")", Style::Weight::semiBold},
        {R"("4.0")", Style::Weight::semiBold},
        {"null", Style::Weight::semiBold},
        {"[4]", Style::Weight::semiBold},
        {"1e300", Style::Weight::semiBold},
        {"18446744073709551615", Style::Weight::semiBold},
        {R"("99999999999999999999")", Style::Weight::semiBold},
    };
    for (const auto& [weight, expected] : cases) {
        EXPECT_EQ(parsedName(R"({"weight":)" + weight + "}").weight, expected) << weight;
    }
    const auto name = parsedName(R"({"style":"SMALLCAPS","case":2,"colorMode":"1"})");
    EXPECT_EQ(name.style, Style::FontStyle::smallCaps);
    EXPECT_EQ(name.textCase, Style::TextCase::lower);
    EXPECT_EQ(name.colorMode, Style::ColorMode::gradient);
}

TEST(CardStyleJson, ThicknessReadsNumbersAndLiterals) {
    struct Case {
        std::string thickness;
        int64_t expected;
    };
    // Unlike the enumerations, the thickness ignores digits in a string but takes booleans as 1
    // and 0. Fractions are cut towards zero, and values beyond int64_t stop at its limits instead
    // of wrapping, so 18446744073709551615 reads as INT64_MAX.
    const std::vector<Case> cases{{R"("5")", 3},
                                  {"true", 1},
                                  {"false", 0},
                                  {"2.7", 2},
                                  {"-2.7", -2},
                                  {"-40", -40},
                                  {"null", 3},
                                  {"{}", 3},
                                  {"1e300", INT64_MAX},
                                  {"-1e300", INT64_MIN},
                                  {"18446744073709551615", INT64_MAX}};
    for (const auto& [thickness, expected] : cases) {
        const auto style = Style::parse(R"({"accent":{"thickness":)" + thickness + "}}");
        ASSERT_TRUE(style) << thickness;
        EXPECT_EQ(style->accent.thickness, expected) << thickness;
    }
}

TEST(CardStyleJson, MembersOfTheWrongTypeTakeTheirDefaults) {
    // A wrong type costs only the member it appears in: the numeric fontId is dropped while the
    // weight beside it is still read. A string or an array in place of an object resets that
    // object alone to its defaults.
    const auto style =
        Style::parse(R"({"name":{"fontId":12,"weight":"bold","gradientId":null},)"
                     R"("accent":"wave","speed":[1],"themeId":false,"schemaVersion":"x","extra":{}})");
    ASSERT_TRUE(style);
    EXPECT_FALSE(style->name.fontID);
    EXPECT_EQ(style->name.weight, Style::Weight::bold);
    EXPECT_FALSE(style->name.gradientID);
    EXPECT_EQ(style->accent, Style::AccentStyle{});
    EXPECT_EQ(style->speed, Style::TextStyle{});
    EXPECT_FALSE(style->themeID);
}

TEST(CardStyleJson, AReplacedObjectTakesFallbacksForItsMissingMembers) {
    const auto style = Style::parse(R"({"name":{"case":"upper"},"accent":{"accentId":"line"}})");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->name.weight, Style::Weight::semiBold);
    EXPECT_EQ(style->name.textCase, Style::TextCase::upper);
    EXPECT_EQ(style->accent.thickness, 3);
    EXPECT_EQ(style->accent.size, Style::AccentSize::medium);
    EXPECT_EQ(style->speed, Style::TextStyle{});
}

// Raw values are a spelling of their own, "semiBold" here against "SemiBold" in the JSON text, and
// their lookup is case-sensitive. Since default, short and long are C++ keywords, those
// enumerators need longer names than their raw values.
TEST(CardStyleJson, RawValuesMatchExactly) {
    EXPECT_EQ(rawValue(Style::Weight::semiBold), "semiBold");
    EXPECT_EQ(rawValue(Style::TextCase::defaultCase), "default");
    EXPECT_EQ(rawValue(Style::AccentSize::shortSize), "short");
    EXPECT_EQ(weightFromRawValue("semiBold"), Style::Weight::semiBold);
    EXPECT_FALSE(weightFromRawValue("SemiBold"));
    EXPECT_EQ(textCaseFromRawValue("default"), Style::TextCase::defaultCase);
    EXPECT_EQ(accentSizeFromRawValue("long"), Style::AccentSize::longSize);
    EXPECT_FALSE(fontStyleFromRawValue(""));
    EXPECT_EQ(colorModeFromRawValue("gradient"), Style::ColorMode::gradient);
}

} // namespace
} // namespace keystrel
