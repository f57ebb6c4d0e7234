/*
 * Checks how time spans, digits, percentages and numbers turn into display texts, comparing whole
 * strings byte for byte. The clock cases build a TimeSpan straight from ticks, ten million to a
 * second, so no floating-point rounding reaches the formatter. Each call names its locale, which
 * keeps the results independent of the machine's settings. en_US shows the plain form, while de_DE
 * and ar_EG show other separators and digits.
 */
#include "core/ClockText.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace keystrel;

namespace {

constexpr int64_t second = TimeSpan::ticksPerSecond;

// Dereferences the result of fromSeconds without a check, so pass only values that a TimeSpan can
// hold.
TimeSpan seconds(double value) {
    return *TimeSpan::fromSeconds(value);
}

// Without sign a negative span prints its size alone: -12500000 ticks give "01.25", but "-01.25"
// with it.
struct ClockCase {
    int64_t ticks;
    int digits;
    bool sign;
    const char* text;
};

} // namespace

// Fractions are cut, not rounded: 12.3456789 s with three digits is 12.345, not 12.346. Whole
// hours drop out, so 3665 s reads 01:05.00. A tick is the seventh decimal, so asking for nine
// digits still gives seven. The smallest int64_t has no positive counterpart, so its size can't be
// found by plain negation.
TEST(ClockText, WritesStopwatchTextsWithTruncatedFractions) {
    const ClockCase cases[] = {
        {123456789, 3, false, "12.345"},     {500000, 3, false, "0.050"},
        {4000, 3, false, "0.000"},           {755000000, 2, false, "01:15.50"},
        {36650000000, 2, false, "01:05.00"}, {12500000, 2, true, "+01.25"},
        {-12500000, 2, true, "-01.25"},      {-12500000, 2, false, "01.25"},
        {420000000, 0, false, "42"},         {4000000, 0, false, "0"},
        {5000000, 2, false, "0.50"},         {52500000, 2, false, "05.25"},
        {655000000, 2, false, "01:05.50"},   {4567000, 3, true, "+0.456"},
        {-12340000, 3, true, "-01.234"},     {12345678, 7, false, "01.2345678"},
        {12345678, 9, false, "01.2345678"},  {std::numeric_limits<int64_t>::min(), 3, true, "-48:05.477"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clockText(TimeSpan{c.ticks}, c.digits, "0.00", c.sign, "en_US"), c.text) << c.ticks;
    }
}

// A zero span returns the caller's zero text, ignoring digits and sign. Its digits are still
// localized, hence "0,00" in German.
TEST(ClockText, ZeroGivesTheZeroTextWithoutASign) {
    EXPECT_EQ(clockText(TimeSpan{0}, 2, "0.00", true, "en_US"), "0.00");
    EXPECT_EQ(clockText(TimeSpan{0}, 3, "No Time", true, "en_US"), "No Time");
    EXPECT_EQ(clockText(TimeSpan{0}, 2, "0.00", false, "de_DE"), "0,00");
}

// Minutes run past 59 because there is no hour field: 6000 s is 100:00. Negative spans show 00:00.
TEST(ClockText, MinutesAndSecondsRoundDownAndNeverWrap) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan{0}, "00:00"},
        {seconds(5.9), "00:05"},
        {seconds(75), "01:15"},
        {seconds(3600), "60:00"},
        {seconds(6000), "100:00"},
        {seconds(-3), "00:00"},
        {TimeSpan{std::numeric_limits<int64_t>::min()}, "00:00"},
    };
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(minutesSecondsText("en_US", span), text) << span.ticks;
    }
}

TEST(LocalizeDigits, KeepsWesternPointTextsAndRewritesOthers) {
    EXPECT_EQ(localizeDigits("12.345", "en_US"), "12.345");
    EXPECT_EQ(localizeDigits("12.345", "de_DE"), "12,345");
    EXPECT_EQ(localizeDigits("01:15.50", "ar_EG"), "٠١:١٥٫٥٠");
    EXPECT_EQ(localizeDigits("+0.456 s", "ar_EG"), "+٠٫٤٥٦ s");
    // A keycap is one user-perceived character, not a digit.
    EXPECT_EQ(localizeDigits("1\xEF\xB8\x8F\xE2\x83\xA3 2", "ar_EG"), "1\xEF\xB8\x8F\xE2\x83\xA3 ٢");
    // An unknown locale leaves the text as it was.
    EXPECT_EQ(localizeDigits("12.5", "no_such_locale"), "12.5");
}

