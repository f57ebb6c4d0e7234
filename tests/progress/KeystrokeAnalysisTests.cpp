/*
 * Checks what is drawn from typing logs: the slowest characters, the slowest letter pairs, and the
 * words that hold a run's speed down. Each test scripts a log with the delay in milliseconds
 * before each keystroke, closes it with run() and the text that was to be typed, and compares the
 * ranked results. Characters and pairs are means over all the runs passed in, listed slowest first
 * under upper-case labels.
 */
#include "KeystrokeLog.h"
#include "app/progress/model/KeystrokeAnalysis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using KeystrokeAnalysis::normalizedWord;
using KeystrokeAnalysis::slowestCharacters;
using KeystrokeAnalysis::slowestPairs;
using KeystrokeAnalysis::WordDrop;
using KeystrokeAnalysis::wordDrops;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A character or pair has to be timed more than once to be listed. Passing the same run twice
// meets that and leaves each mean as it was.
std::vector<RunKeystrokes> twice(const RunKeystrokes& run) {
    return {run, run};
}

TEST(KeystrokeAnalysis, RunsWithoutTwoKeystrokesGiveNothing) {
    const std::vector<RunKeystrokes> none;
    // A lone keystroke has no delay before it, and the empty run has no keystrokes, so neither
    // offers anything to measure.
    const std::vector<RunKeystrokes> single{KeystrokeLog().type("a", 0).run("a"), KeystrokeLog().run("")};
    for (const auto& runs : {none, single}) {
        EXPECT_THAT(slowestCharacters(runs), IsEmpty());
        EXPECT_THAT(slowestPairs(runs), IsEmpty());
        EXPECT_THAT(wordDrops(runs), IsEmpty());
    }
}

TEST(KeystrokeAnalysis, ACharacterIsTheMeanDelayBeforeItsCorrectKeystrokesWhateverTheCase) {
    // "A" typed for the text's "a" counts for it, and the text's "A" counts as "a".
    const auto run =
        KeystrokeLog().type("a", 0).write("A", 100, false).type(" ", 50).type("a", 200).type("a", 400);
    // The opening letter has no delay; the other three give (100 + 200 + 400) / 3 ms. Three
    // timings in one run are enough, so the run is passed only once, and the space is not listed.
    EXPECT_THAT(slowestCharacters({run.run("Aa aA")}), ElementsAre(ProgressItem{"A", 700.0 / 3}));
}

