/*
 * Checks the accuracy summary of a finished run: which words and characters went wrong, how often,
 * and how the percentage is written. Scripted typing yields a session result, and the summary is
 * built from that result alone. The static helpers for counting and formatting are also tested
 * directly.
 */
#include "ScriptedRun.h"
#include "app/results/model/AccuracySummary.h"

#include <gtest/gtest.h>
#include <limits>

using namespace keystrel;
using keystrel::testing::ScriptedRun;

namespace {

constexpr int64_t ms = ScriptedRun::millisecond;

} // namespace

TEST(AccuracySummary, CountsTheMistakesOfATypedRun) {
    // "cat" goes wrong twice (at two positions), "at" once by typing past its end: a space is expected.
    ScriptedRun run("cat at it");
    // The x fails at position 0 and the y at position 1, each removed before the right letter is
    // typed, which gives "cat" its two mistakes.
    run.type("x", 100 * ms)
        .backspace(100 * ms)
        .type("cy", 100 * ms)
        .backspace(100 * ms)
        .type("at ", 100 * ms);
    run.type("att", 100 * ms).backspace(100 * ms).type(" it", 100 * ms);
    const SessionResult result = run.result();
    const AccuracySummary summary(result);

    EXPECT_EQ(summary.accuracy, result.accuracy);
    EXPECT_EQ(summary.level, ui::accuracyLevel(result.accuracy));
    EXPECT_EQ(summary.words, (std::vector<AccuracySummary::Count>{{"cat", 2}, {"at", 1}}));
    ASSERT_EQ(summary.characters.size(), 3U);
    // Characters are listed by what was expected, not by what was typed: the extra t counts
    // against the space.
    EXPECT_EQ(summary.characters[2], (AccuracySummary::Count{" ", 1}));
}

TEST(AccuracySummary, CountsByFrequencyThenFirstAppearance) {
    EXPECT_EQ(AccuracySummary::counts({"the", "cat", "the", "sat", "cat", "the"}),
              (std::vector<AccuracySummary::Count>{{"the", 3}, {"cat", 2}, {"sat", 1}}));
    // Both b and a occur twice, and b comes first because it was met first, not by alphabet.
    EXPECT_EQ(AccuracySummary::counts({"b", "a", "c", "a", "b"}),
              (std::vector<AccuracySummary::Count>{{"b", 2}, {"a", 2}, {"c", 1}}));
    // "é" written precomposed and as e with a combining accent is one text, shown as first met.
    EXPECT_EQ(AccuracySummary::counts({"caf\xC3\xA9", "cafe\xCC\x81"}),
              (std::vector<AccuracySummary::Count>{{"caf\xC3\xA9", 2}}));
    EXPECT_TRUE(AccuracySummary::counts({}).empty());
}

TEST(AccuracySummary, AnErrorFreeRunHasNoLists) {
    ScriptedRun run("ok");
    run.type("ok", 100 * ms);
    const AccuracySummary summary(run.result());
    EXPECT_TRUE(summary.words.empty());
    EXPECT_TRUE(summary.characters.empty());
    EXPECT_EQ(summary.level, ui::AccuracyLevel::brilliant);
}

TEST(AccuracySummary, NanAccuracyNeverEqualsItself) {
    SessionResult result;
    result.accuracy = std::numeric_limits<float>::quiet_NaN();
    // NaN compares unequal even to itself, so two summaries of the same result differ.
    EXPECT_NE(AccuracySummary(result), AccuracySummary(result));
}

TEST(AccuracySummary, WritesTheAccuracyAsAPercentage) {
    const std::pair<float, const char*> cases[] = {
        {100, "100%"}, {97.5F, "97.50%"}, {96.6667F, "96.67%"}, {99.5F, "99.50%"}, {96, "96%"}};
    // Whole numbers get no decimals and others get exactly two, so 97.5 becomes 97.50%.
    for (const auto& [accuracy, text] : cases) {
        EXPECT_EQ(AccuracySummary::accuracyText("en_US", accuracy), text) << accuracy;
    }
    // The escapes spell the Arabic percent sign and the invisible Arabic letter mark after it,
    // which would be easy to lose if typed directly.
    EXPECT_EQ(AccuracySummary::accuracyText("ar_EG", 96.6667F), "٩٦٫٦٧\xD9\xAA\xD8\x9C");
}
