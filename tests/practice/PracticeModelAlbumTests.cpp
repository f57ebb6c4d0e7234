/*
 * Checks how the practice model takes a user through an album of texts, one step after another.
 * The fixture writes an album into the test database, opens a step by its id and types it with
 * simulated key times. Once background work has settled, a test reads the countdown, the open step
 * and the reported moments. A countdown of seven seconds leads on to the next step or back to the
 * same one, so the tests advance the simulated clock past its end to see what it does. The session
 * generation serves as the witness: it changes when a new session starts and stays put when a call
 * is refused.
 */
#include "PracticeTestSupport.h"

namespace keystrel::testing {
namespace {

using namespace std::chrono_literals;

// Holds the id of the album kept last, through which the steps of its current run are read back
// from the database.
class PracticeModelAlbumTest : public PracticeModelTest {
protected:
    // Keeps an album of texts in `language`; every step passes at `minimumWpm` words per minute.
    std::vector<AlbumRunStep> keepAlbum(size_t count, int64_t minimumWpm = 0,
                                        const std::string& language = "en") {
        Album album;
        album.id = Uuid::random();
        album.title = "Home Row";
        album.languageCode = language;
        album.downloadedAt = album.modifiedAt = systemNow();
        std::vector<TypingText> texts;
        for (size_t index = 0; index < count; ++index) {
            TypingText text = practiceText("Step " + std::to_string(index + 1), "asdf jkl", language);
            // Titles and sequence numbers count from one while the index counts from zero, so
            // index 0 becomes "Step 1" with sequence 1.
            text.albumSequence = static_cast<int64_t>(index + 1);
            // A minimum of 0 lets a finished run pass whatever its speed.
            text.albumConditions = StepConditions{0, minimumWpm, 0};
            texts.push_back(text);
        }
        database->keepAlbum(album, texts);
        albumID = album.id;
        return steps();
    }

    // Reads the steps of the signed-in user's current run of the album. Call it after keepAlbum,
    // which sets the id it looks up.
    std::vector<AlbumRunStep> steps() {
        return database->read([&](Connection& db) {
            const auto run = AppDatabase::currentAlbumRun(db, albumID, database->userID());
            return AppDatabase::runSteps(db, run->id);
        });
    }

    // Types the open step at 50 ms a key, then settles so that the pass or fail is known to the
    // model. The assertion leaves only this helper when it fails, and the settling is then
    // skipped.
    void typeStep() {
        typeText(model().shapedText(), 50ms);
        ASSERT_EQ(model().phase(), PracticeModel::Phase::finished);
        settle();
    }

