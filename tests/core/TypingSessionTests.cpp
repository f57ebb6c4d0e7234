/*
 * Drives typing sessions step by step and checks progress, log, mistakes and final figures. An
 * input is the whole content of the typing box after a change, not the key pressed; the session
 * works out what was added or removed and commits a correct word at its space, which empties the
 * box. Completing the text ends the run and puts a result into the progress, while finish and stop
 * can end it earlier. The last tests cover the folding, splitting and comparing of texts.
 */
#include "core/TypingSession.h"

#include <gtest/gtest.h>

using namespace keystrel;

namespace {

// In order: refuse extra spaces, protect correct units from deletion, tell capitals apart.
constexpr TypingSessionConfiguration plain{false, false, true};

struct Typist {
    explicit Typist(std::string_view text, TypingSessionConfiguration config = plain,
                    std::optional<std::vector<std::string>> important = std::nullopt)
        : session(text, clock, config, std::move(important)) {
        session.start();
    }

    ProgressResult at(int64_t ticks, std::string_view box) {
        clock.setNow(ticks);
        return session.input(box);
    }

    // Must stay above session: members are built in order of declaration, and session takes the
    // clock in its constructor.
    ManualTypingClock clock;
    TypingSession session;
};

} // namespace

TEST(TypingSession, CommitsAWordAndSwallowsTheEmptyBoxAfterIt) {
    Typist run("the cat");
    for (std::string_view box : {"t", "th", "the"}) {
        const ProgressResult r = run.session.input(box);
        EXPECT_TRUE(r.isAccepted);
        EXPECT_FALSE(r.isNewWord);
        EXPECT_EQ(r.boxValue, box);
    }
    const ProgressResult commit = run.session.input("the ");
    EXPECT_TRUE(commit.isNewWord);
    EXPECT_EQ(commit.value, "the");
    EXPECT_EQ(commit.boxValue, "");
    EXPECT_EQ(commit.newWordStartIndex, 4);
    EXPECT_EQ(commit.typedCharactersCount, 4);
    EXPECT_EQ(run.session.currentWord(), "cat");

    // Emptying the box after the commit arrives as an input of its own. It leaves no log entry, so
    // the log holds four steps: t, h, e and the space.
    const ProgressResult empty = run.session.input("");
    EXPECT_EQ(empty, ProgressResult{});
    EXPECT_EQ(run.session.finish(false).operations.size(), 4U);
}

TEST(TypingSession, WorkedLogRecordsEveryAcceptedStep) {
    for (bool sticky : {false, true}) {
        Typist run("ab cd", {false, sticky, true});
        run.at(1000000, "a");
        run.at(2000000, "ax");
        run.at(3000000, "a");
        run.at(4000000, "ab");
        run.at(5000000, "ab ");
        EXPECT_FALSE(run.at(6000000, "").isAccepted);
        run.at(7000000, "c");
        const SessionResult result = run.session.finish(false);
        // The numbers are the place in the word, the tick, and the place in the whole text: c is 0
        // in cd but 3 in ab cd. The flag marks a wrong write, not its removal. Sticky mode changes
        // nothing here, as only the wrong x is deleted.
        const std::vector<TypingOperation> expected = {
            {"a", 0, TypingOperationType::write, 1000000, false, 0},
            {"x", 1, TypingOperationType::write, 2000000, true, 1},
            {"x", 1, TypingOperationType::remove, 3000000, false, 1},
            {"b", 1, TypingOperationType::write, 4000000, false, 1},
            {" ", 2, TypingOperationType::write, 5000000, false, 2},
            {"c", 0, TypingOperationType::write, 7000000, false, 3},
        };
        EXPECT_EQ(result.operations, expected) << "sticky " << sticky;
        // Correcting the x does not erase the mistake, which keeps its tick and the unit wanted,
        // b.
        EXPECT_EQ(result.errors, (std::vector<Mistake>{{"ab", "b", 1, TimeSpan{2000000}}}));
    }
}

