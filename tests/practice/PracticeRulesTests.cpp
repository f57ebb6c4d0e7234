/*
 * Checks the functions that decide how a practice run behaves and how it is reported: which
 * options take effect, how long the run may last, what is said at its end and which event
 * describes it. The last two tests cover cutting a practice text into characters and words by
 * position. Each case builds its input in place and compares plain return values, so the tests
 * share no state and can run in any order.
 */
#include "app/practice/model/PracticeRules.h"
#include "app/practice/model/PracticeTextUnits.h"

#include <gtest/gtest.h>
#include <limits>

namespace keystrel {
namespace {

// Only the allowance varies here. The event test also relies on the fixed title and sets the flags
// it needs on its own copy.
TypingText textAllowing(int64_t seconds) {
    return TypingText(Uuid::random(), "Title", "", "a b", "en", {}, {}, seconds, false, false, std::nullopt,
                      0, false, Date{}, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, false);
}

TEST(PracticeRulesTest, ARankedRaceRunsWithTheTimerAndNoOtherSwitch) {
    PracticeOptions options;
    options.withTimer = false;
    options.ignoreCasing = options.ignoreSpecialCharacters = options.stickyCorrect = true;
    options.preventMultiSpaces = options.withStartingLights = true;
    options.textLength = PracticeTextLength::longLength;
    // An unranked run gets its options back unchanged, even with each of these switches turned
    // away from its default.
    EXPECT_EQ(effectiveOptions(options, false), options);
    // The expected value is a default set of options plus the chosen length, so a ranked race
    // keeps the length and resets the rest. A changed default therefore changes ranked races too.
    PracticeOptions ranked;
    ranked.textLength = PracticeTextLength::longLength;
    EXPECT_EQ(effectiveOptions(options, true), ranked);
}

TEST(PracticeRulesTest, TimeLimitNeedsTheTimerAndAPositiveAllowance) {
    PracticeOptions timed;
    PracticeOptions untimed;
    untimed.withTimer = false;
    // The limit counts ten million ticks a second: 60 × 10,000,000 = 600,000,000.
    EXPECT_EQ(timeLimit(textAllowing(60), timed), 600'000'000);
    EXPECT_EQ(timeLimit(textAllowing(60), untimed), std::nullopt);
    EXPECT_EQ(timeLimit(std::nullopt, timed), std::nullopt);
    EXPECT_EQ(timeLimit(textAllowing(0), timed), std::nullopt);
    EXPECT_EQ(timeLimit(textAllowing(-5), timed), std::nullopt);
    // About 9.2e15 seconds times ten million does not fit in 64 bits, so the result must stop at
    // the largest value instead of wrapping to a negative limit.
    EXPECT_EQ(timeLimit(textAllowing(std::numeric_limits<int64_t>::max() / 1000), timed),
              std::numeric_limits<int64_t>::max());
}

TEST(PracticeRulesTest, AnnouncesTheEndWithWholeSpeedAndAtMostOneAccuracyDigit) {
    SessionResult result;
    result.wpm = 54.4F;
    result.accuracy = 97.54F;
    // 54.4 is spoken as 54 and 97.54 as 97.5; the next case shows that a whole 100 gets no
    // decimal.
    EXPECT_EQ(finishAnnouncement(result, false, "en_US"), "Finished. 54 words per minute, 97.5% accuracy");
    result.accuracy = 100;
    // A speed that is not finite is spoken as 0.
    result.wpm = std::numeric_limits<float>::infinity();
    EXPECT_EQ(finishAnnouncement(result, true, "en_US"), "Time's up. 0 words per minute, 100% accuracy");
}

TEST(PracticeRulesTest, ATranslatedAnnouncementMayPutTheFiguresInAnyOrder) {
    SessionResult result;
    result.wpm = 54;
    result.accuracy = 97.5F;
    // %1 is the speed and %2 the accuracy. A repeated mark is filled each time, while %3 and a
    // lone percent sign stay as they are.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"%2 / %1", "97.5% / 54"}, {"%1%1 %3 %", "5454 %3 %"}, {"100%", "100%"}};
    for (const auto& [format, spoken] : cases) {
        const auto translate = [&format](const char*, const char*) { return format; };
        EXPECT_EQ(finishAnnouncement(result, false, "en_US", translate), spoken) << format;
    }
}

TEST(PracticeRulesTest, ATimedOutRunReportsOnlyItsTextModeAndLanguage) {
    SessionResult result;
    result.wpm = 40;
    std::optional<TypingText> own = textAllowing(10);
    own->isUserOwned = true;
    // The text is the user's own, so its title is left blank in the event, and a timed-out run
    // carries no speed or accuracy.
    const auto timedOut = sessionEndEvent(result, true, {own, true, "de", FingerGuidance::off, false});
    EXPECT_EQ(timedOut.name, "SessionTimedOut");
    EXPECT_EQ(timedOut.properties, (std::vector<std::pair<std::string, std::string>>{
                                       {"Text", ""}, {"IsRanked", "True"}, {"Language", "de"}}));

    std::optional<TypingText> drill = textAllowing(10);
    drill->isSingleWordText = true;
    const auto finished =
        sessionEndEvent(result, false, {drill, false, "en", FingerGuidance::fingersOnly, true});
    EXPECT_EQ(finished.name, "SessionCompleted");
    // The pairs are compared as a list, so their order counts as well. Figures never set on the
    // result appear as 0.0, and a text made of a single word is reported as a drill.
    EXPECT_EQ(finished.properties,
              (std::vector<std::pair<std::string, std::string>>{{"Text", "Title"},
                                                                {"IsRanked", "False"},
                                                                {"Language", "en"},
                                                                {"WPM", "40.0"},
                                                                {"CPM", "0.0"},
                                                                {"Accuracy", "0.0"},
                                                                {"GuidanceMode", "fingersOnly"},
                                                                {"IsAlbum", "True"},
                                                                {"IsDrill", "True"}}));
}

TEST(PracticeTextUnitsTest, TheNextCharacterIsAWholeGrapheme) {
    // Positions count UTF-16 units: a is at 0, the emoji at 1 and 2, e with its accent at 3 and 4,
    // the line break at 5 and 6, b at 7. That makes 8 the end.
    const PracticeTextUnits text(u"a😀e\u0301\r\nb");
    EXPECT_EQ(text.characterAt(0), "a");
    EXPECT_EQ(text.characterAt(1), "😀");
    EXPECT_EQ(text.characterAt(3), "e\u0301");
    EXPECT_EQ(text.characterAt(5), "\r\n");
    EXPECT_EQ(text.characterAt(7), "b");
    EXPECT_EQ(text.characterAt(8), "");
    EXPECT_EQ(text.characterAt(-1), "");
}

TEST(PracticeTextUnitsTest, NextWordsSplitAtAnyWhiteSpace) {
    const PracticeTextUnits text(u"one  two\tthree\nfour five six");
    EXPECT_EQ(text.wordsFrom(0, 5), "one two three four five");
    // A start inside a word counts the rest of it as the first word: position 2 is the e of "one".
    // The double space after it yields no empty word.
    EXPECT_EQ(text.wordsFrom(2, 2), "e two");
    EXPECT_EQ(text.wordsFrom(text.length(), 5), "");
    EXPECT_EQ(text.wordsFrom(0, 0), "");
}

} // namespace
} // namespace keystrel
