/*
 * Pins down TimeSpan, a signed 64-bit count of 100 ns ticks, in its text, number and JSON forms.
 * The parser takes more forms than the writer makes, and JSON carries the same text. Parsing and
 * conversion from doubles give nullopt for what does not fit, arithmetic clamps to the ends of the
 * range, and JSON decoding throws DecodingError.
 */
#include "core/DecodingError.h"
#include "core/TimeSpan.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

using namespace keystrel;

namespace {

constexpr int64_t minTicks = std::numeric_limits<int64_t>::min();
constexpr int64_t maxTicks = std::numeric_limits<int64_t>::max();

struct TextCase {
    int64_t ticks;
    const char* text;
};

} // namespace

TEST(TimeSpan, WritesTheDotNetConstantFormat) {
    // Each pair is checked both ways. 1234567890123 ticks are 123456.7890123 s: a day of 86400 s
    // leaves 37056 s, which is 10:17:36. minTicks has no positive counterpart in int64_t, so
    // neither direction can simply negate it.
    const TextCase cases[] = {
        {0, "00:00:00"},
        {1, "00:00:00.0000001"},
        {15000000, "00:00:01.5000000"},
        {-36000000000, "-01:00:00"},
        {863999999999, "23:59:59.9999999"},
        {864000000000, "1.00:00:00"},
        {1234567890123, "1.10:17:36.7890123"},
        {-1, "-00:00:00.0000001"},
        {minTicks, "-10675199.02:48:05.4775808"},
        {maxTicks, "10675199.02:48:05.4775807"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeSpan::dotNetText(TimeSpan{c.ticks}), c.text) << c.ticks;
        EXPECT_EQ(TimeSpan::parseDotNet(c.text), TimeSpan{c.ticks}) << c.text;
    }
}

