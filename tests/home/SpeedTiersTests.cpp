/*
 * Checks the speed figures of the home page, from raw statistics to the meter's texts.
 * CockpitFigures::from rounds the stored speeds and picks the one that decides the tier; speedTier
 * finds that speed's band and the next level; the progress, colour and text helpers build on the
 * band. The band limits must agree with ui::speedLevel, which names the levels, so the two are
 * compared directly.
 */
#include "HomeTestSupport.h"
#include "app/home/model/SpeedTiers.h"
#include "app/results/model/SpeedSummary.h"

#include <gtest/gtest.h>

using namespace keystrel;
using ui::SpeedLevel;

TEST(SpeedTiers, BoundsAndNextLevels) {
    struct Case {
        int64_t wpm;
        SpeedTier tier;
    };
    // A band includes its lower bound and excludes its upper one: 19 belongs to 0-20, but 20 opens
    // 20-40. Negative speeds fall into the first band. From 100 on both bounds are 100 and there
    // is no next level.
    const std::vector<Case> cases{
        {-5, {0, 20, SpeedLevel::belowAverage}},  {0, {0, 20, SpeedLevel::belowAverage}},
        {19, {0, 20, SpeedLevel::belowAverage}},  {20, {20, 40, SpeedLevel::average}},
        {45, {40, 50, SpeedLevel::aboveAverage}}, {59, {50, 60, SpeedLevel::fast}},
        {60, {60, 80, SpeedLevel::veryFast}},     {99, {80, 100, SpeedLevel::extremelyFast}},
        {100, {100, 100, std::nullopt}},          {INT64_MAX, {100, 100, std::nullopt}},
    };
    for (const auto& [wpm, tier] : cases) {
        EXPECT_EQ(speedTier(wpm), tier) << wpm;
        // The next level is the badge of the band starting at the upper bound.
        if (tier.next) {
            EXPECT_EQ(ui::speedLevel(tier.upper), *tier.next);
        }
    }
}

TEST(SpeedTiers, MeterOfTheWorkedExamples) {
    const HomeLocale locale = usEnglish();
    struct Case {
        int64_t wpm;
        double progress;
        std::string text;
        std::string spoken;
    };
    // Progress is the share of the band covered: 38 lies 18 into the 20 wide band from 20, which
    // gives 0.9. At the start of a band it is held at 0.04 instead of 0. The remainder is the
    // upper bound minus the speed, so -7 leaves 27, and for INT64_MIN it stops at INT64_MAX
    // because the true difference does not fit.
    const std::vector<Case> cases{
        {0, 0.04, "20 WPM to the next level", "20 WPM to Gaining Momentum!"},
        {38, 0.9, "2 WPM to the next level", "2 WPM to Great Pace!"},
        {39, 0.95, "1 WPM to the next level", "1 WPM to Great Pace!"},
        {40, 0.04, "10 WPM to the next level", "10 WPM to Fantastic Speed!"},
        {-7, 0.04, "27 WPM to the next level", "27 WPM to Gaining Momentum!"},
        {INT64_MIN, 0.04, std::to_string(INT64_MAX) + " WPM to the next level",
         std::to_string(INT64_MAX) + " WPM to Gaining Momentum!"},
        {100, 1, "Top speed tier reached", "Top speed tier reached"},
        {250, 1, "Top speed tier reached", "Top speed tier reached"},
    };
    for (const auto& [wpm, progress, text, spoken] : cases) {
        EXPECT_DOUBLE_EQ(speedTierProgress(wpm), progress) << wpm;
        // A best speed of 0 means there is none to show, so best stays unset.
        const auto texts = SpeedTierMeterTexts::make(wpm, 0, locale);
        EXPECT_EQ(texts.progress, text);
        EXPECT_EQ(texts.accessibilityValue, spoken);
        EXPECT_EQ(texts.isTopTier, wpm >= 100);
        EXPECT_FALSE(texts.best);
    }
    EXPECT_EQ(SpeedTierMeterTexts::make(50, 1234, locale).best, "Best 1,234 WPM");
    // The colour runs over the whole scale, speed divided by 100 and capped at 1, without the
    // minimum that the progress has.
    EXPECT_DOUBLE_EQ(speedTierColorFraction(0), 0);
    EXPECT_DOUBLE_EQ(speedTierColorFraction(38), 0.38);
    EXPECT_DOUBLE_EQ(speedTierColorFraction(140), 1);
}

TEST(SpeedTiers, CockpitFiguresFallBackAsTheCardSays) {
    EXPECT_EQ(CockpitFigures::from(std::nullopt), CockpitFigures{});
    EXPECT_EQ(speedLevelTitle(ui::speedLevel(CockpitFigures::from(std::nullopt).tierWpm)), "Steady Start!");

    HomeStats stats;
    // 0.4 rounds to 0, which counts as no ranked speed, so the tier comes from the recent speed,
    // 37.5 rounded to 38.
    stats.rankedRecentWpm = 0.4;
    stats.recentWpm = 37.5;
    stats.bestWpm = 61.5;
    stats.rankedSessions = 3;
    stats.languageSessions = 12;
    stats.typedWords = 5000;
    EXPECT_EQ(CockpitFigures::from(stats), (CockpitFigures{38, 0, 38, 62, 3, 12, 5000}));
    EXPECT_EQ(speedLevelTitle(ui::speedLevel(38)), "Gaining Momentum!");

    // 0.5 rounds to 1, enough for the ranked speed to decide the tier although the recent one is
    // far higher.
    stats.rankedRecentWpm = 0.5;
    // Once set, the language's own word count replaces the 5000 of typedWords.
    stats.languageWordsTyped = 7;
    const auto figures = CockpitFigures::from(stats);
    EXPECT_EQ(figures.tierWpm, 1);
    EXPECT_EQ(figures.rankedWpm, 1);
    EXPECT_EQ(figures.wordsCount, 7);

    // Neither NaN nor infinity can be converted to an integer, so both become 0.
    stats.rankedRecentWpm = std::numeric_limits<double>::quiet_NaN();
    stats.recentWpm = std::numeric_limits<double>::infinity();
    EXPECT_EQ(CockpitFigures::from(stats).tierWpm, 0);
    // A finite speed too large for int64_t is held at INT64_MAX instead.
    stats.recentWpm = 1e300;
    EXPECT_EQ(CockpitFigures::from(stats).tierWpm, INT64_MAX);
    EXPECT_EQ(CockpitFigures::from(stats).rankedWpm, 0);
}