TEST(LocalizeDigits, ClocksUseTheLocaleDigitsButKeepAnAsciiSign) {
    EXPECT_EQ(clockText(TimeSpan{-12340000}, 3, "0.00", true, "ar_EG"), "-٠١٫٢٣٤");
    EXPECT_EQ(minutesSecondsText("ar_EG", seconds(75)), "٠١:١٥");
    EXPECT_EQ(clockText(TimeSpan{0}, 2, "0.00", false, "ar_EG"), "٠٫٠٠");
    // The hyphenated locale name must work like the one with an underscore.
    EXPECT_EQ(clockText(TimeSpan{second}, 2, "0.00", false, "ar-EG"), "٠١٫٠٠");
}

// Rounding must not turn a partial share into 0% or 100%: 851 of 852 is 99.88% and stays at 99%,
// while 1 of 852 is 0.12% and rises to 1%. Exact halves, whole shares and shares above one pass
// through unchanged.
TEST(NumberText, AShareBetweenNoneAndAllNeverReadsAsEither) {
    struct Case {
        double fraction;
        int digits;
        const char* text;
        int64_t whole;
    };
    const std::vector<Case> cases{
        {851.0 / 852, 0, "99%", 99}, {1.0 / 852, 0, "1%", 1}, {0.99999, 2, "99.99%", 99},
        {0.000001, 2, "0.01%", 1},   {0.995, 0, "99%", 99},   {0.005, 0, "1%", 1},
        {0.5, 0, "50%", 50},         {1.0, 0, "100%", 100},   {1.25, 0, "125%", 125},
    };
    for (const auto& [fraction, digits, text, whole] : cases) {
        EXPECT_EQ(percentText("en_US", fraction, digits), text) << fraction;
        EXPECT_EQ(wholePercent(fraction), whole) << fraction;
    }
    EXPECT_EQ(percentText("en_US", 0.99999, 0, 1), "99.9%");
    EXPECT_EQ(wholePercent(std::numeric_limits<double>::infinity()), 0);
}

TEST(NumberText, FormatsPercentagesAndDecimalsInTheLocale) {
    EXPECT_EQ(percentText("en_US", 1.0, 0), "100%");
    EXPECT_EQ(percentText("en_US", 0.975, 2), "97.50%");
    EXPECT_EQ(percentText("en_US", 0.966667, 2), "96.67%");
    EXPECT_EQ(percentText("de_DE", 0.975, 2), "97,50\xC2\xA0%");
    // The bytes after the digits are the Arabic percent sign and the invisible Arabic letter mark.
    EXPECT_EQ(percentText("ar_EG", 0.975, 2), "٩٧٫٥٠\xD9\xAA\xD8\x9C");
    EXPECT_EQ(percentText("en_US", std::numeric_limits<double>::quiet_NaN(), 0), "0%");
    EXPECT_EQ(percentText("en_US", 0.0, 0), "0%");
    EXPECT_EQ(decimalText("en_US", 2.5, 1), "2.5");
    // 1234.25 is exact in binary, so this is a true tie, and it goes to the even digit 2.
    EXPECT_EQ(decimalText("en_US", 1234.25, 1), "1,234.2");
    EXPECT_EQ(decimalText("ar_EG", 1.2, 1), "١٫٢");
    // Whole numbers stay exact at the ends of their range, with or without grouping.
    EXPECT_EQ(wholeText("de_DE", 1234), "1.234");
    // A double can't hold this value exactly, so formatting through one would change the last
    // digits.
    EXPECT_EQ(wholeText("en_US", std::numeric_limits<int64_t>::max(), false), "9223372036854775807");
    EXPECT_EQ(wholeText("ar_EG", 1234, false), "١٢٣٤");
}