TEST(TimeSpan, ParsesLooseButWellFormedTexts) {
    // A fraction fills from the left, so .1 is 1000000 ticks; hours and minutes may pass 23 and
    // 59; empty fields are skipped. A first minus negates the whole, a second belongs to its
    // field: --1:2:3 is -(-1 h + 2 min + 3 s). In the last case each field is about 3.8e24 ticks,
    // past int64_t, before they cancel.
    const TextCase cases[] = {
        {10000000, "0:0:1"},
        {1000000, "00:00:00.1"},
        {1, "00:00:00.0000001"},
        {-864005000000, "-1.00:00:00.5"},
        {25 * TimeSpan::ticksPerHour, "25:00:00"},
        {99 * TimeSpan::ticksPerMinute, "00:99:00"},
        {TimeSpan::ticksPerHour + 2 * TimeSpan::ticksPerMinute + 3 * TimeSpan::ticksPerSecond, "1::2:3"},
        {TimeSpan::ticksPerHour + 2 * TimeSpan::ticksPerMinute + 3 * TimeSpan::ticksPerSecond, ":1:2:3"},
        {-TimeSpan::ticksPerMinute, "00:-1:00"},
        {TimeSpan::ticksPerSecond, "+0:0:+1"},
        {TimeSpan::ticksPerHour - 2 * TimeSpan::ticksPerMinute - 3 * TimeSpan::ticksPerSecond, "--1:2:3"},
        // Fields of opposite signs may cancel; only the sum must fit.
        {0, "106751991167300:-6405119470038000:0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeSpan::parseDotNet(c.text), TimeSpan{c.ticks}) << c.text;
    }
}

TEST(TimeSpan, RefusesMalformedAndOutOfRangeTexts) {
    // Spaces are not trimmed, a fraction has one to seven digits, and a sign needs digits after
    // it. 10675199.02:48:05.4775808 is one tick over the maximum; the same digits pass only with a
    // minus.
    const char* cases[] = {
        "12:30",
        "1:2:3:4",
        ".1:2:3",
        "1:2:3.",
        "1:2:3.12345678",
        "5.5",
        " 1:2:3",
        "1:2:x",
        "",
        "-",
        "1:2:+",
        "1:2:-",
        "1:2:+-3",
        "1:2:3 ",
        "1:2:3.1 ",
        "11000000.00:00:00", // eleven million days
        "10675199.02:48:05.4775808",
        "99999999999999999999:0:0",
    };
    for (const char* text : cases) {
        EXPECT_EQ(TimeSpan::parseDotNet(text), std::nullopt) << text;
    }
}

TEST(TimeSpan, ConvertsFromDoublesRoundingHalvesAwayFromZero) {
    EXPECT_EQ(TimeSpan::fromMilliseconds(1.5), TimeSpan{15000});
    // This is half a tick below zero, and goes to -1 rather than 0.
    EXPECT_EQ(TimeSpan::fromMilliseconds(-0.00005), TimeSpan{-1});
    EXPECT_EQ(TimeSpan::fromSeconds(3.25), TimeSpan{32500000});
    EXPECT_EQ(TimeSpan::fromMinutes(1.0), TimeSpan{TimeSpan::ticksPerMinute});
    EXPECT_EQ(TimeSpan::fromSeconds(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(TimeSpan::fromSeconds(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(TimeSpan::fromMinutes(1e300), std::nullopt);
    // -1e18 ms is -1e22 ticks, below the int64_t minimum of about -9.2e18.
    EXPECT_EQ(TimeSpan::fromMilliseconds(-1e18), std::nullopt);
    EXPECT_DOUBLE_EQ(TimeSpan{15000}.totalMilliseconds(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan{15000000}.totalSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan{900000000}.totalMinutes(), 1.5);
}

TEST(TimeSpan, ArithmeticSaturatesAtTheEndsOfTheRange) {
    EXPECT_EQ(TimeSpan{5} + TimeSpan{-7}, TimeSpan{-2});
    EXPECT_EQ(TimeSpan{5} - TimeSpan{7}, TimeSpan{-2});
    EXPECT_EQ(-TimeSpan{5}, TimeSpan{-5});
    EXPECT_EQ(TimeSpan{maxTicks} + TimeSpan{1}, TimeSpan{maxTicks});
    EXPECT_EQ(TimeSpan{minTicks} + TimeSpan{-1}, TimeSpan{minTicks});
    EXPECT_EQ(TimeSpan{minTicks} - TimeSpan{1}, TimeSpan{minTicks});
    EXPECT_EQ(TimeSpan{maxTicks} - TimeSpan{-1}, TimeSpan{maxTicks});
    // The true result, 2^63, is one more than maxTicks, so it clamps, as does the negation below.
    EXPECT_EQ(TimeSpan{0} - TimeSpan{minTicks}, TimeSpan{maxTicks});
    EXPECT_EQ(-TimeSpan{minTicks}, TimeSpan{maxTicks});
    EXPECT_LT(TimeSpan{-1}, TimeSpan::zero());
    EXPECT_EQ(std::hash<TimeSpan>{}(TimeSpan{42}), std::hash<TimeSpan>{}(TimeSpan{42}));
}

TEST(TimeSpan, JsonIsTheDotNetText) {
    EXPECT_EQ(nlohmann::json(TimeSpan{32500000}), "00:00:03.2500000");
    EXPECT_EQ(nlohmann::json("-1.00:00:00.5").get<TimeSpan>(), TimeSpan{-864005000000});

    // A wrong JSON type and a string that does not parse are told apart by kind.
    try {
        (void)nlohmann::json(5).get<TimeSpan>();
        FAIL() << "a number read as a span";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), DecodingError::Kind::typeMismatch);
    }
    try {
        (void)nlohmann::json("abc").get<TimeSpan>();
        FAIL() << "abc read as a span";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
        EXPECT_STREQ(error.what(), "Not a .NET TimeSpan: abc");
    }
}