TEST(TypingSession, CaseInsensitiveComparesFoldedAndReportsTheTextAsGiven) {
    Typist run("Hello World", {false, false, false});
    const ProgressResult commit = run.session.input("hELLO ");
    EXPECT_TRUE(commit.isNewWord);
    EXPECT_EQ(commit.value, "hello");
    EXPECT_EQ(run.session.targetText(), "hello world");
    const ProgressResult wrong = run.session.input("x");
    EXPECT_TRUE(wrong.isError);
    EXPECT_EQ(wrong.boxValue, "x");
    // Progress and target are folded, but mistakes quote the text as given.
    EXPECT_EQ(run.session.mistakes(), (std::vector<Mistake>{{"World", "W", 0, TimeSpan{}}}));
}

TEST(TypingSession, StickyCorrectProtectsCorrectUnitsOnly) {
    Typist sticky("cat", {false, true, true});
    sticky.session.input("ca");
    const ProgressResult back = sticky.session.input("c");
    EXPECT_FALSE(back.isAccepted);
    EXPECT_EQ(back.value, "ca");
    EXPECT_EQ(back.boxValue, "ca");
    // Repeating the same box is an empty removal, which sticky mode refuses and plain mode accepts
    // and logs.
    EXPECT_FALSE(sticky.session.input("ca").isAccepted);
    sticky.session.input("cax");
    EXPECT_TRUE(sticky.session.input("ca").isAccepted);

    Typist loose("cat");
    loose.session.input("ca");
    EXPECT_TRUE(loose.session.input("ca").isAccepted);
    EXPECT_EQ(loose.session.finish(false).operations.back(),
              (TypingOperation{"", 2, TypingOperationType::remove, 0, false, 2}));
}

TEST(TypingSession, PreventMultiSpacesRefusesExtraSpaces) {
    const TypingSessionConfiguration config{true, false, true};
    Typist leading("ab", config);
    const ProgressResult refused = leading.session.input(" ");
    EXPECT_FALSE(refused.isAccepted);
    EXPECT_EQ(refused.value, "");
    EXPECT_EQ(refused.boxValue, "");

    Typist doubled("a  b", config);
    doubled.session.input("a ");
    // The text itself has two spaces, which split it around an empty piece. This space commits
    // that piece, and b then starts at 3.
    const ProgressResult emptyPiece = doubled.session.input(" ");
    EXPECT_TRUE(emptyPiece.isNewWord);
    EXPECT_EQ(emptyPiece.newWordStartIndex, 3);

    Typist afterMistake("ab cd", config);
    afterMistake.session.input("ax ");
    const ProgressResult second = afterMistake.session.input("ax  ");
    EXPECT_FALSE(second.isAccepted);
    EXPECT_EQ(second.value, "ax ");
}

TEST(TypingSession, RecordsOneMistakePerPosition) {
    Typist run("cat dog");
    const ProgressResult wrong = run.session.input("cx");
    EXPECT_TRUE(wrong.isError);
    // 1 is the length of the correct start, c, not the index 0 of that unit.
    EXPECT_EQ(wrong.lastCorrectCharacterIndex, 1);
    run.session.input("c");
    run.session.input("cy");
    run.session.input("cat");
    run.session.input("catx");
    // x and y both miss the a at 1, which counts once. The x after cat stands where the space
    // belongs, so the space is reported, here and in wrongText.
    EXPECT_EQ(run.session.mistakes(),
              (std::vector<Mistake>{{"cat", "a", 1, TimeSpan{}}, {"cat", " ", 3, TimeSpan{}}}));
    EXPECT_EQ(run.session.correctText(), "cat");
    EXPECT_EQ(run.session.wrongText(), " ");
    EXPECT_EQ(run.session.remainingText(), "dog");
}

TEST(TypingSession, IgnoresWhatFollowsACorrectLastWord) {
    Typist run("a b");
    run.session.input("a ");
    // b completes the text, so the z is left out of value but kept in boxValue.
    const ProgressResult last = run.session.input("bz");
    EXPECT_TRUE(last.isFinished);
    EXPECT_EQ(last.value, "b");
    EXPECT_EQ(last.boxValue, "bz");
    ASSERT_TRUE(last.result);
    EXPECT_TRUE(last.result->isFullyCompleted);
    EXPECT_THROW(run.session.input("b"), TypingSessionError);
}

