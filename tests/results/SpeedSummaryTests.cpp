/*
 * Checks how a session result is turned into the speed summary: rounded speeds, a rank from 1 to
 * 10 for each word, sort orders and a speed grade. One case types a real run on a manual clock,
 * while the others build results by hand to reach speeds that typing would hardly give. Words are
 * followed through sorting by their sequence number, since the same word may occur twice. Rounding
 * comes first, and ties, extremes and grades are then judged on the rounded speeds.
 */
#include "ScriptedRun.h"
#include "app/results/model/RoundedOrZero.h"
#include "app/results/model/SpeedSummary.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace keystrel;
using keystrel::testing::ScriptedRun;

namespace {

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr int64_t ms = ScriptedRun::millisecond;

SessionResult resultWithSpeeds(float wpm, std::vector<float> wordSpeeds) {
    SessionResult result;
    result.wpm = wpm;
    int64_t sequence = 0;
    for (float speed : wordSpeeds) {
        // Sequences start at 1, and the word text repeats the number, as in w1 and w2.
        ++sequence;
        std::string word = "w";
        word += std::to_string(sequence);
        result.wordsSpeed.push_back({word, speed, speed * 5, sequence});
    }
    return result;
}

// Reduces a word list to its sequence numbers, so that an order can be compared in one line even
// when words repeat.
std::vector<int64_t> sequences(const std::vector<SpeedSummary::Word>& words) {
    std::vector<int64_t> order;
    for (const auto& word : words) {
        order.push_back(word.sequence);
    }
    return order;
}

} // namespace

TEST(RoundedOrZero, RoundsHalvesAwayFromZeroAndZeroesTheRest) {
    // The value 3e30 is finite but too large for the integer, so it is held at the maximum, while
    // infinity is not a number to round and gives 0.
    const std::pair<float, int64_t> cases[] = {{2.5F, 3},       {-2.5F, -3},
                                               {2.4999F, 2},    {0.4999F, 0},
                                               {0.5F, 1},       {-0.5F, -1},
                                               {notANumber, 0}, {infinity, 0},
                                               {-infinity, 0},  {3e30F, std::numeric_limits<int64_t>::max()}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(roundedOrZero(value), rounded) << value;
    }
}

