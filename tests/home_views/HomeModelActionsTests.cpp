/*
 * Checks what the user's actions on the home page lead to: which screens are requested, and how
 * the practice model changes. The fixture records each requested screen in shown, so an action
 * that must do nothing is recognised by the list staying as it was.
 */
#include "home_views/HomeModelTest.h"

namespace keystrel::testing {
namespace {

class HomeModelActions : public HomeModelTest {};

TEST_F(HomeModelActions, PractisingATextSwitchesToItsLanguageAndShowsThePracticeScreen) {
    addText("English", "one two three");
    const TypingText german = addText("Deutsch", "eins zwei drei", {}, 60, "de");
    home().practiceText(Uuid::random());
    EXPECT_TRUE(shown.empty()) << "an unknown text does nothing";

    home().practiceText(german.id);
    settle();
    EXPECT_EQ(model().language().code, "de");
    ASSERT_TRUE(model().typingText());
    // The language alone would not prove the choice, so the id confirms that the requested text
    // was loaded.
    EXPECT_EQ(model().typingText()->id, german.id);
    EXPECT_EQ(shown, std::vector<Screen>{Screen::practice});
}

TEST_F(HomeModelActions, ARankedStartNeedsARaceThatCanStart) {
    addText("English", "one two three");
    model().setCanRace(false);
    home().startRanked();
    EXPECT_TRUE(shown.empty());
    // A refused ranked start must also leave the mode alone, or the next practice would count as a
    // race.
    EXPECT_EQ(model().mode(), PracticeModel::Mode::practice);

    home().startPractice();
    EXPECT_EQ(shown, std::vector<Screen>{Screen::practice});
}

TEST_F(HomeModelActions, WithoutTheAlbumsModelTheAlbumActionsShowTheAlbumsScreen) {
    // Four calls but three screens: the last one adds nothing.
    home().openAlbumsStore();
    home().openMyAlbums();
    home().openAlbum(Uuid::random());
    home().continueAlbum();
    EXPECT_EQ(shown, (std::vector<Screen>{Screen::albums, Screen::albums, Screen::albums}))
        << "continuing without an ongoing album does nothing";
}

TEST_F(HomeModelActions, NextTipGoesRoundTheCatalogue) {
    const auto& tips = home().tips();
    ASSERT_EQ(tips.size(), 8U);
    // The fixture's random source returns 0, which makes the first tip the starting point. Eight
    // steps through eight tips then lead back to it.
    EXPECT_EQ(home().tip().toStdString(), tips[0]);
    for (std::size_t i = 1; i <= tips.size(); ++i) {
        home().nextTip();
    }
    EXPECT_EQ(home().tip().toStdString(), tips[0]);
}

} // namespace
} // namespace keystrel::testing
