/*
 * Checks how the typing style is read from stored JSON and written back, and, more briefly, which
 * guides a guidance value shows, how long the starting lights hold and which drill lengths exist.
 * A flaw in a stored style has one of three outcomes: an unknown theme or guidance falls back
 * alone, a number out of range moves to the nearest limit, and other malformed values discard the
 * whole style. The samples put a valid field that differs from its default beside the flawed one,
 * which shows which outcome took place.
 */
#include "app/practice/model/StartingLightsTiming.h"
#include "app/practice/model/TypingTextStyle.h"
#include "app/results/model/DrillLength.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

namespace keystrel {
namespace {

TEST(TypingTextStyleTest, DefaultStyleWhenNothingIsStored) {
    const TypingTextStyle style = TypingTextStyle::fromStored(std::nullopt);
    EXPECT_EQ(style.fontFamily, std::nullopt);
    EXPECT_EQ(style.size, TypingTextSize::medium);
    EXPECT_EQ(style.caret, CaretStyle::line);
    EXPECT_TRUE(style.soundEnabled);
    EXPECT_EQ(style.soundTheme, KeySoundTheme::creamy);
    EXPECT_EQ(style.soundVolume, 1.0);
    EXPECT_EQ(style.guidance, FingerGuidance::full);
    EXPECT_EQ(style.keyboardSize, 100.0);
    EXPECT_EQ(style.leftHand, HandPlacement{});
    EXPECT_EQ(style.rightHand, HandPlacement{});
    EXPECT_EQ(style.handScale, 1.0);
}

TEST(TypingTextStyleTest, RoundTripsAndWritesNoFontKeyWithoutAFont) {
    TypingTextStyle style;
    style.size = TypingTextSize::extraLarge;
    style.caret = CaretStyle::underline;
    style.soundTheme = KeySoundTheme::cherryBluePbt;
    style.soundVolume = 0.3;
    style.guidance = FingerGuidance::keyboardAndHands;
    style.leftHand = {-12.5, 40};
    style.handScale = 2.25;
    // Without a font the key is left out altogether, not written as null.
    EXPECT_FALSE(nlohmann::json::parse(style.encode()).contains("fontFamily"));
    EXPECT_EQ(TypingTextStyle::decode(style.encode()), style);
    // The same style again with a font, so that both forms survive the round trip.
    style.fontFamily = "Mada-Regular";
    EXPECT_EQ(TypingTextStyle::decode(style.encode()), style);
}

TEST(TypingTextStyleTest, ForgivesAnUnknownThemeOrGuidanceButNothingElse) {
    // Here the theme is an unknown word, the guidance has the wrong type, the size is written as a
    // decimal and the volume is above its limit of 1.
    const auto kept = TypingTextStyle::fromStored(
        std::string(R"({"soundTheme":"loud","guidance":7,"caret":"block","size":29.0,"soundVolume":3})"));
    EXPECT_EQ(kept.soundTheme, KeySoundTheme::creamy);
    EXPECT_EQ(kept.guidance, FingerGuidance::full);
    EXPECT_EQ(kept.caret, CaretStyle::block);
    // Medium is also the default, but an unknown size would have discarded the style, and the
    // caret kept as block shows that this did not happen.
    EXPECT_EQ(kept.size, TypingTextSize::medium);
    EXPECT_EQ(kept.soundVolume, 1.0);

    // Each sample has one bad field next to a valid volume of 0.5. Equality with the default style
    // proves that the volume was thrown away too. Among the bad fields are a hand without its y
    // and a number too large for a double.
    for (const char* whole :
         {R"({"caret":"bar","soundVolume":0.5})", R"({"size":30,"soundVolume":0.5})",
          R"({"fontFamily":3,"soundVolume":0.5})", R"({"leftHand":{"x":1},"soundVolume":0.5})",
          R"({"soundEnabled":"yes","soundVolume":0.5})", R"({"handScale":"2","soundVolume":0.5})",
          R"({"keyboardSize":1e999,"soundVolume":0.5})"}) {
        EXPECT_EQ(TypingTextStyle::fromStored(std::string(whole)), TypingTextStyle{}) << whole;
    }
}

// A style edited by hand or by another program: every number is read within what its control offers, and
// what is not a finite number at all leaves the whole default style.
TEST(TypingTextStyleTest, ReadsEveryStoredNumberWithinTheRangeOfItsControl) {
    struct Range {
        double low;
        double high;
        double within;
    };
    const std::pair<const char*, Range> numbers[] = {
        {"handScale", {0.5, 2.5, 1.75}},
        {"keyboardSize", {30, 100, 64.5}},
        {"soundVolume", {0, 1, 0.3}},
    };
    const auto styleWith = [](const std::string& key, const std::string& value) {
        // The value is pasted in without quotes, so a case can also pass text that is not JSON.
        // For handScale and 1000 the result is {"caret":"block","handScale":1000}.
        return TypingTextStyle::fromStored(R"({"caret":"block",")" + key + R"(":)" + value + "}");
    };
    const auto numberOf = [](const TypingTextStyle& style, std::string_view key) {
        // Any other key falls through to the volume, so a number added to the table needs its own
        // branch here.
        return key == "handScale"      ? style.handScale
               : key == "keyboardSize" ? style.keyboardSize
                                       : style.soundVolume;
    };
    for (const auto& [key, range] : numbers) {
        // Zero is expected to give the lower limit in each row: it lies below 0.5 and 30 and is
        // itself the limit of the volume. The inner values need at most six decimals, so
        // std::to_string writes them without loss.
        for (const auto& [value, expected] : {std::pair<std::string, double>{"-1", range.low},
                                              {"0", range.low},
                                              {"-1e308", range.low},
                                              {"1000", range.high},
                                              {"1e6", range.high},
                                              {"1.7e308", range.high},
                                              {std::to_string(range.within), range.within}}) {
            const auto style = styleWith(key, value);
            // The caret shows that only the number was adjusted and the rest of the style kept.
            EXPECT_EQ(style.caret, CaretStyle::block) << key << " " << value;
            EXPECT_EQ(numberOf(style, key), expected) << key << " " << value;
        }
        // Three kinds of bad value: text that is not JSON, such as 0x10, valid JSON of the wrong
        // type, such as a quoted 2, and numbers beyond a double, such as 1e999. In each case the
        // block caret is lost as well.
        for (const char* garbage :
             {"1e999", "-1e999", "NaN", "\"NaN\"", "\"inf\"", "\"2\"", "[]", "{}", "true", "0x10", "1..2"}) {
            EXPECT_EQ(styleWith(key, garbage), TypingTextStyle{}) << key << " " << garbage;
        }
    }

    // Each coordinate is limited on its own to between -10000 and 10000: 25000 becomes 10000 and
    // -10001 becomes -10000, while 40 stays.
    const auto far = TypingTextStyle::fromStored(
        std::string(R"({"leftHand":{"x":-1e300,"y":40},"rightHand":{"x":25000,"y":-10001}})"));
    EXPECT_EQ(far.leftHand, (HandPlacement{-10000, 40}));
    EXPECT_EQ(far.rightHand, (HandPlacement{10000, -10000}));
    EXPECT_EQ(TypingTextStyle::fromStored(std::string(R"({"leftHand":{"x":"NaN","y":0}})")),
              TypingTextStyle{});
}

TEST(TypingTextStyleTest, RefusesToEncodeANumberThatIsNotFinite) {
    TypingTextStyle style;
    // JSON has no form for NaN or infinity, so encoding has to refuse such a style instead of
    // storing something that cannot be read back.
    style.rightHand.y = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(style.isEncodable());
    EXPECT_THROW((void)style.encode(), std::invalid_argument);
    // Made finite again, so that the second refusal can come only from the volume.
    style.rightHand.y = 0;
    style.soundVolume = std::numeric_limits<double>::infinity();
    EXPECT_THROW((void)style.encode(), std::invalid_argument);
}

TEST(TypingTextStyleTest, GuidanceTellsWhichGuidesShow) {
    struct Row {
        FingerGuidance guidance;
        bool keyboard;
        bool hands;
    };
    // The full guidance shows the keyboard without the floating hands; only keyboardAndHands shows
    // both.
    for (auto [guidance, keyboard, hands] :
         {Row{FingerGuidance::full, true, false}, Row{FingerGuidance::fingersOnly, false, true},
          Row{FingerGuidance::keyboardAndHands, true, true}, Row{FingerGuidance::keyboardOnly, true, false},
          Row{FingerGuidance::off, false, false}}) {
        EXPECT_EQ(showsKeyboard(guidance), keyboard) << rawValue(guidance);
        EXPECT_EQ(showsFloatingHands(guidance), hands) << rawValue(guidance);
    }
}

TEST(StartingLightsTimingTest, StandardHoldIsWholeMillisecondsFromOneToFourSeconds) {
    const auto timing = StartingLightsTiming::standard();
    EXPECT_EQ(timing.step, std::chrono::milliseconds(1000));
    // The hold may differ from call to call, so many draws are checked. Both limits are included,
    // and 4000 itself would fail.
    for (int draw = 0; draw < 2000; ++draw) {
        const auto hold = timing.hold();
        EXPECT_GE(hold.count(), 1000);
        EXPECT_LE(hold.count(), 3999);
    }
}

TEST(DrillLengthTest, OnlyTheFourCountsAreLengths) {
    EXPECT_EQ(drillLengthFromRawValue(40), DrillLength::longDrill);
    // A count between lengths is rejected and not rounded to a neighbour such as 40.
    EXPECT_EQ(drillLengthFromRawValue(30), std::nullopt);
    EXPECT_EQ(rawValue(DrillLength::extraLong), 80);
}

} // namespace
} // namespace keystrel
