/*
 * Compares DotNetFormat's texts with fixed .NET-style examples for durations, floats, dates,
 * sector times and padded integers, and reads durations back. Durations are counted in ticks of
 * 100 nanoseconds, so 10,000,000 ticks are one second. Reading gives an empty result for malformed
 * or out-of-range text. The random test also holds DotNetFormat and TimeSpan against each other,
 * so a change to one duration format has to be made in both.
 */
#include "api/formats/DotNetFormat.h"
#include "core/TimeSpan.h"

#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace keystrel {
namespace {

using namespace std::chrono;

// The lowest value has no positive counterpart in 64 bits, so a writer that simply negates it
// overflows. That is why it appears among the cases of both duration writing and padding.
constexpr int64_t minTicks = std::numeric_limits<int64_t>::min();
constexpr int64_t maxTicks = std::numeric_limits<int64_t>::max();

TEST(DotNetFormat, WritesDurationsInTheConstantFormat) {
    // The day part appears only from a full day on: 900,000,000,000 ticks are 864,000,000,000 for
    // one day plus 36,000,000,000 for one hour. A fraction is either absent or seven digits long,
    // so -15,000,000 ticks end in .5000000.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00:00:00"},
        {1, "00:00:00.0000001"},
        {10'000'000, "00:00:01"},
        {-15'000'000, "-00:00:01.5000000"},
        {864'000'000'000, "1.00:00:00"},
        {900'000'000'000, "1.01:00:00"},
        {minTicks, "-10675199.02:48:05.4775808"},
        {maxTicks, "10675199.02:48:05.4775807"},
    };
    for (const auto& [ticks, text] : cases) {
        EXPECT_EQ(DotNetFormat::timeSpanText(ticks), text) << ticks;
        EXPECT_EQ(DotNetFormat::parseTimeSpan(text), ticks) << text;
    }
}

TEST(DotNetFormat, ReadsWellFormedDurations) {
    // Reading is more lenient than writing: blanks in front or behind, single digits, a plus sign
    // and short fractions are accepted. A fraction counts from the left, so .5 is 5,000,000 ticks,
    // and 1.02:03:04.5 is 93,784.5 seconds or 937,845,000,000 ticks.
    const std::pair<const char*, int64_t> cases[] = {
        {"  01:02:03  ", 37'230'000'000},
        {"\t01:02:03", 37'230'000'000},
        {"1.02:03:04.5", 937'845'000'000},
        {"00:00:00.1234567", 1'234'567},
        {"-00:00:01", -10'000'000},
        {"1:2:3", 37'230'000'000},
        {"23:59:59.9999999", 863'999'999'999},
        {"+01:00:00", 36'000'000'000},
    };
    for (const auto& [text, ticks] : cases) {
        EXPECT_EQ(DotNetFormat::parseTimeSpan(text), ticks) << text;
    }
}

TEST(DotNetFormat, RefusesMalformedDurations) {
    // Besides broken syntax, the list holds parts just out of range, such as hour 24, and a
    // fraction of eight digits. 10675200 days is one day more than 64-bit ticks can hold and must
    // be refused, not wrapped round.
    for (const char* text :
         {"00:00:00.12345678", "00:00:00.", "24:00:00", "00:60:00", "00:00:60", "01:02", "01::02:03", "",
          "10675200.00:00:00", "01:02:03:04", ".01:02:03", "x.01:02:03", "01:02:0x", "00:-1:00", "01:02:03\n",
          "- 01:02:03", "1.2.03:04:05", "00:00:00.1 2", "99999999999999999999.00:00:00"}) {
        EXPECT_FALSE(DotNetFormat::parseTimeSpan(text)) << '"' << text << '"';
    }
}

// The engine's writer is the one writer; this reader must read back all it writes, and both readers agree
// on every such text.
TEST(DotNetFormat, ReadsBackEveryWrittenDurationOfRandomTicks) {
    // The fixed seed gives the same sequence of generator values on each run, so a failure can be
    // repeated.
    std::mt19937_64 random(20240801);
    std::uniform_int_distribution<int64_t> anyTicks(minTicks, maxTicks);
    // Values drawn from the full range nearly always span a great many days. Every other draw
    // therefore comes from minus one to plus two days, where the sign and the day part come and
    // go.
    std::uniform_int_distribution<int64_t> raceTicks(-TimeSpan::ticksPerDay, 2 * TimeSpan::ticksPerDay);
    for (int i = 0; i < 20'000; ++i) {
        const int64_t ticks = i % 2 == 0 ? anyTicks(random) : raceTicks(random);
        const std::string text = DotNetFormat::timeSpanText(ticks);
        ASSERT_EQ(text, TimeSpan::dotNetText(TimeSpan{ticks}));
        ASSERT_EQ(DotNetFormat::parseTimeSpan(text), ticks) << text;
        ASSERT_EQ(TimeSpan::parseDotNet(text), TimeSpan{ticks}) << text;
    }
}

TEST(DotNetFormat, WritesFloatsAsDotNetDoes) {
    // Floats are written with the fewest digits that still identify the value, so 0.1F is 0.1.
    // Very small and very large values switch to an exponent of at least two digits, and negative
    // zero keeps its sign.
    const std::pair<float, const char*> cases[] = {
        {0.0F, "0"},
        {-0.0F, "-0"},
        {42.0F, "42"},
        {42.5F, "42.5"},
        {57.5F, "57.5"},
        {0.1F, "0.1"},
        {87.53F, "87.53"},
        {1e-05F, "1E-05"},
        {1.5e20F, "1.5E+20"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "∞"},
        {-std::numeric_limits<float>::infinity(), "-∞"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(DotNetFormat::numberText(value), text) << text;
    }
}

TEST(DotNetFormat, WritesDatesInUtcWithWholeSeconds) {
    // The 900 milliseconds are cut off, not rounded. In the next case rounding up would even move
    // the text from 31 July to 1 August.
    const Date date = Date{sys_days{2024y / August / 1}} + milliseconds{900};
    EXPECT_EQ(DotNetFormat::dateText(date), "2024-08-01 00:00:00");
    EXPECT_EQ(DotNetFormat::dateText(Date{sys_days{2024y / July / 31}} + hours{23} + minutes{59} +
                                     seconds{59} + milliseconds{900}),
              "2024-07-31 23:59:59");
    // The year is padded to four digits, so 987 becomes 0987.
    EXPECT_EQ(
        DotNetFormat::dateText(Date{sys_days{year{987} / March / 4}} + hours{5} + minutes{6} + seconds{7}),
        "0987-03-04 05:06:07");
}

TEST(DotNetFormat, WritesSectorsWithSecondsInThreeDigits) {
    // The parts are hours, minutes and then seconds in three digits: 3725 seconds are 1 h 2 min 5
    // s, hence S01:02.005. Fractions are dropped, so 59.999 seconds give 059. Whole days are
    // dropped too, so 25 hours show as 01, and for -65 seconds the minutes and the seconds each
    // carry their own sign.
    const std::pair<int64_t, const char*> cases[] = {
        {599'990'000, "S00:00.059"},
        {650'000'000, "S00:01.005"},
        {3725 * TimeSpan::ticksPerSecond, "S01:02.005"},
        {25 * TimeSpan::ticksPerHour, "S01:00.000"},
        {0, "S00:00.000"},
        {-65 * TimeSpan::ticksPerSecond, "S00:-01.-005"},
    };
    for (const auto& [ticks, text] : cases) {
        EXPECT_EQ(DotNetFormat::sectorText(ticks), text) << ticks;
    }
}

TEST(DotNetFormat, PadsIntegersToTheirWidthInDigits) {
    // The width counts digits and not the sign, and a longer number is not cut. The lowest 64-bit
    // value has 19 digits, so width 20 adds one zero.
    EXPECT_EQ(DotNetFormat::paddedInteger(-5, 3), "-005");
    EXPECT_EQ(DotNetFormat::paddedInteger(7, 0), "7");
    EXPECT_EQ(DotNetFormat::paddedInteger(1234, 2), "1234");
    EXPECT_EQ(DotNetFormat::paddedInteger(0, 2), "00");
    EXPECT_EQ(DotNetFormat::paddedInteger(minTicks, 20), "-09223372036854775808");
}

} // namespace
} // namespace keystrel
