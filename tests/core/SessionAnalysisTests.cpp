/*
 * Checks how a text and the log of typing it become figures for characters, words and the whole
 * run. Most cases build a log by hand, pass it to SessionAnalyzer::analyze and read the returned
 * structure; the last one records its log with a TypingSession on a manual clock. The helpers
 * leave isError false, so the mistakes found here come from comparing typed units with the text at
 * their textIndex. Times are in ticks, ten million to a second.
 */
#include "core/SessionAnalysis.h"
#include "core/TypingSession.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace keystrel;

namespace {

constexpr int64_t second = TimeSpan::ticksPerSecond;
constexpr int64_t halfSecond = second / 2;

// textIndex is the position in the text where the first unit of character lands; a longer string
// covers the units after it as well.
TypingOperation write(std::string character, int64_t textIndex, int64_t ticks) {
    return {std::move(character), 0, TypingOperationType::write, ticks, false, textIndex};
}

// A removal names the deleted units and the text position where they began.
TypingOperation remove(std::string character, int64_t textIndex, int64_t ticks) {
    return {std::move(character), 0, TypingOperationType::remove, ticks, false, textIndex};
}

// Every unit of the text written in order, one per half second from the first second.
std::vector<TypingOperation> typedEvenly(std::string_view text) {
    std::vector<TypingOperation> log;
    // Walks over bytes, so use it with ASCII texts only; a longer UTF-8 character would be split
    // into broken pieces.
    for (size_t i = 0; i < text.size(); ++i) {
        log.push_back(write(std::string(1, text[i]), static_cast<int64_t>(i),
                            second + halfSecond * static_cast<int64_t>(i)));
    }
    return log;
}

} // namespace

TEST(SessionAnalysis, WorkedExample) {
    // The only long gap is the 2 s between the space and c; the other keys are half a second
    // apart.
    const std::vector<TypingOperation> log = {
        write("a", 0, 1 * second), write("b", 1, second + halfSecond),     write(" ", 2, 2 * second),
        write("c", 3, 4 * second), write("d", 4, 4 * second + halfSecond),
    };
    const SessionAnalysis analysis = SessionAnalyzer::analyze("ab cd", log, true);

    // ASSERT ends the test when the count is wrong, before the elements are indexed.
    ASSERT_EQ(analysis.characters.size(), 5U);
    EXPECT_EQ(analysis.characters[0].interval, TimeSpan{});
    EXPECT_EQ(analysis.characters[3].interval, TimeSpan{2 * second});
    EXPECT_EQ(analysis.hesitationThreshold, TimeSpan{2 * second});

    ASSERT_EQ(analysis.words.size(), 2U);
    const WordAnalysis& ab = analysis.words[0];
    EXPECT_EQ(ab.word, "ab");
    EXPECT_TRUE(ab.hasSpeed);
    // The first word has no space before it, so its time runs from a at 1 s to its own space at 2
    // s. Two units in one second make 120 a minute, and at five units to a word that is 24 WPM.
    EXPECT_EQ(ab.typingTime, TimeSpan{second});
    EXPECT_EQ(ab.cpm, 120);
    EXPECT_EQ(ab.wpm, 24);
    EXPECT_EQ(ab.hesitation, TimeSpan{});
    const WordAnalysis& cd = analysis.words[1];
    EXPECT_EQ(cd.start, 3);
    EXPECT_EQ(cd.end, 5);
    EXPECT_EQ(cd.sequence, 1);
    // From the space at 2 s to d at 4.5 s is 2.5 s, and two units in that time make 48 a minute.
    EXPECT_EQ(cd.cpm, 48);
    EXPECT_EQ(cd.hesitation, TimeSpan{2 * second});
    EXPECT_TRUE(cd.hasLongPause);
    ASSERT_TRUE(analysis.longestPause);
    EXPECT_EQ(analysis.longestPause->word, "cd");

    // With two speeds, the median is the lower one, not their average.
    EXPECT_EQ(analysis.medianCpm, 48);
    EXPECT_EQ(analysis.lowCpm, 48);
    EXPECT_EQ(analysis.highCpm, 120);
    ASSERT_EQ(analysis.slowestWords.size(), 2U);
    EXPECT_EQ(analysis.slowestWords[0].word, "cd");
    EXPECT_EQ(analysis.slowestWords[1].word, "ab");
    EXPECT_EQ(analysis.typedWordsCount, 2);
    EXPECT_EQ(analysis.cleanWordsCount, 2);
}

