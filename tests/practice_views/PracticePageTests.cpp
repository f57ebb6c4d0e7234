/*
 * Drives a practice model through real runs and checks what the page and the race lanes show of
 * it. The fixture ties one page to the model; tests begin a text, type into the model at a set
 * pace and then read the page's properties or signals. The lanes are made in the tests that need
 * them and given the same model. Phase matters throughout, since sounds, status, places and the
 * ghost depend on whether the run is waiting, running or finished.
 */
#include "app/results/views/ResultValues.h"
#include "lanes/RaceLanes.h"
#include "page/PracticePage.h"
#include "practice/PracticeTestSupport.h"

#include <QSignalSpy>
#include <algorithm>

namespace keystrel::testing {
namespace {

using namespace std::chrono_literals;

class PracticePageTest : public PracticeModelTest {
protected:
    PracticePage& page() {
        // The page gets its model at the first call, so a test that never asks for the page runs
        // without one attached.
        if (page_.model() == nullptr) {
            page_.setModel(&model());
        }
        return page_;
    }

    // Begins a run on a text of the language that the test makes.
    void begin(TypingText text) {
        database->insertMissingTexts({text});
        // The text is already in the database when its run begins.
        model().beginText(text);
        settle();
    }

    PracticePage page_;
};

TEST_F(PracticePageTest, TheTitleNamesTheTextAndTheSubtitleWhatKindItIs) {
    struct Case {
        const char* name;
        bool isDrill;
        bool isOwn;
        std::string author;
        const char* subtitle;
    };
    // The kind is decided in order: a drill is named as such even when the user owns it, then
    // comes the user's own text, and only then the author, which may be empty.
    const std::vector<Case> cases{
        {"a built-in text", false, false, "Ann Author", "Ann Author"},
        {"no author", false, false, "", ""},
        {"the user's own", false, true, "Me", "My text"},
        {"a drill of the user's own text", true, true, "Me", "Word drill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = practiceText("Harbour", "the harbour wall");
        text.author = c.author;
        text.isUserOwned = c.isOwn;
        text.isSingleWordText = c.isDrill;
        begin(text);
        EXPECT_EQ(page().title().toStdString(), "Harbour");
        EXPECT_EQ(page().subtitle().toStdString(), c.subtitle);
    }
    // With no text there is a general title and no subtitle.
    model().beginText(std::nullopt);
    EXPECT_EQ(page().title().toStdString(), "Practice");
    EXPECT_TRUE(page().subtitle().isEmpty());
}

TEST_F(PracticePageTest, TheHandsScaleStaysWithinItsBoundsAndIsSavedAtOnce) {
    // The scale is held between 0.5 and 2.5, so 3.0 becomes 2.5 and 0.3 becomes 0.5.
    for (const auto& [asked, kept] :
         std::vector<std::pair<double, double>>{{3.0, 2.5}, {0.3, 0.5}, {1.2, 1.2}}) {
        page().scaleHands(asked);
        EXPECT_DOUBLE_EQ(model().textStyle().handScale, kept);
        // Read back from the stored settings right after the call, to show that no later save is
        // needed.
        EXPECT_DOUBLE_EQ(TypingTextStyle::fromStored(defaults->stringValue("practice.textStyle")).handScale,
                         kept);
    }
}

TEST_F(PracticePageTest, KeysSoundOnlyWhileTheRunTakesInputWithSoundsOn) {
    begin(practiceText("Short", "ab"));
    page().playKeySound("space");
    page().playKeySound("backspace");
    EXPECT_EQ(sounds->played, (std::vector<KeySound>{KeySound::space, KeySound::backspace}));
    auto style = model().textStyle();
    style.soundEnabled = false;
    model().setTextStyle(style);
    page().playKeySound("keystroke");
    // Still the two sounds from before, so the third key was silent.
    EXPECT_EQ(sounds->played.size(), 2U);
    // Sounds are turned on again so that the finished run is the only reason left for silence
    // below.
    style.soundEnabled = true;
    model().setTextStyle(style);
    typeText("ab");
    ASSERT_EQ(model().phase(), PracticeModel::Phase::finished);
    page().playKeySound("keystroke");
    EXPECT_EQ(sounds->played.size(), 2U);
}

TEST_F(PracticePageTest, TheStatusBarRoundsTheSpeedsAndFollowsThePhase) {
    begin(practiceText("Long", "one two three four five six seven eight nine ten"));
    EXPECT_EQ(page().status().toStdString(), "starting");
    std::vector<int> shownSpeeds;
    // Records the value at each notification, which a plain count of signals would not show.
    QObject::connect(&page(), &PracticePage::wpmChanged, [&] { shownSpeeds.push_back(page().wpm()); });
    QSignalSpy accuracy(&page(), &PracticePage::accuracyChanged);
    // The speed is 0 for the first two seconds of a run; it is notified only when its whole figure changes.
    typeText("one two three four five ", 100ms);
    ASSERT_FALSE(shownSpeeds.empty());
    // The speed already reads 0 at the start, so a first notification of 0 would announce no
    // change.
    EXPECT_NE(shownSpeeds.front(), 0);
    // No two neighbouring values are equal, so each notification brought a new whole figure.
    EXPECT_EQ(std::adjacent_find(shownSpeeds.begin(), shownSpeeds.end()), shownSpeeds.end());
    // The text expects "s" here, so this is a mistake and lowers the accuracy.
    typeText("x");
    EXPECT_GT(accuracy.count(), 0);
    EXPECT_LT(page().accuracy(), 100);
    // Takes the wrong "x" back out of the box so that the text can be typed to its end. The
    // mistake still counts, as hasMistakes() shows after the finish.
    model().handleInput(model().boxValue().chopped(1));
    EXPECT_EQ(page().status().toStdString(), "running");
    EXPECT_EQ(page().wpm(), static_cast<int>(std::lround(model().wpm())));
    EXPECT_TRUE(page().isCountdown());
    EXPECT_FALSE(page().isRunningOut());
    typeText("six seven eight nine ten", 50ms);
    EXPECT_EQ(page().status().toStdString(), "finished");
    // Finished: the results are there as the result cards read them.
    EXPECT_FALSE(page().speedSummary().sortedWords("textOrder").isEmpty());
    EXPECT_TRUE(page().hasMistakes());
}

TEST_F(PracticePageTest, TheLanesPlaceTheUserFirstWithoutAGhost) {
    RaceLanes lanes;
    begin(practiceText("Lane", "go now"));
    lanes.setModel(&model());
    EXPECT_FALSE(lanes.hasGhost());
    typeText("go ", 100ms);
    // "go " is 3 of the 6 characters, hence half of the lane.
    EXPECT_DOUBLE_EQ(lanes.typistFraction(), 0.5);
    // Place 0 and a negative speed both mean that the user has not finished.
    EXPECT_EQ(lanes.typistPosition(), 0);
    EXPECT_LT(lanes.typistFinishedWpm(), 0);
    typeText("now", 100ms);
    EXPECT_EQ(lanes.typistPosition(), 1);
    EXPECT_DOUBLE_EQ(lanes.typistFinishedWpm(), model().wpm());
}

TEST_F(PracticePageTest, AnEarlierRunOfTheTextRacesAsAGhostUntilItFinishes) {
    const auto text = practiceText("Ghost", "go now");
    begin(text);
    typeText("go now", 100ms);
    settle();
    // Beginning the same text again makes the run just finished the ghost to race against.
    model().beginText(text);
    settle();
    RaceLanes lanes;
    lanes.setModel(&model());
    ASSERT_TRUE(lanes.hasGhost());
    EXPECT_TRUE(lanes.ghostIsOwn());
    // Nothing has been typed yet, so the clock stands still and the ghost has no motion.
    EXPECT_FALSE(lanes.ghostMotion().isValid());
    typeText("g", 100ms);
    // Running: the ghost follows its replay and its finish, about 0.5 s ahead, is awaited.
    EXPECT_TRUE(lanes.ghostMotion().isValid());
    EXPECT_TRUE(lanes.awaitsGhostFinish());
    // The earlier run took six keys 100 ms apart; after one key of this run, five are left, 5 *
    // 100 = 500 ms.
    EXPECT_NEAR(lanes.ghostFinishDelay(), 500, 10);
}

} // namespace
} // namespace keystrel::testing