    Uuid albumID;
};

TEST_F(PracticeModelAlbumTest, ALockedOrUnknownStepIsNotOpened) {
    const auto album = keepAlbum(2);
    addText("Free", "free text");
    // An unchanged generation shows that neither call started a session. Step two is locked
    // because step one has not been passed, and the random id belongs to no step.
    const auto generation = model().sessionGeneration();
    model().openAlbumStep(album[1].id);
    model().openAlbumStep(Uuid::random());
    EXPECT_EQ(model().sessionGeneration(), generation);
    EXPECT_FALSE(model().hasAlbumStep());
}

TEST_F(PracticeModelAlbumTest, APassedStepCountsDownToTheNextStep) {
    const auto album = keepAlbum(3);
    std::vector<int> attempts;
    std::vector<AlbumMoment> moments;
    model().setOnAlbumAttempt([&] { attempts.push_back(1); });
    model().setOnAlbumMoment([&](const AlbumMoment& moment) { moments.push_back(moment); });
    model().openAlbumStep(album[0].id);
    ASSERT_TRUE(model().hasAlbumStep());
    EXPECT_FALSE(model().canChooseTextLength());
    EXPECT_FALSE(model().canGoToPreviousStep());
    EXPECT_FALSE(model().canGoToNextStep());
    // Asking for a new text while a step is open must not leave the album, so the same step stays.
    model().pickNewText();
    EXPECT_EQ(model().albumStep()->step.id, album[0].id);
    typeStep();
    EXPECT_EQ(attempts.size(), 1U);
    EXPECT_TRUE(model().albumPassedNow());
    EXPECT_TRUE(model().isAlbumStepPassed());
    EXPECT_TRUE(model().canGoToNextStep());
    EXPECT_EQ(model().albumCountdown(), 7);
    std::vector<int> shown;
    // Six seconds take the countdown from 7 to 1 with the passed step still open. The seventh
    // second, below, opens the next step.
    for (int second = 0; second < 6; ++second) {
        advance(1s);
        shown.push_back(model().albumCountdownValue());
    }
    EXPECT_EQ(shown, (std::vector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(model().albumStep()->step.id, album[0].id);
    advance(1s);
    EXPECT_EQ(model().albumCountdown(), std::nullopt);
    EXPECT_EQ(model().albumStep()->step.id, album[1].id);
    EXPECT_TRUE(model().canGoToPreviousStep());
    // One of three steps passed is past a tenth of the album.
    ASSERT_EQ(moments.size(), 1U);
    // One step of three is about 33 percent, yet the moment carries the milestone that was
    // crossed, 10, and not the share reached.
    EXPECT_EQ(moments[0].kind, AlbumMoment::Kind::milestone);
    EXPECT_EQ(moments[0].percent, 10);
}

TEST_F(PracticeModelAlbumTest, AStepNotPassedStartsAgainAndAutoStartCanBeSwitchedOff) {
    // At 50 ms a key the helper types 1,200 keys a minute, so 10'000 words a minute is out of
    // reach and the step is finished but not passed.
    const auto album = keepAlbum(2, 10'000);
    model().openAlbumStep(album[0].id);
    typeStep();
    EXPECT_FALSE(model().isAlbumStepPassed());
    EXPECT_EQ(model().albumCountdown(), 7);
    // The countdown after a failed step ends in a new session on the same step, so the generation
    // changes and the step id does not.
    const auto generation = model().sessionGeneration();
    advance(7s);
    EXPECT_NE(model().sessionGeneration(), generation);
    EXPECT_EQ(model().albumStep()->step.id, album[0].id);
    EXPECT_EQ(model().phase(), PracticeModel::Phase::ready);

    typeStep();
    EXPECT_EQ(model().albumCountdown(), 7);
    // Repeating after three of the seven seconds must cancel the four that are left. The ten
    // seconds below outlast them, so a countdown still running would show as another generation.
    advance(3s);
    model().repeatText();
    EXPECT_EQ(model().albumCountdown(), std::nullopt);
    const auto repeated = model().sessionGeneration();
    advance(10s);
    EXPECT_EQ(model().sessionGeneration(), repeated);

    typeStep();
    EXPECT_EQ(model().albumCountdown(), 7);
    // Switching auto-start off ends the running countdown at once and is written to the
    // preferences. The finished run then stays on the page, and the next finish starts no
    // countdown either.
    model().setAlbumAutoStartDisabled(true);
    EXPECT_EQ(model().albumCountdown(), std::nullopt);
    EXPECT_EQ(defaults->boolValue("albums.autoStartDisabled"), true);
    advance(10s);
    EXPECT_EQ(model().phase(), PracticeModel::Phase::finished);
    model().repeatText();
    typeStep();
    EXPECT_EQ(model().albumCountdown(), std::nullopt);
}

TEST_F(PracticeModelAlbumTest, CompletingTheAlbumOrAStepPassedBeforeStartsNoCountdown) {
    // With a single step, passing it completes the album: there is no next step to count down to,
    // and the moment reported is the completion, not a milestone.
    const auto album = keepAlbum(1);
    std::vector<AlbumMoment> moments;
    model().setOnAlbumMoment([&](const AlbumMoment& moment) { moments.push_back(moment); });
    model().openAlbumStep(album[0].id);
    typeStep();
    EXPECT_EQ(model().albumCountdown(), std::nullopt);
    ASSERT_EQ(moments.size(), 1U);
    EXPECT_EQ(moments[0].kind, AlbumMoment::Kind::completed);
    EXPECT_EQ(moments[0].albumID, albumID);

    model().repeatText();
    // The step had already been passed when this run began, so it no longer counts as open, and
    // finishing it again starts no countdown.
    EXPECT_FALSE(model().albumStepWasOpen());
    EXPECT_TRUE(model().isAlbumStepPassed());
    typeStep();
    EXPECT_EQ(model().albumCountdown(), std::nullopt);
}

TEST_F(PracticeModelAlbumTest, RepeatingClosingOrGoingNowEndsTheCountdown) {
    // Three steps are needed because the countdown is ended twice, by going on at once after the
    // first step and by closing the album after the second. The second step must still have one
    // after it.
    const auto album = keepAlbum(3);
    // Closing the album falls back to this free text.
    addText("Free", "free text");
    model().openAlbumStep(album[0].id);
    typeStep();
    EXPECT_EQ(model().albumCountdown(), 7);
    model().goNow();
    EXPECT_EQ(model().albumStep()->step.id, album[1].id);
    EXPECT_EQ(model().albumCountdown(), std::nullopt);

    typeStep();
    EXPECT_EQ(model().albumCountdown(), 7);
    model().closeAlbum();
    EXPECT_FALSE(model().hasAlbumStep());
    EXPECT_EQ(model().albumCountdown(), std::nullopt);
    EXPECT_EQ(model().textTitle(), "Free");
    // Longer than the seven seconds, so a countdown that survived the closing would have reopened
    // a step by now.
    advance(10s);
    EXPECT_FALSE(model().hasAlbumStep());
}

TEST_F(PracticeModelAlbumTest, OpeningAStepLeavesRankedModeAndTakesItsLanguage) {
    const auto album = keepAlbum(2, 0, "de");
    addText("Free", "free text");
    model().setCanRace(true);
    // The deal fails, which leaves the model in ranked mode without a race. Opening the step has
    // to lead out of that state as well.
    dealer->answers.push_back([]() -> RankedSession { throw APIError::offline(); });
    model().switchMode();
    settle();
    EXPECT_EQ(model().mode(), PracticeModel::Mode::ranked);
    model().openAlbumStep(album[0].id);
    EXPECT_EQ(model().mode(), PracticeModel::Mode::practice);
    EXPECT_EQ(model().language().code, "de");
    EXPECT_EQ(defaults->stringValue("practice.language"), "de");
    EXPECT_FALSE(model().isRankedRace());
    EXPECT_TRUE(model().acceptsInput());
    // While a step is open, neither switching the mode nor asking for a new session does anything,
    // as the unchanged generation shows.
    const auto generation = model().sessionGeneration();
    model().switchMode();
    model().newSession();
    EXPECT_EQ(model().sessionGeneration(), generation);
}

} // namespace
} // namespace keystrel::testing