TEST(TypingSession, InputFeedsLeadingCorrectWords) {
    Typist run("ab cd ef");
    // step refuses a box that holds a finished word and more; input commits ab first and then
    // feeds cd, and its result still says isNewWord.
    EXPECT_FALSE(run.session.step("ab cd").isAccepted);
    const ProgressResult fed = run.session.input("ab cd");
    EXPECT_TRUE(fed.isAccepted);
    EXPECT_TRUE(fed.isNewWord);
    EXPECT_EQ(fed.value, "cd");
    EXPECT_EQ(fed.newWordStartIndex, 3);

    // A mistyped word is not split off: ax c stays whole in the box with one mistake, and the
    // longer ax cd is refused.
    Typist mistyped("ab cd ef");
    EXPECT_EQ(mistyped.session.input("ax c").lastCorrectCharacterIndex, 1);
    EXPECT_EQ(mistyped.session.mistakes().size(), 1U);
    const ProgressResult over = mistyped.session.input("ax cd");
    EXPECT_FALSE(over.isAccepted);
    EXPECT_EQ(over.boxValue, "ax c");
}

TEST(TypingSession, InputOfSeveralWordsCanCompleteTheText) {
    Typist run("ab cd");
    const ProgressResult r = run.session.input("ab cd");
    EXPECT_TRUE(r.isFinished);
    EXPECT_TRUE(r.isNewWord);
    EXPECT_EQ(r.typedCharactersCount, 5);
}

TEST(TypingSession, TextEndingInASpaceCompletesAtTheLastCommit) {
    // Splitting leaves an empty piece after the space, with nothing to type, so the commit ends
    // the run.
    Typist run("ab ");
    const ProgressResult r = run.session.input("ab ");
    EXPECT_TRUE(r.isFinished);
    ASSERT_TRUE(r.result);
    EXPECT_EQ(r.result->wordsSpeed.size(), 2U);
    EXPECT_EQ(r.result->wordsSpeed[0].word, "ab");
    EXPECT_EQ(r.result->wordsSpeed[1].word, "ab");
}

TEST(TypingSession, LiveFiguresAreFinite) {
    Typist run("aaaaaaaaaaaaaaaaaaaaaaaaa bbbbbbbbb");
    const ProgressResult atZero = run.at(0, "a");
    EXPECT_EQ(atZero.currentWPM, 0);
    EXPECT_EQ(atZero.currentCPM, 0);
    EXPECT_EQ(atZero.accuracyPercentage, 100);

    // 600000000 ticks are one minute, so 25 units make five words a minute. Deleting one leaves
    // 24, and 24 / 5 drops to 4.
    const ProgressResult r = run.at(600000000, "aaaaaaaaaaaaaaaaaaaaaaaaa");
    EXPECT_EQ(r.currentWPM, 5);
    EXPECT_EQ(r.currentCPM, 25);
    EXPECT_EQ(run.at(600000000, "aaaaaaaaaaaaaaaaaaaaaaaa").currentWPM, 4);

    // Mistakes at 0 and 1 cost 10 % each in ten units. The third unit, also wrong, follows a
    // mistake not yet corrected and costs nothing.
    Typist tenUnits("abcdefghij");
    tenUnits.session.input("x");
    tenUnits.session.input("");
    tenUnits.session.input("ax");
    EXPECT_EQ(tenUnits.session.input("axx").accuracyPercentage, 80);
}

TEST(TypingSession, RefusesStepsOutsideTheRun) {
    ManualTypingClock clock;
    TypingSession session("ab", clock, plain);
    try {
        session.input("a");
        FAIL();
    } catch (const TypingSessionError& error) {
        EXPECT_EQ(error.kind(), TypingSessionError::Kind::notStarted);
    }
    EXPECT_THROW(session.stop(), TypingSessionError);
    session.start();
    session.input("a");
    session.stop();
    try {
        session.step("ab");
        FAIL();
    } catch (const TypingSessionError& error) {
        EXPECT_EQ(error.kind(), TypingSessionError::Kind::alreadyFinished);
    }
    // Starting again does not revive a finished session: step still throws.
    session.start();
    EXPECT_THROW(session.step("ab"), TypingSessionError);
}

