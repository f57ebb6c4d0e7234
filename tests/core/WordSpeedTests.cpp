/*
 * Checks how a typing session turns timed keystrokes into a speed for each committed word. The
 * helper sets a manual clock before each input and passes the whole content of the box, not the
 * single key. The session then reports its words, which are compared with figures worked out by
 * hand.
 */
#include "core/TypingSession.h"

#include <gtest/gtest.h>

using namespace keystrel;

namespace {

constexpr TypingSessionConfiguration plain{false, false, true};
constexpr int64_t second = TimeSpan::ticksPerSecond;

struct Keystroke {
    int64_t ticks;
    const char* box;
};

std::vector<WordSpeed> speeds(std::string_view text, std::initializer_list<Keystroke> keystrokes,
                              std::optional<std::vector<std::string>> important = std::nullopt,
                              TypingSessionConfiguration config = plain) {
    ManualTypingClock clock;
    TypingSession session(text, clock, config, std::move(important));
    session.start();
    for (const Keystroke& keystroke : keystrokes) {
        clock.setNow(keystroke.ticks);
        session.input(keystroke.box);
    }
    return session.wordsSpeed();
}

} // namespace

TEST(WordSpeed, RunsFromTheFirstToTheLastKeystrokeOfTheWord) {
    // The word runs from 1 s to the committing space at 4 s. One word in 3 s is 20 words a minute,
    // and its four letters give 80 characters a minute. The untyped "e" is left out.
    const auto result = speeds("abcd e", {{1 * second, "ab"}, {2 * second, "abcd"}, {4 * second, "abcd "}});
    EXPECT_EQ(result, (std::vector<WordSpeed>{{"abcd", 20, 80, 1}}));
}

TEST(WordSpeed, ASingleKeystrokeWordIsTimedFromTheKeystrokeBefore) {
    const auto result = speeds("a b c", {{2000000, "a"}, {5000000, "a "}, {8000000, "b "}});
    ASSERT_EQ(result.size(), 2U);
    // "a" runs from 0.2 s to 0.5 s; "b" from the space of "a" at 0.5 s to 0.8 s.
    EXPECT_EQ(result[0], (WordSpeed{"a", 200, 200, 1}));
    EXPECT_EQ(result[1], (WordSpeed{"b", 200, 200, 2}));
}

TEST(WordSpeed, ShortestDurationIsOneMillisecond) {
    const auto result = speeds("ab c", {{5000000, "ab "}, {5000000, "c"}});
    ASSERT_EQ(result.size(), 2U);
    // One word in the 0.5 s since the start is 120 a minute.
    EXPECT_EQ(result[0].wpm, 120);                           // one keystroke, timed from the start of the run
    // Both inputs carry the same time, so the duration of zero is raised to 1 ms: 60000 ms / 1 ms
    // = 60000. As the last word of the text, "c" needs no space to count.
    EXPECT_EQ(result[1], (WordSpeed{"c", 60000, 60000, 2})); // one tick reading
}

TEST(WordSpeed, ImportantWordsSelectWhichWordsAreTimed) {
    const auto complete =
        speeds("the cat sat", {{1 * second, "the "}, {2 * second, "cat "}, {3 * second, "sat"}},
               std::vector<std::string>{"cat", "dog"});
    ASSERT_EQ(complete.size(), 2U);
    EXPECT_EQ(complete[0].word, "cat");
    EXPECT_EQ(complete[0].sequence, 1);
    // The last word of the text is reported though it is not in the list. The sequence counts
    // reported words, so "cat", second in the text, has 1.
    EXPECT_EQ(complete[1].word, "sat");
    EXPECT_EQ(complete[1].sequence, 2);

    const auto none =
        speeds("the cat", {{1 * second, "the "}, {2 * second, "cat"}}, std::vector<std::string>{});
    ASSERT_EQ(none.size(), 1U);
    EXPECT_EQ(none[0].word, "cat");

    // Important words are matched as given, also in a case-insensitive run.
    const auto folded = speeds("The Cat x", {{1 * second, "the "}, {2 * second, "cat "}},
                               std::vector<std::string>{"cat"}, {false, false, false});
    EXPECT_TRUE(folded.empty());
}

TEST(WordSpeed, NothingBeforeTheFirstCommit) {
    // Without the space after "abc" no word is committed, so there is nothing to report.
    EXPECT_TRUE(speeds("abc d", {{1 * second, "ab"}}).empty());
}

TEST(WordSpeed, WordsOfAFinishedRunAreInTheResult) {
    ManualTypingClock clock;
    TypingSession session("ab cd", clock, plain);
    session.start();
    clock.setNow(1 * second);
    session.input("ab ");
    clock.setNow(2 * second);
    const ProgressResult last = session.input("cd");
    ASSERT_TRUE(last.result);
    EXPECT_EQ(last.result->wordsSpeed, session.wordsSpeed());
    EXPECT_EQ(last.result->wordsSpeed.size(), 2U);
}
