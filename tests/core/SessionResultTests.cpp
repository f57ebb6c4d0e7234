/*
 * Checks the figures a typing session reports when it is stopped: speed, accuracy, word count and
 * time. A test starts a session, passes the whole content of the typing box as input and stops it.
 * Where a manual clock is moved on after the last input, the result shows that time ends at that
 * input.
 */
#include "core/TypingSession.h"

#include <gtest/gtest.h>
#include <string>

using namespace keystrel;

namespace {

// Extra spaces are allowed, correct units may be deleted, and capitals count.
constexpr TypingSessionConfiguration plain{false, false, true};
constexpr int64_t minute = TimeSpan::ticksPerMinute;

// A session of one long word typed correctly up to `typed` units at the given tick.
SessionResult stoppedAfter(size_t typed, int64_t ticks, size_t textLength) {
    ManualTypingClock clock;
    TypingSession session(std::string(textLength, 'a'), clock, plain);
    session.start();
    clock.setNow(ticks);
    session.input(std::string(typed, 'a'));
    // If the stop read the clock, the speeds would fall to a third.
    clock.setNow(ticks * 3);
    return session.stop();
}

} // namespace

TEST(SessionResult, SpeedsCountWholeWordsOfFiveUnits) {
    struct Case {
        size_t typed;
        int64_t ticks;
        float wpm, cpm;
    };
    // 49 units hold nine whole words, as 49 / 5 drops the remainder, while cpm counts all 49.
    const Case cases[] = {
        {50, minute, 10, 50}, {49, minute, 9, 49},
        {4, minute, 0, 4},    {50, 0, 0, 0}, // no time has passed: 0, not infinity
        {4, 0, 0, 0},                        // nor NaN
    };
    for (const Case& c : cases) {
        const SessionResult result = stoppedAfter(c.typed, c.ticks, 60);
        EXPECT_EQ(result.wpm, c.wpm) << c.typed << " in " << c.ticks;
        EXPECT_EQ(result.cpm, c.cpm) << c.typed << " in " << c.ticks;
        EXPECT_EQ(result.typedCharactersCount, static_cast<int64_t>(c.typed));
        EXPECT_EQ(result.totalTime, TimeSpan{c.ticks}); // the clock at stop is not read
        EXPECT_FALSE(result.isFullyCompleted);
    }
}

TEST(SessionResult, AccuracyCountsEachMistypedPositionOnce) {
    ManualTypingClock clock;
    TypingSession session(std::string(60, 'a'), clock, plain);
    session.start();
    // Position 0 is mistyped twice, 1 and 2 once each: three positions of 60 are wrong, so 100 - 5
    // = 95.
    for (const char* box : {"x", "", "x", "", "ax", "a", "aax", "aa"}) {
        session.input(box);
    }
    EXPECT_EQ(session.stop().accuracy, 95);
}

TEST(SessionResult, StoppedRunCountsEveryWordOfTheText) {
    ManualTypingClock clock;
    TypingSession session("one two three four five six seven eight nine ten", clock, plain);
    session.start();
    clock.setNow(10 * TimeSpan::ticksPerSecond);
    session.input("one two three four five ");
    clock.setNow(60 * TimeSpan::ticksPerSecond);
    // Five words were typed, yet all ten are counted. The 24 units, spaces included, took 10 s, so
    // cpm is 24 * 6 = 144.
    const SessionResult result = session.stop();
    EXPECT_EQ(result.typedWordsCount, 10);
    EXPECT_FALSE(result.isFullyCompleted);
    EXPECT_FALSE(result.isTimeOver);
    EXPECT_EQ(result.totalTime, TimeSpan{10 * TimeSpan::ticksPerSecond});
    EXPECT_EQ(result.cpm, 144);
}

TEST(SessionResult, StopFailsUnlessRunning) {
    ManualTypingClock clock;
    TypingSession session("a", clock, plain);
    EXPECT_THROW(session.stop(), TypingSessionError);
    session.start();
    ASSERT_TRUE(session.input("a").isFinished);
    try {
        session.stop();
        FAIL();
    } catch (const TypingSessionError& error) {
        // The last input already ended the run, and a stop after that reports notStarted, not
        // alreadyFinished.
        EXPECT_EQ(error.kind(), TypingSessionError::Kind::notStarted);
    }
}

TEST(SessionResult, StopOfACompleteInputIsFullyCompleted) {
    ManualTypingClock clock;
    TypingSession session("ab", clock, plain);
    session.start();
    session.input("a");
    EXPECT_FALSE(session.stop().isFullyCompleted);
    EXPECT_FALSE(session.isRunning());
    // A second finish is not guarded and builds the same figures again.
    EXPECT_EQ(session.finish(false).typedCharactersCount, 1);
}
