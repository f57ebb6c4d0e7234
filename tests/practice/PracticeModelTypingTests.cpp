/*
 * Types into a PracticeModel under a fake clock and checks the phases, speeds, sectors, sounds and
 * key guide that follow. handleInput takes the whole content of the input field, not a single key,
 * and returns what the field should hold afterwards. A run goes from ready, or from the starting
 * lights, to running, and ends as finished or timed out. Where a test uses advanceClock, the model
 * catches up on the next input; advance also lets scheduled work run, so lamps and time limits act
 * without a keystroke.
 */
#include "PracticeTestSupport.h"

namespace keystrel::testing {
namespace {

using namespace std::chrono_literals;
using Phase = PracticeModel::Phase;

class PracticeModelTypingTest : public PracticeModelTest {};

TEST_F(PracticeModelTypingTest, TheFirstKeystrokeStartsTheClockAndSpeedWaitsTwoSeconds) {
    addText("Cat", "the cat sat on the mat");
    EXPECT_EQ(model().phase(), Phase::ready);
    EXPECT_TRUE(model().acceptsInput());
    // Waiting before the first key must not count: the start timestamp below equals the time of
    // the keystroke, not the time the text was opened.
    advanceClock(5s);
    EXPECT_EQ(model().handleInput("t"), "t");
    EXPECT_EQ(model().phase(), Phase::running);
    EXPECT_EQ(model().startTimestamp(), clock.now());
    EXPECT_EQ(model().typedCharacters(), 1);
    EXPECT_EQ(model().accuracy(), 100);
    // At 1.9 seconds the speeds are still held at 0, because a figure taken over so short a time
    // would jump wildly.
    advanceClock(1900ms);
    model().handleInput("th");
    EXPECT_EQ(model().wpm(), 0);
    EXPECT_EQ(model().cpm(), 0);
    // The text wants an e here, so the x lowers the accuracy. The extra 100 ms below then brings
    // the run to exactly two seconds.
    model().handleInput("thx");
    EXPECT_LT(model().accuracy(), 100);
    advanceClock(100ms);
    model().handleInput("th");
    // Speeds count whole words of five characters.
    typeText("e cat");
    EXPECT_GT(model().wpm(), 0);
    EXPECT_GT(model().cpm(), 0);
}

TEST_F(PracticeModelTypingTest, ARunFinishedInUnderTwoSecondsShowsItsFinalSpeed) {
    addText("Hi", "hello");
    model().handleInput("h");
    // Half a second is 5,000,000 ticks, so one tick is 100 ns. Finishing lifts the two-second wait
    // for speeds, otherwise a short text would end with a speed of 0.
    advanceClock(500ms);
    EXPECT_EQ(model().handleInput("hello"), "");
    EXPECT_EQ(model().phase(), Phase::finished);
    EXPECT_GT(model().wpm(), 0);
    EXPECT_EQ(model().elapsed().ticks, 5'000'000);
    EXPECT_EQ(model().typistFinishTicks(), 5'000'000);
    EXPECT_FALSE(model().acceptsInput());
    // After the end, input is swallowed and the field is kept empty.
    EXPECT_EQ(model().handleInput("x"), "");
}

TEST_F(PracticeModelTypingTest, ANewMistakeSoundsAndSpeaksOnceUntilItIsCorrected) {
    addText("Cat", "cat sat");
    model().handleInput("x");
    // The y extends a mistake that is already open, so neither sound nor speech repeats. Emptying
    // the field closes the mistake, and the q then counts as a new one.
    model().handleInput("xy");
    EXPECT_EQ(sounds->played, std::vector<KeySound>{KeySound::error});
    EXPECT_EQ(announced, std::vector<std::string>{"Mistake"});
    model().handleInput("x");
    model().handleInput("");
    EXPECT_FALSE(model().isError());
    model().handleInput("q");
    EXPECT_EQ(sounds->played.size(), 2U);
    EXPECT_EQ(announced.size(), 2U);

    TypingTextStyle quiet = model().textStyle();
    // Turning sound off silences the error sound but not the spoken notice: the sounds stay at 2
    // while the announcements go to 3.
    quiet.soundEnabled = false;
    model().setTextStyle(quiet);
    model().handleInput("");
    model().handleInput("z");
    EXPECT_EQ(sounds->played.size(), 2U);
    EXPECT_EQ(announced.size(), 3U);
}

TEST_F(PracticeModelTypingTest, ElapsedMovesOnOncePerWholeSecondAndSectorsCloseAtTheirEnds) {
    // The sectors end after 3 and 6 characters, and the third runs to the end of the text at 8.
    addText("Sectors", "aa bb cc", {3, 6});
    model().handleInput("a");
    advanceClock(400ms);
    model().handleInput("aa");
    EXPECT_EQ(model().elapsed(), TimeSpan::zero());
    // 400 + 700 ms passes the first whole second, and the elapsed time then takes the exact 1.1
    // seconds, not a rounded 1. At 1.4 seconds the same second is still running, so the value
    // stays.
    advanceClock(700ms);
    model().handleInput("aa ");
    EXPECT_EQ(model().elapsed().ticks, 11'000'000);
    ASSERT_EQ(model().sectorTimer().sectors().size(), 1U);
    EXPECT_EQ(model().sectorTimer().sectors()[0].time.ticks, 11'000'000);
    advanceClock(300ms);
    model().handleInput("b");
    EXPECT_EQ(model().elapsed().ticks, 11'000'000);
    typeText("b cc");
    EXPECT_EQ(model().phase(), Phase::finished);
    EXPECT_TRUE(model().sectorTimer().isComplete());
    EXPECT_EQ(model().sectorTimer().sectors().size(), 3U);
}

TEST_F(PracticeModelTypingTest, ReachingTheEndClosesEverySectorStillOpen) {
    addText("Sectors", "ab cd", {1, 2});
    model().handleInput("a");
    EXPECT_EQ(model().sectorTimer().sectors().size(), 1U);
    // The rest of the text passes the boundary at 2 and reaches the end, which closes the last
    // sector: two boundaries give three sectors.
    typeText("b cd");
    EXPECT_EQ(model().sectorTimer().sectors().size(), 3U);
}

TEST_F(PracticeModelTypingTest, NextCharactersAndWordsFollowTheTypingPosition) {
    addText("Faces", "a😀 b c d e f g");
    EXPECT_EQ(model().nextCharacter(), "a");
    model().handleInput("a");
    // The emoji takes two UTF-16 units in a QString, so the next character must be the whole pair
    // and not half of it.
    EXPECT_EQ(model().nextCharacter(), QString::fromUtf8("😀"));
    // Counting starts at the typing position, so what is left of the current word is the first of
    // the three.
    EXPECT_EQ(model().nextWords(3), QString::fromUtf8("😀 b c"));
    typeText("😀 b c d e f g");
    EXPECT_EQ(model().phase(), Phase::finished);
    EXPECT_EQ(model().nextWords(5), "");
    EXPECT_EQ(model().nextCharacter(), "");
}

TEST_F(PracticeModelTypingTest, TheKeyGuideLightsTheNextKeyAndFollowsCapsLock) {
    addText("Keys", "Ab");
    EXPECT_EQ(model().keyGuide().keyID, model().keyboardLayout().characters.at("A").keyID);
    EXPECT_NE(model().keyGuide().shift, ShiftSide::none);
    // With caps lock on, a capital A needs no shift, so the guide drops the shift hint.
    model().setCapsLock(true);
    EXPECT_TRUE(model().keyboard()->capsLock());
    EXPECT_EQ(model().keyGuide().shift, ShiftSide::none);
    model().handleInput("x");
    EXPECT_TRUE(model().keyGuide().isCorrecting);
    EXPECT_EQ(model().keyboard()->guide(), model().keyGuide());
}

TEST_F(PracticeModelTypingTest, LightsCountInFiveLampsThenStartTheRunWithGo) {
    addText("Cat", "cat");
    // Stored before the model exists, so that its very first run already begins with the lights.
    defaults->setValue("practice.options", R"({"withStartingLights":true})");
    model();
    EXPECT_EQ(model().phase(), Phase::startingLights);
    EXPECT_EQ(model().nextWords(5), "cat");
    // Keys pressed during the countdown are discarded and do not start the run early.
    EXPECT_EQ(model().handleInput("c"), "");
    EXPECT_EQ(model().typedCharacters(), 0);
    std::vector<int> lamps;
    for (int second = 1; second <= 5; ++second) {
        advance(1s);
        lamps.push_back(model().litLights());
    }
    EXPECT_EQ(lamps, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(model().phase(), Phase::startingLights);
    // The fifth lamp comes on at 5 seconds and all five hold for another 1.5 seconds, so the run
    // starts at 6.5 seconds, without a keystroke.
    advance(1499ms);
    EXPECT_EQ(model().litLights(), 5);
    advance(1ms);
    EXPECT_EQ(model().litLights(), 0);
    EXPECT_EQ(model().phase(), Phase::running);
    EXPECT_EQ(model().startTimestamp(), clock.now());
    EXPECT_EQ(announced.back(), "Go");
}

TEST_F(PracticeModelTypingTest, AnotherTextDuringTheLightsStopsThem) {
    addText("Cat", "cat");
    defaults->setValue("practice.options", R"({"withStartingLights":true})");
    model();
    advance(3s);
    EXPECT_EQ(model().litLights(), 3);
    model().repeatText();
    EXPECT_EQ(model().litLights(), 0);
    // The new countdown needs its own full second before its first lamp. A timer surviving from
    // the old one would light a fourth lamp at that moment instead of the first.
    advance(999ms);
    EXPECT_EQ(model().litLights(), 0);
    advance(1ms);
    EXPECT_EQ(model().litLights(), 1);
}

TEST_F(PracticeModelTypingTest, TheTimeLimitEndsTheRunAtTheFirstPassPastIt) {
    addText("Long", "a long text that nobody finishes in time", {}, 60);
    model().handleInput("a");
    advance(59'900ms);
    EXPECT_EQ(model().phase(), Phase::running);
    // The displayed time moves once per second, so at 59.9 seconds it still reads 59.0.
    EXPECT_EQ(model().elapsed().ticks, 590'000'000);
    advance(100ms);
    ASSERT_EQ(model().phase(), Phase::timedOut);
    EXPECT_TRUE(model().result()->isTimeOver);
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix check.
    EXPECT_EQ(announced.back().rfind("Time's up. ", 0), 0U);
    // No scheduled work may outlive the run.
    EXPECT_EQ(scheduler->pending(), 0U);
}

TEST_F(PracticeModelTypingTest, WithoutTheTimerOrWithoutAnAllowanceTheRunNeverTimesOut) {
    // An allowance of 0 means no limit, even with the timer on. The second half covers the other
    // case: a text allowing 5 seconds runs for 10 with the timer off.
    addText("Long", "a long text", {}, 0);
    model().handleInput("a");
    advance(3600s);
    EXPECT_EQ(model().phase(), Phase::running);
    EXPECT_EQ(model().elapsed().ticks, 36'000'000'000);

    PracticeOptions untimed;
    untimed.withTimer = false;
    model().applyOptions(untimed);
    model().beginText(practiceText("Timed", "another text", "en", {}, 5));
    model().handleInput("a");
    advance(10s);
    EXPECT_EQ(model().phase(), Phase::running);
    EXPECT_EQ(model().elapsed().ticks, 100'000'000);
}

} // namespace
} // namespace keystrel::testing
