/*
 * Checks how a recorded run becomes the path of a runner on a track, and how the racer and ghost
 * shown there are made and compared. Replays are built from pairs of ticks and progress, turned
 * into typing operations, and given to TrackMotion with a text length. Its points method then
 * scales progress to a track width and yields time and position pairs, with ten million ticks to
 * the second. The remaining cases cover rounding a best run's speed and the equality of ghosts.
 */
#include "app/results/model/RaceTrack.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace keystrel {
namespace {

using Point = TrackMotion::Point;

// A replay whose steps are the given ticks and progress: one operation per step, writes up and removals down.
GhostReplay replayOf(const std::vector<std::pair<int64_t, int64_t>>& steps) {
    std::vector<TypingOperation> operations;
    int64_t progress = 0;
    for (const auto& [ticks, reached] : steps) {
        // A step that repeats the progress before it counts as a write of an empty string, so the
        // pair 1, 0 makes a replay with an operation but no progress.
        const bool writes = reached >= progress;
        operations.push_back(
            {.character = std::string(static_cast<size_t>(std::abs(reached - progress)), 'a'),
             .type = writes ? TypingOperationType::write : TypingOperationType::remove,
             .timestamp = ticks});
        // The next step is measured from here: 3 followed by 1 removes two characters, and a later
        // 3 writes two again.
        progress = reached;
    }
    return GhostReplay(operations);
}

void expectPoints(const std::optional<std::vector<Point>>& actual, const std::vector<Point>& expected) {
    // A failed ASSERT leaves only this helper, not the calling test, but it does stop the
    // dereference and the indexing below.
    ASSERT_TRUE(actual.has_value());
    ASSERT_EQ(actual->size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_NEAR((*actual)[index].time, expected[index].time, 1e-9) << index;
        EXPECT_NEAR((*actual)[index].x, expected[index].x, 1e-9) << index;
    }
}

TEST(TrackMotionTest, CutsAGlideShortWhenTheNextKeystrokeComesFirst) {
    const TrackMotion motion{replayOf({{5'000'000, 1}, {10'000'000, 2}, {11'000'000, 3}}), 4, 0};
    // Width 100 over 4 characters gives 25 each. The second glide starts at 1.0 from 25 towards
    // 50, but the keystroke at 1.1 comes after 0.1 of its 0.25 seconds, so it stops at 35 and the
    // third glide runs from there to 75.
    expectPoints(motion.points(100, 0.25), {{0, 0}, {0.5, 0}, {0.75, 25}, {1.0, 25}, {1.1, 35}, {1.35, 75}});
}

TEST(TrackMotionTest, OnlyNewHighsMoveTheRunnerAndTheFinishLineHoldsIt) {
    // 3 then a correction back to 1, then 3 again: nothing moves until 5, past the length of 4.
    const TrackMotion motion{replayOf({{10'000'000, 3}, {20'000'000, 1}, {30'000'000, 3}, {40'000'000, 5}}),
                             4, 0};
    // Each character is worth 20. Progress 3 leads to 60, and progress 5 is held at the length 4,
    // so the runner ends at 80 and not at 100.
    expectPoints(motion.points(80, 0.5), {{0, 0}, {1.0, 0}, {1.5, 60}, {4.0, 60}, {4.5, 80}});
}

TEST(TrackMotionTest, AZeroOrInvalidGlideJumpsAndNegativeTicksCountAsZero) {
    const TrackMotion motion{replayOf({{-5'000'000, 1}, {10'000'000, 2}}), 2, 0};
    // NaN has a case of its own because a plain comparison with zero would not catch it.
    for (double glide : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        expectPoints(motion.points(10, glide), {{0, 0}, {1.0, 5}, {1.0, 10}});
    }
}

TEST(TrackMotionTest, DrawsNothingWithoutLengthOrProgress) {
    // No length, no operations, and an operation that writes nothing each give no path at all, not
    // an empty list of points.
    EXPECT_EQ((TrackMotion{replayOf({{1, 1}}), 0, 0}).points(100, 0.25), std::nullopt);
    EXPECT_EQ((TrackMotion{GhostReplay(), 5, 0}).points(100, 0.25), std::nullopt);
    EXPECT_EQ((TrackMotion{replayOf({{1, 0}}), 5, 0}).points(100, 0.25), std::nullopt);
}

BestRun::Racer bestRacer(float wpm, std::string countryCode = "") {
    BestRun::Racer racer;
    racer.wpm = wpm;
    racer.countryCode = std::move(countryCode);
    return racer;
}

TEST(RacerTest, TakesTheBestRunsRacerWithItsSpeedRounded) {
    struct Row {
        float wpm;
        int64_t expected;
    };
    for (auto [wpm, expected] :
         {Row{52.5F, 53}, Row{52.49F, 52}, Row{-0.5F, -1}, Row{std::numeric_limits<float>::quiet_NaN(), 0},
          Row{std::numeric_limits<float>::infinity(), INT64_MAX}}) {
        // Halves round away from zero, NaN becomes 0 and infinity becomes the largest integer.
        // This differs from roundedOrZero, which turns infinity into 0.
        EXPECT_EQ(Racer::fromBestRun(bestRacer(wpm)).wpm, expected) << wpm;
    }
    BestRun::Racer ana = bestRacer(0, "pt");
    ana.displayName = "Ana";
    ana.profilePicture = "https://p/a.png";
    ana.avatarId = "fox";
    const Racer racer = Racer::fromBestRun(ana);
    EXPECT_EQ(racer, (Racer{"Ana", "pt", "https://p/a.png", 0, "fox"}));
    // An empty country code counts as absent, so the racer holds no value instead of an empty
    // string.
    EXPECT_EQ(Racer::fromBestRun(bestRacer(1)).countryCode, std::nullopt);
}

TEST(RaceTrackTest, GhostsDifferInEveryField) {
    Racer ana;
    ana.name = "Ana";
    const RaceTrack::Ghost ghost{ana, replayOf({{1, 1}}), 40};
    EXPECT_EQ((RaceTrack{5, std::nullopt}), (RaceTrack{5, std::nullopt}));
    EXPECT_NE((RaceTrack{5, ghost}), (RaceTrack{5, std::nullopt}));
    // Each comparison starts again from a copy of the ghost, so a single changed field must be
    // enough to make the two unequal.
    auto other = ghost;
    other.wpm = 41;
    EXPECT_NE(other, ghost);
    other = ghost;
    other.racer = std::nullopt;
    EXPECT_NE(other, ghost);
    other = ghost;
    other.replay = replayOf({{2, 1}});
    EXPECT_NE(other, ghost);
}

} // namespace
} // namespace keystrel
