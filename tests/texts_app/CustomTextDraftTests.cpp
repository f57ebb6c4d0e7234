/*
 * Follows a draft of a custom text through CustomTextsModel: opened blank or as a copy, edited,
 * checked and dropped, and also a stored text taken into practice. The model holds one open draft
 * and its edits, and an open draft blocks a new one until it is set to nothing. The fixture's
 * world supplies stored texts and records which screens were shown.
 */
#include "CustomTextsTestSupport.h"

namespace keystrel::testing {
namespace {

class CustomTextDrafts : public CustomTextsTest {};

TEST_F(CustomTextDrafts, ANewDraftShowsThePageWithAnEmptyTextInThePracticeLanguage) {
    QSignalSpy draftChanged(&model(), &CustomTextsModel::draftChanged);
    model().newDraft();
    ASSERT_TRUE(model().draft());
    EXPECT_EQ(model().draft()->languageCode, "en");
    EXPECT_TRUE(model().draft()->title.empty());
    EXPECT_FALSE(model().draft()->isDuplicate);
    EXPECT_EQ(world.screens, std::vector{Screen::customTexts});
    EXPECT_EQ(draftChanged.count(), 1);

    // Setting the same draft again tells nobody.
    model().setDraft(model().draft());
    EXPECT_EQ(draftChanged.count(), 1);
}

TEST_F(CustomTextDrafts, AnOpenEditIsKeptByTheMenuCommandAndByDuplicating) {
    const auto text = world.addText("Source", fiveWords);
    model().newDraft();
    // A copy, so that the opened state can still be compared after the edits.
    const auto opened = *model().draft();
    auto edits = opened;
    edits.title = "Half written";
    model().keepEdits(edits);

    model().newDraft();
    model().duplicate(text);

    EXPECT_EQ(model().draft(), opened);
    EXPECT_EQ(model().editedDraft(), edits);
    // The page is shown for each of the three commands, also for the two that leave the draft
    // alone.
    EXPECT_EQ(world.screens, (std::vector{Screen::customTexts, Screen::customTexts, Screen::customTexts}));
    // Edits of another draft are not kept, and ending the edit drops them.
    auto other = CustomTextDraft::blank("en");
    other.title = "Other";
    model().keepEdits(other);
    EXPECT_EQ(model().editedDraft(), edits);
    model().setDraft(std::nullopt);
    EXPECT_FALSE(model().editedDraft());
}

TEST_F(CustomTextDrafts, ADuplicateCopiesTheTextUnderATitleSevenCharactersLonger) {
    const auto source = world.addText("Morning", "un deux trois quatre cinq", "de");
    model().duplicate(source);
    ASSERT_TRUE(model().draft());
    // The suffix " (Copy)" has seven characters.
    EXPECT_EQ(model().draft()->title, "Morning (Copy)");
    EXPECT_EQ(model().draft()->content, source.text);
    EXPECT_EQ(model().draft()->languageCode, "de");
    EXPECT_TRUE(model().draft()->isDuplicate);
    EXPECT_NE(model().draft()->id, source.id);
    // The copy is just a draft so far; the store still holds the source alone.
    EXPECT_EQ(world.storedCustomTexts(), 1);

    // Without this the open draft would be kept and the second copy would not be made.
    model().setDraft(std::nullopt);
    // With the suffix the title has 95 + 7 = 102 characters. It is not shortened, and validation
    // reports it.
    const auto longTitle = world.addText(std::string(95, 'x'), fiveWords);
    model().duplicate(longTitle);
    EXPECT_EQ(model().validate(*model().draft()).front(), CustomTextIssue::titleTooLong);
}

TEST_F(CustomTextDrafts, PractisingLeavesRankedModeAndBeginsTheTextInItsLanguage) {
    const auto text = world.addText("Lesen", "eins zwei drei vier fünf", "de");
    world.practice->setCanRace(true);
    // Leaves practice mode first, so that the check on the mode below shows a real change back.
    practice().switchMode();
    settle();

    model().practise(text);
    settle();

    EXPECT_EQ(practice().mode(), PracticeModel::Mode::practice);
    EXPECT_EQ(practice().language().code, "de");
    ASSERT_TRUE(practice().typingText());
    EXPECT_EQ(practice().typingText()->id, text.id);
    EXPECT_EQ(world.screens, std::vector{Screen::practice});
}

} // namespace
} // namespace keystrel::testing