TEST(TypingSession, EmptyTextCompletesAtTheFirstInputWithSaneFigures) {
    for (bool sticky : {false, true}) {
        for (std::string_view box : {"", "x"}) {
            // No units in no time would be 0 / 0, so the figures need fixed values. One word is
            // counted, as an empty text splits into one empty piece.
            Typist run("", {false, sticky, true});
            const ProgressResult r = run.at(0, box);
            ASSERT_TRUE(r.isFinished) << box;
            EXPECT_TRUE(r.result->isFullyCompleted);
            EXPECT_EQ(r.result->wpm, 0);
            EXPECT_EQ(r.result->cpm, 0);
            EXPECT_EQ(r.result->accuracy, 100);
            EXPECT_EQ(r.accuracyPercentage, 100);
            EXPECT_EQ(r.result->typedWordsCount, 1);
            EXPECT_TRUE(r.result->errors.empty());
        }
    }
}

TEST(TypingSession, AllSpaceTextCompletesWithZeroTime) {
    // Two spaces split into three empty pieces. Each space commits one, even with extra spaces
    // refused, since the text asks for it, and the empty third ends the run.
    Typist run("  ", {true, true, false});
    EXPECT_TRUE(run.session.input(" ").isNewWord);
    const ProgressResult r = run.session.input(" ");
    ASSERT_TRUE(r.isFinished);
    EXPECT_EQ(r.result->wpm, 0);
    EXPECT_EQ(r.result->cpm, 0);
    EXPECT_EQ(r.result->accuracy, 100);
}

TEST(TypingSession, ViewsOfTheTextBeforeAndAfterProgress) {
    Typist run("ab cd");
    EXPECT_EQ(run.session.correctText(), "");
    // Before the first input nothing counts as remaining, though the whole text is still to come.
    EXPECT_EQ(run.session.remainingText(), "");
    run.session.input("ab ");
    run.session.input("cx");
    EXPECT_EQ(run.session.correctText(), "ab c");
    EXPECT_EQ(run.session.wrongText(), "d");
    EXPECT_EQ(run.session.remainingText(), "");
    EXPECT_EQ(run.session.id().size(), 36U);
    EXPECT_NE(run.session.id(), Typist("ab").session.id());
}

// Folding must keep the number of units, or positions in the folded text would not fit the given
// one. U+0130 stays as it is, since its full lower case takes two code points; a lone surrogate is
// kept while its neighbour folds.
TEST(TypingSessionFold, KeepsTheLength) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"ÄB", u"äb"},
        {u"\u0130", u"\u0130"},
        {u"\U00010400", u"\U00010428"},
        {u"ΣΑ", u"σα"},
        {std::u16string{0xD801, u'A'}, std::u16string{0xD801, u'a'}},
        {std::u16string{0xDC00, u'Z'}, std::u16string{0xDC00, u'z'}},
        {u"1 ?", u"1 ?"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(TypingSession::fold(input), expected);
    }
}

// Every space cuts, so n spaces give n + 1 pieces; a tab does not cut.
TEST(TypingSessionSplit, KeepsEmptyPieces) {
    using Pieces = std::vector<std::u16string>;
    EXPECT_EQ(TypingSession::splitWords(u""), Pieces{u""});
    EXPECT_EQ(TypingSession::splitWords(u" a"), (Pieces{u"", u"a"}));
    EXPECT_EQ(TypingSession::splitWords(u"a "), (Pieces{u"a", u""}));
    EXPECT_EQ(TypingSession::splitWords(u"a  b"), (Pieces{u"a", u"", u"b"}));
    EXPECT_EQ(TypingSession::splitWords(u"a\tb"), Pieces{u"a\tb"});
}

TEST(StringUtility, DifferenceOfTwoInputs) {
    struct Case {
        std::string_view newValue, oldValue;
        TextDifference expected;
    };
    // The index is the first place where the two differ, and the text is the surplus of the longer
    // one from there. Equal lengths have no surplus and count as an empty removal.
    const Case cases[] = {
        {"abc", "ab", {2, "c", TypingOperationType::write}},
        {"a", "abc", {1, "bc", TypingOperationType::remove}},
        {"abd", "abc", {2, "", TypingOperationType::remove}},
        {"abc", "abc", {3, "", TypingOperationType::remove}},
        {"axbc", "abc", {1, "x", TypingOperationType::write}},
        {"", "", {0, "", TypingOperationType::remove}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtility::difference(c.newValue, c.oldValue), c.expected) << c.newValue;
    }
}
