/*
 * Checks how a typing log becomes a replay of progress over time, counted in UTF-16 units. The
 * typed and deleted helpers build operations, the constructor reduces them to steps, and progress
 * and ticks look those up by time and by position. The records are the steps that reach a new
 * highest progress.
 */
#include "core/GhostReplay.h"

#include <gtest/gtest.h>

using namespace keystrel;

namespace {

constexpr int64_t second = TimeSpan::ticksPerSecond;

TypingOperation typed(const char* character, int64_t ticks, bool isError = false) {
    return {character, 0, TypingOperationType::write, ticks, isError, 0};
}

TypingOperation deleted(const char* character, int64_t ticks, bool isError = false) {
    return {character, 0, TypingOperationType::remove, ticks, isError, 0};
}

using Steps = std::vector<GhostReplay::Step>;

} // namespace

// Progress before the first step is 0, and a position that was not reached has no time.
TEST(GhostReplay, AnEmptyLogNeverMoves) {
    const GhostReplay replay(std::vector<TypingOperation>{});
    EXPECT_TRUE(replay.isEmpty());
    EXPECT_TRUE(replay.records().empty());
    EXPECT_EQ(replay.progress(0), 0);
    EXPECT_EQ(replay.progress(100 * second), 0);
    EXPECT_EQ(replay.ticks(1), std::nullopt);
    EXPECT_EQ(replay, GhostReplay());
}

TEST(GhostReplay, ErrorWritesAloneMakeNoSteps) {
    EXPECT_TRUE(GhostReplay({typed("x", second, true), typed("y", 2 * second, true)}).isEmpty());
}

// The wrong b at 2 s adds no step, so progress stays 1 at 2.5 s. Its deletion at 3 s gives a step
// that repeats 1, which is no new record; c then reaches 2.
TEST(GhostReplay, HidesMistakesUntilTheirCorrection) {
    const GhostReplay replay({typed("a", 1 * second), typed("b", 2 * second, true), deleted("b", 3 * second),
                              typed("c", 4 * second)});
    EXPECT_EQ(replay.steps(), (Steps{{1 * second, 1}, {3 * second, 1}, {4 * second, 2}}));
    EXPECT_EQ(replay.records(), (Steps{{1 * second, 1}, {4 * second, 2}}));
    EXPECT_EQ(replay.progress(25 * second / 10), 1);
    EXPECT_EQ(replay.ticks(2), 4 * second);
    EXPECT_EQ(replay.ticks(3), std::nullopt);
}

TEST(GhostReplay, ReplaysInTimeOrderWithOneStepPerMoment) {
    const GhostReplay replay({typed("c", 3 * second), typed("a", 1 * second), typed("b", 1 * second),
                              typed("\xF0\x9F\x98\x80", 2 * second)});
    // The emoji is two UTF-16 units; the two writes at 1 s share one step.
    EXPECT_EQ(replay.steps(), (Steps{{1 * second, 2}, {2 * second, 4}, {3 * second, 5}}));
    EXPECT_EQ(replay.progress(1 * second), 2);
    // A step counts from its own tick on, not one tick earlier.
    EXPECT_EQ(replay.progress(1 * second - 1), 0);
    EXPECT_EQ(replay.progress(3 * second + 1), 5);
    EXPECT_EQ(replay.ticks(3), 2 * second);
}

TEST(GhostReplay, EqualTimestampsKeepTheirLogOrder) {
    // The step of a moment shows the progress after its last counted operation, so a mistake typed after
    // a right character at the same moment must stay after it.
    const GhostReplay replay({typed("b", 2 * second), typed("x", 2 * second, true), typed("a", 1 * second)});
    EXPECT_EQ(replay.steps(), (Steps{{1 * second, 1}, {2 * second, 2}}));

    // At 2 s the progress briefly reaches 3 before the deletion takes it to 0. Only the moment's
    // final value counts, so 3 becomes neither a step nor a record.
    const GhostReplay fallsBack(
        {typed("ab", 1 * second), typed("x", 2 * second), deleted("xab", 2 * second)});
    EXPECT_EQ(fallsBack.steps(), (Steps{{1 * second, 2}, {2 * second, 0}}));
    EXPECT_EQ(fallsBack.records(), (Steps{{1 * second, 2}}));
    EXPECT_EQ(fallsBack.progress(5 * second), 0);
    EXPECT_EQ(fallsBack.ticks(1), 1 * second);
}
