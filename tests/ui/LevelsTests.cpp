/*
 * Pins the cut-off points of the speed and accuracy grades and the mapping between emoji and their
 * raw names. The grade tests walk tables of inputs on both sides of the limits, and the emoji
 * tests go from value to name and back.
 */
#include "app/ui/rules/Emoji.h"
#include "app/ui/rules/Levels.h"

#include <gtest/gtest.h>
#include <limits>

using namespace keystrel::ui;

TEST(Levels, SpeedGrades) {
    // Each grade includes its lower limit: 19 is still slow, 20 is belowAverage. Negative speeds
    // fall into the lowest grade.
    const std::vector<std::pair<long long, SpeedLevel>> cases{
        {-5, SpeedLevel::slow},         {19, SpeedLevel::slow},           {20, SpeedLevel::belowAverage},
        {39, SpeedLevel::belowAverage}, {40, SpeedLevel::average},        {50, SpeedLevel::aboveAverage},
        {60, SpeedLevel::fast},         {79, SpeedLevel::fast},           {80, SpeedLevel::veryFast},
        {99, SpeedLevel::veryFast},     {100, SpeedLevel::extremelyFast},
    };
    for (const auto& [wpm, level] : cases) {
        EXPECT_EQ(speedLevel(wpm), level) << wpm;
    }
}

TEST(Levels, AccuracyGrades) {
    // The limit at 97.5 belongs to the grade below it, unlike those at 80, 95 and 100. Values over
    // 100 keep the top grade and NaN gets the lowest.
    const std::vector<std::pair<float, AccuracyLevel>> cases{
        {79.99F, AccuracyLevel::bad},       {80, AccuracyLevel::average},
        {94.99F, AccuracyLevel::good},      {95, AccuracyLevel::great},
        {97.5F, AccuracyLevel::great},      {97.51F, AccuracyLevel::excellent},
        {99.99F, AccuracyLevel::excellent}, {100, AccuracyLevel::brilliant},
        {120, AccuracyLevel::brilliant},    {std::numeric_limits<float>::quiet_NaN(), AccuracyLevel::bad},
    };
    for (const auto& [accuracy, level] : cases) {
        EXPECT_EQ(accuracyLevel(accuracy), level) << accuracy;
    }
}

// The rule turns camel case into words joined by underscores, sets digits apart and adds _3d:
// keycap4 becomes keycap_4_3d. The last five names break it with an ordinal, hyphens or a longer
// ending.
TEST(Emoji, RawValuesFollowTheNamingRuleAndItsExceptions) {
    EXPECT_EQ(allEmoji().size(), 50U);
    EXPECT_EQ(rawValue(Emoji::barChart), "bar_chart_3d");
    EXPECT_EQ(rawValue(Emoji::keycap4), "keycap_4_3d");
    EXPECT_EQ(rawValue(Emoji::faceWithSteamFromNose), "face_with_steam_from_nose_3d");
    EXPECT_EQ(rawValue(Emoji::firstPlaceMedal), "1st_place_medal_3d");
    EXPECT_EQ(rawValue(Emoji::highSpeedTrain), "high-speed_train_3d");
    EXPECT_EQ(rawValue(Emoji::starStruck), "star-struck_3d");
    EXPECT_EQ(rawValue(Emoji::personBiking), "person_biking_3d_default");
    EXPECT_EQ(rawValue(Emoji::raisedHand), "raised_hand_3d_default");
}

// Going back to the same emoji also proves that no two share a raw value or a case name.
TEST(Emoji, EveryRawValueRoundTrips) {
    for (const Emoji emoji : allEmoji()) {
        EXPECT_EQ(emojiFromRawValue(rawValue(emoji)), emoji) << rawValue(emoji);
        EXPECT_EQ(emojiFromCaseName(caseName(emoji)), emoji) << caseName(emoji);
    }
    EXPECT_EQ(emojiFromRawValue("rocket"), std::nullopt);
    EXPECT_EQ(emojiFromRawValue(""), std::nullopt);
}