TEST(KeystrokeAnalysis, DelaysUnder30MillisecondsAreNotRecordedAndLongPausesAre) {
    // "b" at 29 ms falls just below the limit and "c" at 30 ms just on it, so only "b" is missing;
    // the ten-second pause before "d" counts in full.
    const auto run = KeystrokeLog().type("a", 0).type("b", 29).type("c", 30).type("d", 10'000).run("abcd");
    EXPECT_THAT(slowestCharacters(twice(run)), ElementsAre(ProgressItem{"D", 10'000}, ProgressItem{"C", 30}));
    // Typed once in all runs, no character qualifies.
    EXPECT_THAT(slowestCharacters({run}), IsEmpty());
}

TEST(KeystrokeAnalysis, EqualMeansKeepTheFiveLabelsThatSortFirst) {
    // Six letters tie at 100 ms, as the opening "g" has no delay. They are typed in reverse
    // alphabetical order, so the expected order can only come from the labels, and "F" is the one
    // cut.
    const auto run = KeystrokeLog().type("gfedcba", 100).run("gfedcba");
    EXPECT_THAT(slowestCharacters(twice(run)),
                ElementsAre(ProgressItem{"A", 100}, ProgressItem{"B", 100}, ProgressItem{"C", 100},
                            ProgressItem{"D", 100}, ProgressItem{"E", 100}));
}

TEST(KeystrokeAnalysis, ACorrectedLetterIsTimedFromItsBackspaceAndStartsANewPair) {
    const auto corrected = KeystrokeLog().type("a", 0).mistype('x', 50).remove(300).type("b", 700).run("ab");
    // "b" counts 700 ms from the backspace, not the 1,050 ms since "a". The backspace also
    // separates the two letters, so no "AB" is listed, while the run without a mistake below does
    // give the pair.
    EXPECT_THAT(slowestCharacters(twice(corrected)), ElementsAre(ProgressItem{"B", 700}));
    EXPECT_THAT(slowestPairs(twice(corrected)), IsEmpty());

    const auto straight = KeystrokeLog().type("a", 0).type("b", 500).run("ab");
    EXPECT_THAT(slowestPairs(twice(straight)), ElementsAre(ProgressItem{"AB", 500}));
}

TEST(KeystrokeAnalysis, SpacesAndDigitsBreakPairsAndAWordsFirstLetterIsTimedFromTheSpace) {
    const auto run =
        KeystrokeLog().type("a", 0).type("b", 100).type(" ", 100).type("c", 300).type("1", 100).type("d",
                                                                                                     200);
    // "c" is timed from the space and "d" from the digit, though neither the space nor the digit
    // is listed itself. The digit also splits "c1d", which leaves "AB" as the only pair.
    EXPECT_THAT(slowestCharacters(twice(run.run("ab c1d"))),
                ElementsAre(ProgressItem{"C", 300}, ProgressItem{"D", 200}, ProgressItem{"B", 100}));
    EXPECT_THAT(slowestPairs(twice(run.run("ab c1d"))), ElementsAre(ProgressItem{"AB", 100}));
}

TEST(KeystrokeAnalysis, ACorrectedFirstLetterStaysInItsWord) {
    // The removal of the mistyped "x" has index 0 like the letter typed again.
    const auto run = KeystrokeLog()
                         .type("ab ", 100)
                         .mistype('x', 100)
                         .remove(200)
                         .type("c", 300)
                         .type("d", 400)
                         .run("ab cd");
    EXPECT_THAT(slowestCharacters(twice(run)),
                ElementsAre(ProgressItem{"D", 400}, ProgressItem{"C", 300}, ProgressItem{"B", 100}));
    // "CD" is listed, so the retyped "c" and the "d" after it were taken as neighbours in one
    // word. "C" above is 300 ms, timed from the removal alone.
    EXPECT_THAT(slowestPairs(twice(run)), ElementsAre(ProgressItem{"CD", 400}, ProgressItem{"AB", 100}));
}

TEST(KeystrokeAnalysis, AWordDeletedBackToItsFirstLetterIsTypedAgainInTheSameWord) {
    const auto run = KeystrokeLog()
                         .type("ab ", 100)
                         .type("c", 100)
                         .type("d", 200)
                         .remove(100)
                         .remove(100)
                         .type("c", 300)
                         .type("d", 500)
                         .type(" ", 100)
                         .type("e", 100)
                         .type("f", 600)
                         .run("ab cd ef");
    // "c" and "d" are typed twice, and both attempts count: "CD" is the mean of 200 and 500 ms,
    // which is 350.
    EXPECT_THAT(slowestPairs(twice(run)),
                ElementsAre(ProgressItem{"EF", 600}, ProgressItem{"CD", 350}, ProgressItem{"AB", 100}));
    // "C" averages 100 and 300 ms, which is 200. "B" and "E" tie at 100 ms and follow their
    // labels.
    EXPECT_THAT(slowestCharacters(twice(run)),
                ElementsAre(ProgressItem{"F", 600}, ProgressItem{"D", 350}, ProgressItem{"C", 200},
                            ProgressItem{"B", 100}, ProgressItem{"E", 100}));
}

TEST(KeystrokeAnalysis, TimeStampsAtTheEndsOfTheTickRangeDoNotOverflow) {
    RunKeystrokes run = KeystrokeLog().type("abc", 100).run("abc");
    run.operations[0].timestamp = std::numeric_limits<int64_t>::min();
    run.operations[2].timestamp = std::numeric_limits<int64_t>::max();
    // "b" is timed from the earliest tick, so its delay is held at the largest one.
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    // A millisecond is 10,000 ticks, and "b" stands at 1,000,000 ticks, 100 ms after the start.
    // Its distance from the smallest tick does not fit in 64 bits and is held at the maximum; that
    // of "c", the largest tick less 1,000,000, still fits.
    EXPECT_THAT(slowestCharacters(twice(run)),
                ElementsAre(ProgressItem{"B", static_cast<double>(largest / 10'000)},
                            ProgressItem{"C", static_cast<double>((largest - 1'000'000) / 10'000)}));
    EXPECT_THAT(wordDrops(twice(run)), IsEmpty());
}

TEST(KeystrokeAnalysis, WordKeysKeepLettersAndInnerHyphensAndApostrophes) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"Hello,", u"hello"}, {u"don't", u"don't"}, {u"(well", u"well"}, {u"well-known", u"well-known"},
        {u"end.", u"end"},     {u"e.g.", u""},       {u"ab", u""},        {u"to", u""},
        {u"a1bc", u""},        {u"abc-", u"abc"},    {u"--abc", u"abc"},  {u"Straße", u"straße"},
        {u"ab'", u""},         {u"x'-y", u""},
    };
    // Marks at the ends are dropped first, and what remains needs at least three letters: "abc-"
    // becomes "abc", but "ab'" shrinks to two letters and gives no key. A digit or a dot inside
    // gives none either.
    for (const auto& [range, key] : cases) {
        EXPECT_EQ(normalizedWord(range), key) << std::string(range.begin(), range.end());
    }
}

// "the slow fox", 12 characters: "slow" takes 3,100 of the run's 3,800 ms. Without it the other 8
// characters would take 700 ms, 137.14 WPM against the run's 37.89.
KeystrokeLog slowFox() {
    // A word is timed from its first letter to the space after it: three letters at 1,000 ms and
    // the space at 100 ms make the 3,100 ms. The 100 ms before "s" is not part of it.
    return KeystrokeLog().type("the ", 100).type("s", 100).type("low", 1000).type(" ", 100).type("fox", 100);
}

TEST(KeystrokeAnalysis, AWordDropsByTheSpeedTheRunWouldHaveWithoutIt) {
    // 137.14 - 37.89 = 99.25, rounded to 99. Leaving out "the" or "fox" would make the run slower,
    // about 31 and 30 WPM, so neither is listed.
    EXPECT_THAT(wordDrops({slowFox().run("the slow fox")}), ElementsAre(WordDrop{"slow", 99, 1}));
    // A run that stored no speed gets it from its log: 12 characters in 3.8 s.
    EXPECT_EQ(wordDrops({slowFox().run("the slow fox", (12.0 / 5) / (3800.0 / 60'000))}),
              wordDrops({slowFox().run("the slow fox")}));
}

TEST(KeystrokeAnalysis, AWordWhoseFirstLetterWasMistypedIsNotMeasured) {
    const auto run = KeystrokeLog()
                         .type("the ", 100)
                         .mistype('z', 100)
                         .remove(100)
                         .type("s", 100)
                         .type("low", 1000)
                         .type(" ", 100)
                         .type("fox", 100)
                         .run("the slow fox");
    // The time of a word starts at its first letter, and here that letter was corrected, so "slow"
    // gives no result; "the" and "fox" do not slow the run down.
    EXPECT_THAT(wordDrops({run}), IsEmpty());
}

TEST(KeystrokeAnalysis, AtMostFiftyWordsAreKeptLargestDropFirstThenByWord) {
    // Sixty three-letter words typed at one key every 15 s in a run of 10 WPM: every word but the last
    // drops the speed by 2, the last by 1.
    KeystrokeLog log;
    std::string text;
    std::vector<std::string> words;
    for (int i = 0; i < 60; ++i) {
        // Gives "xaa" to "xaz", then "xba" and so on up to "xch", so the order of creation is also
        // the alphabetical order that decides between equal drops.
        const std::string word{'x', static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)};
        words.push_back(word);
        text += (i == 0 ? "" : " ") + word;
        // At 10 WPM the 239 characters stand for 286.8 s. Without a word of 45 s the other 236
        // would run at 11.71 WPM, a drop of 1.71, rounded to 2. The last word has no space after
        // it and takes 30 s: 11.03 WPM, a drop of 1.
        log.type(i == 59 ? word : word + " ", 15'000);
    }
    const auto drops = wordDrops({log.run(text, 10)});
    // 59 words tie at 2, so the limit cuts within the tie and the first fifty in alphabetical
    // order stay.
    ASSERT_EQ(drops.size(), 50U);
    for (size_t i = 0; i < drops.size(); ++i) {
        EXPECT_EQ(drops[i], (WordDrop{words[i], 2, 1}));
    }
}

} // namespace
} // namespace keystrel
