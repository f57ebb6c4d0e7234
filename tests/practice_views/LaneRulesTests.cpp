#include "lanes/LaneRules.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

// A ghost that types one unit every `step` ticks over a track of `length` units.
RaceTrack trackWithGhost(int64_t length, int64_t step, int64_t typedUnits) {
    std::vector<TypingOperation> operations;
    for (int64_t index = 0; index < typedUnits; ++index) {
        TypingOperation operation;
        operation.character = "a";
        operation.index = index;
        operation.timestamp = (index + 1) * step;
        operations.push_back(operation);
    }
    return RaceTrack{length, RaceTrack::Ghost{std::nullopt, GhostReplay(operations), 40}};
}

TEST(LaneRules, ThePlacesOfAFinishGoToTheEarlierRunnerAndATieToTheUser) {
    struct Case {
        const char* name;
        RaceTrack track;
        std::optional<int64_t> typistFinish;
        std::optional<int> typistPlace;
        std::optional<int> ghostPlace;
    };
    // The ghost of a 10-unit text reaches the line at tick 1,000.
    const std::vector<Case> cases{
        {"no ghost", RaceTrack{10, std::nullopt}, 500, 1, std::nullopt},
        {"a tie", trackWithGhost(10, 100, 10), 1000, 1, 2},
        {"the ghost a tick earlier", trackWithGhost(10, 100, 10), 1001, 2, 1},
        {"the user earlier", trackWithGhost(10, 100, 10), 999, 1, 2},
        {"a ghost that never finishes", trackWithGhost(10, 100, 6), 5000, 1, std::nullopt},
        {"the user not finished", trackWithGhost(10, 100, 10), std::nullopt, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(typistLane(c.track, 10, 10, c.typistFinish).position, c.typistPlace);
        EXPECT_EQ(ghostLane(c.track, true, 6000, c.typistFinish).position, c.ghostPlace);
    }
}

TEST(LaneRules, TheGhostRunsOnlyWhileTheClockRunsAndItHasNotCrossedTheLine) {
    const auto track = trackWithGhost(10, 100, 10);
    const auto waiting = ghostLane(track, false, 5000, std::nullopt);
    EXPECT_FALSE(waiting.isRunning);
    EXPECT_DOUBLE_EQ(waiting.fraction, 0);
    EXPECT_FALSE(waiting.position);

    const auto running = ghostLane(track, true, 450, std::nullopt);
    EXPECT_TRUE(running.isRunning);
    EXPECT_DOUBLE_EQ(running.fraction, 0.4);
    EXPECT_EQ(running.finishTicks, 1000);

    // After a time-out the user has no place, and the ghost still runs to the line.
    EXPECT_FALSE(typistLane(track, 3, 10, std::nullopt).position);
    EXPECT_TRUE(ghostLane(track, true, 999, std::nullopt).isRunning);
    const auto arrived = ghostLane(track, true, 1000, std::nullopt);
    EXPECT_FALSE(arrived.isRunning);
    EXPECT_DOUBLE_EQ(arrived.fraction, 1);
}

TEST(LaneRules, EmptyTextsAndTracksStandAtTheStart) {
    EXPECT_DOUBLE_EQ(typistLane(RaceTrack{}, 0, 0, std::nullopt).fraction, 0);
    auto track = trackWithGhost(0, 100, 3);
    EXPECT_DOUBLE_EQ(ghostLane(track, true, 250, std::nullopt).fraction, 0);
    // A ghost that runs past the line stands at the line.
    EXPECT_DOUBLE_EQ(ghostLane(trackWithGhost(4, 100, 8), true, 800, std::nullopt).fraction, 1);
}

} // namespace
} // namespace keystrel