// Operations with a negative text position or an empty character add nothing, so such a log gives
// the same figures as an empty one.
TEST(SessionAnalysis, NothingUsableGivesEmptyFigures) {
    struct Case {
        std::string text;
        std::vector<TypingOperation> log;
    };
    const Case cases[] = {
        {"", {}},
        {"", {write("a", 0, second)}},
        {"ab cd", {}},
        {"ab cd", {write("a", -1, second), write("", 0, 2 * second), remove("a", -5, 3 * second)}},
    };
    for (const Case& c : cases) {
        const SessionAnalysis analysis = SessionAnalyzer::analyze(c.text, c.log, true);
        // The texts here are ASCII, so bytes and units agree in number.
        EXPECT_EQ(analysis.characters.size(), c.text.size());
        for (const CharacterAnalysis& character : analysis.characters) {
            EXPECT_FALSE(character.isTyped);
        }
        for (const WordAnalysis& word : analysis.words) {
            EXPECT_FALSE(word.isTyped);
        }
        EXPECT_EQ(analysis.typedWordsCount, 0);
        EXPECT_EQ(analysis.cleanWordsCount, 0);
        EXPECT_EQ(analysis.medianCpm, 0);
        EXPECT_EQ(analysis.lowCpm, 0);
        EXPECT_EQ(analysis.highCpm, 0);
        // The threshold doesn't fall below half a second, even when there are no intervals to
        // derive it from.
        EXPECT_EQ(analysis.hesitationThreshold, TimeSpan{5000000});
        EXPECT_TRUE(analysis.slowestWords.empty());
        EXPECT_TRUE(analysis.trickiestCharacters.empty());
        EXPECT_FALSE(analysis.longestPause);
    }
}

// The x counts as a mistake at position 1 and its deletion as a removal there. The later b makes
// the character typed, but the mistake stays on record, so the word is typed without being clean.
TEST(SessionAnalysis, CorrectedMistakeLeavesTheWordTypedButNotClean) {
    const std::vector<TypingOperation> log = {
        write("a", 0, 1 * second),
        write("x", 1, 2 * second),
        remove("x", 1, 3 * second),
        write("b", 1, 4 * second),
    };
    const SessionAnalysis analysis = SessionAnalyzer::analyze("ab", log, true);
    EXPECT_TRUE(analysis.characters[1].isTyped);
    EXPECT_EQ(analysis.characters[1].mistakes, 1);
    EXPECT_EQ(analysis.characters[1].removals, 1);
    const WordAnalysis& word = analysis.words[0];
    EXPECT_TRUE(word.isTyped);
    EXPECT_EQ(word.mistakes, 1);
    EXPECT_EQ(word.backspaces, 1);
    EXPECT_EQ(word.mistakeCharIndices, std::vector<int64_t>{1});
    EXPECT_EQ(analysis.typedWordsCount, 1);
    EXPECT_EQ(analysis.cleanWordsCount, 0);
    // A mistake is listed under the character that was expected, b, not the x that was typed.
    EXPECT_EQ(analysis.trickiestCharacters, (std::vector<CharacterMistakeCount>{{"b", 1}}));
}

TEST(SessionAnalysis, CaseSensitivityDecidesCorrectness) {
    struct Case {
        std::string text, typed;
        bool isCaseSensitive, isTyped;
    };
    const Case cases[] = {
        {"a", "A", false, true}, {"a", "A", true, false}, {"ä", "Ä", false, true},
        {"ä", "Ä", true, false}, {"a", "a", true, true},  {"\u0130", "i", false, false},
    };
    for (const Case& c : cases) {
        const SessionAnalysis analysis =
            SessionAnalyzer::analyze(c.text, {write(c.typed, 0, second)}, c.isCaseSensitive);
        EXPECT_EQ(analysis.characters[0].isTyped, c.isTyped) << c.text << " " << c.typed;
    }
}

// The x typed at positions 0 and 1 are mistakes on a and A, and the final "xx" hits both forms of
// the umlaut. Each pair is merged under its lowercase letter with a count of 2. This grouping
// ignores case even when correctness doesn't.
TEST(SessionAnalysis, TrickiestCharactersGroupCaseInsensitively) {
    const std::vector<TypingOperation> log = {
        write("x", 0, 1),  remove("x", 0, 2), write("a", 0, 3),  write("x", 1, 4),
        remove("x", 1, 5), write("A", 1, 6),  write("b ", 2, 7), write("xx", 4, 8),
    };
    for (bool isCaseSensitive : {false, true}) {
        const SessionAnalysis analysis = SessionAnalyzer::analyze("aAb \u00C4\u00E4", log, isCaseSensitive);
        const std::vector<CharacterMistakeCount> expected = {{"a", 2}, {"\u00E4", 2}};
        EXPECT_EQ(analysis.trickiestCharacters, expected);
    }
}

