/*
 * Checks which text the practice model picks, and what it does when there is no text or nothing in
 * it to type. The tests put texts and options into the test database and preferences, let the
 * model choose, and compare text ids before and after. A request that must be ignored is
 * recognised by an unchanged session generation.
 */
#include "PracticeTestSupport.h"

namespace keystrel::testing {
namespace {

class PracticeModelPickingTest : public PracticeModelTest {};

TEST_F(PracticeModelPickingTest, ALengthWithoutTextsFallsBackToAnyLength) {
    addText("Long", "one two three four five six seven eight nine ten eleven twelve thirteen fourteen");
    // The stored option is in place before the model is first asked for. The only text has
    // fourteen words and is not very short, so the filter alone would leave nothing to pick.
    defaults->setValue("practice.options", std::string(R"({"textLength":"veryShort"})"));
    EXPECT_EQ(model().textTitle(), "Long");
}

TEST_F(PracticeModelPickingTest, TheOnlyMatchingTextIsPickedAgainAndOtherwiseAvoided) {
    const auto only = addText("Only", "the only text");
    EXPECT_EQ(model().typingText()->id, only.id);
    model().newSession();
    EXPECT_EQ(model().typingText()->id, only.id);
    EXPECT_EQ(lastEventProperties("NewSessionRequested"),
              (std::map<std::string, std::string>{{"IsRanked", "False"}}));

    const auto other = addText("Other", "another text");
    // With two texts, avoiding the current one means that the pick alternates. Blind choice would
    // also change the text four times in a row, but only once in sixteen tries.
    for (int pick = 0; pick < 4; ++pick) {
        const Uuid before = model().typingText()->id;
        model().pickNewText();
        EXPECT_NE(model().typingText()->id, before);
    }
    (void)other;
}

TEST_F(PracticeModelPickingTest, NoTextGivesTheEmptyStateWithoutASession) {
    EXPECT_FALSE(model().hasText());
    EXPECT_FALSE(model().acceptsInput());
    EXPECT_EQ(model().displayText(), "");
    // The returned string is what the input box shows next, so a key typed without a session is
    // taken out again.
    EXPECT_EQ(model().handleInput("a"), "");
    EXPECT_EQ(model().trackLength(), 0);
}

TEST_F(PracticeModelPickingTest, ATextShapedToNothingStartsNoRun) {
    model();
    TypingText symbols = practiceText("Symbols", "!!! ??? ...");
    symbols.isUserOwned = true;
    database->insertMissingTexts({symbols});
    PracticeOptions plain;
    // Every character of this text is a special one, so this option shapes it to an empty string.
    // The model still has a text, but no run can start on it.
    plain.ignoreSpecialCharacters = true;
    model().applyOptions(plain);
    model().beginText(symbols);
    EXPECT_TRUE(model().hasText());
    EXPECT_FALSE(model().acceptsInput());
    EXPECT_EQ(model().handleInput("a"), "");
    EXPECT_EQ(model().phase(), PracticeModel::Phase::ready);
    settle();
    EXPECT_EQ(storedRaces(), 0);

    // Going back to the default options shapes the same text again, and it can be typed without
    // being begun anew.
    model().applyOptions(PracticeOptions{});
    EXPECT_TRUE(model().acceptsInput());
    EXPECT_EQ(model().displayText(), "!!! ??? ...");
}

TEST_F(PracticeModelPickingTest, ADrillOfPunctuationDoesNothingAndADrillIsNeverAvoided) {
    const auto only = addText("Only", "the only text");
    model();
    const auto events = eventNames().size();
    const auto generation = model().sessionGeneration();
    // Three dots hold no word to drill. The call after it has a proper word but a length of 30,
    // which is refused, while 20 is accepted further down. Neither starts a session or sends an
    // event.
    model().makeWordDrill("...", DrillLength::medium);
    model().makeWordDrill(QStringLiteral("word"), 30);
    EXPECT_EQ(model().sessionGeneration(), generation);
    EXPECT_EQ(eventNames().size(), events);

    model().makeWordDrill(QStringLiteral("text,"), 20);
    EXPECT_TRUE(model().typingText()->isSingleWordText);
    // The comma is dropped from the word before the drill is built.
    EXPECT_EQ(model().typingText()->singleWord, "text");
    model().pickNewText();
    EXPECT_EQ(model().typingText()->id, only.id);
}

TEST_F(PracticeModelPickingTest, ANewRunClearsTheLastRunsResultAndResetsTheRating) {
    // Takes submissions and drops them. With a sender in place the model offers a rating, which is
    // what this test looks at.
    class NoSending final : public SessionRatingSending {
    public:
        void send(const SessionRatingSubmission&) override {}
    };
    ratingSender = std::make_shared<NoSending>();
    addText("Only", "short");
    ASSERT_NE(model().rating(), nullptr);
    EXPECT_EQ(model().rating()->textTitle(), "Only");
    EXPECT_EQ(model().rating()->device(), "Test PC");
    const QString firstSession = model().rating()->sessionID();
    typeText("short");
    ASSERT_TRUE(model().result().has_value());
    model().rating()->setComment(QStringLiteral("a comment that is long enough"));
    model().repeatText();
    EXPECT_FALSE(model().result().has_value());
    EXPECT_FALSE(model().speedSummary().has_value());
    EXPECT_EQ(model().focusRequest(), 2);
    EXPECT_EQ(model().rating()->comment(), "");
    // A rating belongs to one session, so the repeat gets a new id and an empty comment, even
    // though the text is the same.
    EXPECT_NE(model().rating()->sessionID(), firstSession);
    EXPECT_EQ(model().wpm(), 0);
    EXPECT_EQ(model().accuracy(), 100);
}

} // namespace
} // namespace keystrel::testing