TEST(SpeedSummary, SummarisesATypedRun) {
    ScriptedRun run("the cat the");
    // The pauses per character are 100, 300 and 50 milliseconds, which makes the third word the
    // fastest and the second the slowest.
    run.type("the ", 100 * ms).type("cat ", 300 * ms).type("the", 50 * ms);
    const SessionResult result = run.result();
    const SpeedSummary summary(result, false);

    EXPECT_EQ(summary.wpm, roundedOrZero(result.wpm));
    EXPECT_EQ(summary.typedWords, result.typedWordsCount);
    EXPECT_EQ(summary.typedCharacters, result.typedCharactersCount);
    EXPECT_EQ(summary.totalTime, result.totalTime);
    ASSERT_EQ(summary.words.size(), 3U);
    EXPECT_EQ(summary.words[0].word, "the");
    EXPECT_EQ(summary.words[2].word, "the");
    // The fastest word ranks exactly 10 and the slowest exactly 1.
    EXPECT_EQ(summary.words[2].rank, 10.0);
    // Compared without tolerance: the ends of the scale must be hit exactly, not just closely.
    EXPECT_EQ(summary.words[1].rank, 1.0);
    EXPECT_EQ(summary.topWpm, summary.words[2].wpm);
    EXPECT_EQ(summary.minimumWpm, summary.words[1].wpm);
    EXPECT_EQ(sequences(summary.sortedWords(SpeedSummary::Sort::fastestFirst)),
              (std::vector<int64_t>{3, 1, 2}));
    EXPECT_EQ(sequences(summary.sortedWords(SpeedSummary::Sort::slowestFirst)),
              (std::vector<int64_t>{2, 1, 3}));
    EXPECT_EQ(sequences(summary.sortedWords(SpeedSummary::Sort::textOrder)), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_TRUE(SpeedSummary(result, true).isSingleWordText);
}

TEST(SpeedSummary, RanksSpeedsBetweenTheSlowestAndTheFastest) {
    // The rank runs evenly from 1 at 30 WPM to 10 at 60 WPM, so 45 lies halfway: 1 plus 9 times
    // 15/30 is 5.5.
    const SpeedSummary summary(resultWithSpeeds(45, {30, 45, 60, notANumber, infinity}), false);
    ASSERT_EQ(summary.words.size(), 5U);
    EXPECT_EQ(summary.words[0].rank, 1.0);
    EXPECT_EQ(summary.words[1].rank, 5.5);
    EXPECT_EQ(summary.words[2].rank, 10.0);
    // Figures that are not numbers keep their place with 0 WPM and the top rank, and count nowhere else.
    EXPECT_EQ(summary.words[3].wpm, 0);
    EXPECT_EQ(summary.words[3].rank, 10.0);
    EXPECT_EQ(summary.words[4].rank, 10.0);
    EXPECT_EQ(summary.topWpm, 60);
    // The word shown with 0 WPM does not pull the minimum down to 0.
    EXPECT_EQ(summary.minimumWpm, 30);
}

TEST(SpeedSummary, EqualOrSingleSpeedsAllRankTopAndKeepTextOrder) {
    // The last list differs only before rounding: 50.2, 49.8 and 50.4 all become 50 and count as
    // equal.
    for (const auto& speeds : {std::vector<float>{42.2F}, std::vector<float>{50, 50, 50},
                               std::vector<float>{50.2F, 49.8F, 50.4F}}) {
        const SpeedSummary summary(resultWithSpeeds(50, speeds), false);
        const auto textOrder = sequences(summary.words);
        EXPECT_EQ(sequences(summary.sortedWords(SpeedSummary::Sort::fastestFirst)), textOrder);
        // Both directions keep the text order for ties, so slowest first must not be made by
        // reversing fastest first.
        EXPECT_EQ(sequences(summary.sortedWords(SpeedSummary::Sort::slowestFirst)), textOrder);
        EXPECT_EQ(summary.topWpm, summary.minimumWpm);
    }
    // With equal speeds the span between slowest and fastest is 0 and cannot be divided by; each
    // word then ranks 10.
    EXPECT_EQ(SpeedSummary(resultWithSpeeds(50, {50, 50}), false).words[1].rank, 10.0);
}

TEST(SpeedSummary, EmptyWordListsAndGradesFollowTheRoundedSpeed) {
    // A speed that is not a number becomes 0 and is graded slow, and an empty list gives 0 for
    // both extremes.
    const SpeedSummary empty(resultWithSpeeds(notANumber, {}), false);
    EXPECT_EQ(empty.wpm, 0);
    EXPECT_EQ(empty.level, ui::SpeedLevel::slow);
    EXPECT_EQ(empty.topWpm, 0);
    EXPECT_EQ(empty.minimumWpm, 0);
    for (auto sort : SpeedSummary::allSorts) {
        EXPECT_TRUE(empty.sortedWords(sort).empty());
    }
    // The grade uses the rounded figure: 59.5 becomes 60 and is fast, while 59.4 becomes 59 and
    // stays a step below.
    EXPECT_EQ(SpeedSummary(resultWithSpeeds(59.5F, {}), false).level, ui::SpeedLevel::fast);
    EXPECT_EQ(SpeedSummary(resultWithSpeeds(59.4F, {}), false).level, ui::SpeedLevel::aboveAverage);
}

TEST(SpeedSummary, SortsKeepTheirRawValues) {
    // Each sort must survive the way to its raw value and back. The lookup is case-sensitive, so a
    // capital first letter finds nothing.
    for (auto sort : SpeedSummary::allSorts) {
        EXPECT_EQ(speedSummarySort(rawValue(sort)), sort);
    }
    EXPECT_EQ(rawValue(SpeedSummary::Sort::fastestFirst), "fastestFirst");
    EXPECT_EQ(speedSummarySort("FastestFirst"), std::nullopt);
    EXPECT_EQ(speedLevelTitle(ui::SpeedLevel::veryFast), "Blazing Fast!");
    EXPECT_EQ(speedLevelMessage(ui::SpeedLevel::slow),
              "You're off to a steady start. Keep pushing forward! Every step counts!");
}