// The first two x fall on a and b. The third falls on the space, and the fourth, already past the
// word, is counted there too, so it doesn't spill over to c. The space belongs to the first word,
// which brings that word to 4.
TEST(SessionAnalysis, UnitsTypedPastTheWordCountAtItsSpace) {
    const SessionAnalysis analysis = SessionAnalyzer::analyze("ab cd", {write("xxxx", 0, second)}, true);
    EXPECT_EQ(analysis.characters[0].mistakes, 1);
    EXPECT_EQ(analysis.characters[1].mistakes, 1);
    EXPECT_EQ(analysis.characters[2].mistakes, 2);
    EXPECT_EQ(analysis.words[0].mistakes, 4);
    EXPECT_EQ(analysis.words[1].mistakes, 0);
}

// All four characters have one mistake, so the order is a, b, c, d, and the limit of three cuts
// off d.
TEST(SessionAnalysis, EqualTotalsListInUnitOrderAndAtMostThree) {
    const std::vector<TypingOperation> log = {write("xxxx", 0, second)};
    const SessionAnalysis analysis = SessionAnalyzer::analyze("dcba", log, true);
    const std::vector<CharacterMistakeCount> expected = {{"a", 1}, {"b", 1}, {"c", 1}};
    EXPECT_EQ(analysis.trickiestCharacters, expected);
}

// One write of three units comes 3 s after the a. Its time is divided evenly, giving each unit 1 s
// instead of leaving the whole gap on b.
TEST(SessionAnalysis, MultiUnitWriteSpreadsItsTimes) {
    const std::vector<TypingOperation> log = {write("a", 0, 1 * second), write("bcd", 1, 4 * second)};
    const SessionAnalysis analysis = SessionAnalyzer::analyze("abcd", log, true);
    EXPECT_EQ(analysis.characters[1].interval, TimeSpan{second});
    EXPECT_EQ(analysis.characters[2].interval, TimeSpan{second});
    EXPECT_EQ(analysis.characters[3].interval, TimeSpan{second});
    EXPECT_EQ(analysis.words[0].typingTime, TimeSpan{3 * second});
}

// A lone unit has no second keystroke to measure to. With a following space it can be timed, but
// it still stays out of the slowest words.
TEST(SessionAnalysis, OneUnitWordsAreTimedOnlyWithTheirSpaceAndNeverSlowest) {
    const SessionAnalysis alone = SessionAnalyzer::analyze("a", typedEvenly("a"), true);
    EXPECT_FALSE(alone.words[0].hasSpeed);

    const SessionAnalysis spaced = SessionAnalyzer::analyze("a bc", typedEvenly("a bc"), true);
    EXPECT_TRUE(spaced.words[0].hasSpeed);
    ASSERT_EQ(spaced.slowestWords.size(), 1U);
    EXPECT_EQ(spaced.slowestWords[0].word, "bc");
}

TEST(SessionAnalysis, DoubleSpaceTimesTheLaterWordFromTheFirstSpace) {
    const SessionAnalysis analysis = SessionAnalyzer::analyze("ab  cd", typedEvenly("ab  cd"), true);
    ASSERT_EQ(analysis.words.size(), 2U);
    const WordAnalysis& cd = analysis.words[1];
    EXPECT_EQ(cd.start, 4);
    // From the first space at 2 (2 s) to d at 5 (3.5 s), counting the word's two units.
    EXPECT_EQ(cd.typingTime, TimeSpan{3 * halfSecond});
    // Two units in 1.5 s make 80 a minute.
    EXPECT_EQ(cd.cpm, 80);
    // The second space belongs to ab, so the first keystroke on cd is c at 3 s.
    EXPECT_EQ(cd.hesitation, TimeSpan{second});
}

TEST(SessionAnalysis, SlowestWordsAreDistinctAndStable) {
    // Four words of the same speed, two of them the same word in another case.
    const SessionAnalysis analysis =
        SessionAnalyzer::analyze("The ab the cd", typedEvenly("The ab the cd"), false);
    // "the" counts as a repeat of "The", so three words remain. Their speeds are equal, which
    // leaves them in text order.
    ASSERT_EQ(analysis.slowestWords.size(), 3U);
    EXPECT_EQ(analysis.slowestWords[0].word, "The");
    EXPECT_EQ(analysis.slowestWords[1].word, "ab");
    EXPECT_EQ(analysis.slowestWords[2].word, "cd");
}

TEST(SessionAnalysis, PercentilesRoundTheirIndexHalfToEven) {
    // Six words typed ever more slowly: 2, 3, ... units a second.
    std::vector<TypingOperation> log;
    // Each word and its following space fill three units, so i / 3 is the word's number and sets
    // its typing rate.
    const std::string text = "aa bb cc dd ee ff";
    int64_t now = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        now += second / static_cast<int64_t>(2 + i / 3);
        log.push_back(write(std::string(1, text[i]), static_cast<int64_t>(i), now));
    }
    const SessionAnalysis analysis = SessionAnalyzer::analyze(text, log, true);
    std::vector<float> cpms;
    for (const WordAnalysis& word : analysis.words) {
        ASSERT_TRUE(word.hasSpeed);
        cpms.push_back(word.cpm);
    }
    // The speeds are about 120, 180, 240, 300, 360 and 420 a minute. The middle of six lies at
    // index 2.5, which rounds to the even 2 and gives 240. The high figure is the fifth value,
    // 360, not the maximum.
    std::sort(cpms.begin(), cpms.end());
    EXPECT_EQ(analysis.lowCpm, cpms[0]);
    EXPECT_EQ(analysis.medianCpm, cpms[2]);
    EXPECT_EQ(analysis.highCpm, cpms[4]);
}

TEST(SessionAnalysis, APauseEqualToTheThresholdIsLong) {
    // Intervals of 0.1 s give the shortest threshold, 0.5 s; the pause before cd is exactly that.
    const int64_t tenth = second / 10;
    const std::vector<TypingOperation> log = {
        write("a", 0, 10 * tenth), write("b", 1, 11 * tenth), write(" ", 2, 12 * tenth),
        write("c", 3, 17 * tenth), write("d", 4, 18 * tenth),
    };
    const SessionAnalysis analysis = SessionAnalyzer::analyze("ab cd", log, true);
    // c comes at 1.7 s, exactly 0.5 s after the space at 1.2 s, so a comparison that needs more
    // than the threshold would miss this pause.
    EXPECT_EQ(analysis.hesitationThreshold, TimeSpan{5000000});
    EXPECT_EQ(analysis.words[1].hesitation, TimeSpan{halfSecond});
    EXPECT_TRUE(analysis.words[1].hasLongPause);
}

// Positions and times sit at the ends of the int64_t range and out of order. The difference
// between the largest and smallest time, or a unit count added to the largest position, doesn't
// fit the type. The analysis must still give one entry per unit, finite speeds and no negative
// typing times.
TEST(SessionAnalysis, OddLogsGiveAnAnalysis) {
    const int64_t max = std::numeric_limits<int64_t>::max();
    const int64_t min = std::numeric_limits<int64_t>::min();
    const std::vector<TypingOperation> log = {
        write("a", 0, max), write("bcd", 1, min), write("zz", max, 0),      remove("q", max - 1, max),
        write("a", 0, min), write("b ", 1, max),  remove("abcdef", 2, min), write("c", 3, 0),
    };
    const SessionAnalysis analysis = SessionAnalyzer::analyze("ab cd", log, false);
    EXPECT_EQ(analysis.characters.size(), 5U);
    for (const WordAnalysis& word : analysis.words) {
        EXPECT_TRUE(std::isfinite(word.cpm));
        EXPECT_GE(word.typingTime.ticks, 0);
    }
}

// Runs the recorder and the analyzer together, so a change to what a session logs shows up here
// even if the hand-built logs still pass.
TEST(SessionAnalysis, ReadsTheLogOfATypingSession) {
    ManualTypingClock clock;
    TypingSession session("Ab cd", clock, {false, false, false});
    session.start();
    int64_t now = 0;
    // Each entry is the whole content of the input box, not a single key. Going from "ax" back to
    // "a" is the deletion, and after "ab " the box starts afresh with the next word.
    for (const char* box : {"a", "ax", "a", "ab", "ab ", "c", "cd"}) {
        now += halfSecond;
        // The clock must be set before input, since the session takes each operation's time from
        // it.
        clock.setNow(now);
        session.input(box);
    }
    // Completing the last word ends the session by itself.
    ASSERT_FALSE(session.isRunning());
    const SessionAnalysis analysis =
        SessionAnalyzer::analyze("Ab cd", session.finish(true).operations, false);
    EXPECT_EQ(analysis.typedWordsCount, 2);
    // Only cd is clean, because ab had the wrong x at position 1. The lowercase a for A is no
    // mistake, as case is ignored.
    EXPECT_EQ(analysis.cleanWordsCount, 1);
    EXPECT_EQ(analysis.words[0].mistakeCharIndices, std::vector<int64_t>{1});
    EXPECT_EQ(analysis.words[0].backspaces, 1);
    EXPECT_TRUE(analysis.words[1].hasSpeed);
}
