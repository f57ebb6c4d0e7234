/*
 * Checks what happens to a run after its last key: the summaries, the save, the heatmap, and what
 * a failed save leaves for the user to do. Summaries are there as soon as the run ends, while the
 * save and the analysis go through background work and report back later. The tests hold that
 * work, start another run or change the language, then release it to see which results still
 * apply. Results of one run must not appear on the next, but figures about the user are updated
 * all the same. For failed saves, a test uses a text that the database does not hold, or stops the
 * database file from growing.
 */
#include "PracticeTestSupport.h"
#include "app/results/views/ResultValues.h"

namespace keystrel::testing {
namespace {

using namespace std::chrono_literals;
using Phase = PracticeModel::Phase;

class PracticeModelRecordingTest : public PracticeModelTest {
protected:
    // Does not settle, so a test can look at the model between the last key and the arrival of the
    // save.
    void finishText(const std::string& text) {
        typeText(text);
        ASSERT_EQ(model().phase(), Phase::finished);
    }
};

TEST_F(PracticeModelRecordingTest, AFinishedRunIsSavedWithItsFiguresHistoryAndReminder) {
    // One cut at 6 gives two sectors, "water " and "runs down", and the stored run has to carry a
    // time for each.
    addText("Rivers", "water runs down", {6});
    int recorded = 0;
    model().setOnRaceRecorded([&] { ++recorded; });
    finishText("water runs down");
    EXPECT_TRUE(model().speedSummary().has_value());
    EXPECT_TRUE(model().accuracySummary().has_value());
    // The summaries come from the run itself, but the outcome has to wait for the save in the
    // background.
    EXPECT_FALSE(model().hasOutcome());
    settle();
    EXPECT_EQ(recorded, 1);
    EXPECT_EQ(storedRaces(), 1);
    ASSERT_TRUE(model().outcome().has_value());
    EXPECT_EQ(model().outcome()->race.status, RaceStatus::finished);
    ASSERT_TRUE(model().outcome()->race.roundTiming.has_value());
    EXPECT_EQ(model().outcome()->race.roundTiming->sectorTimes.size(), 2U);
    EXPECT_EQ(model().history().size(), 1U);
    ASSERT_TRUE(model().bestTime().has_value());
    EXPECT_EQ(model().bestTime()->totalTime, model().result()->totalTime);
    ASSERT_TRUE(model().profile().has_value());
    ASSERT_EQ(reminders->rescheduled.size(), 1U);
    EXPECT_EQ(reminders->rescheduled[0].second, 1);
    EXPECT_GT(model().typistWpm(), 0);
    EXPECT_EQ(eventNames().back(), "SessionCompleted");
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(announced.back().rfind("Finished. ", 0), 0U);
}

TEST_F(PracticeModelRecordingTest, TheNextRunGetsTheGhostOfTheFastestRun) {
    const auto text = addText("Rivers", "water runs");
    finishText("water runs");
    settle();
    model().repeatText();
    // The next run starts without waiting for its ghost. The fastest run is read in the background
    // and put on the track when it arrives.
    EXPECT_FALSE(model().track().ghost.has_value());
    settle();
    ASSERT_TRUE(model().track().ghost.has_value());
    // A ghost of the user's own run names no racer, unlike the opponent of a ranked race.
    EXPECT_EQ(model().track().ghost->racer, std::nullopt);
    EXPECT_EQ(model().track().length, 10);
    EXPECT_FLOAT_EQ(model().track().ghost->wpm, *model().history().front().wpm);
    EXPECT_EQ(model().sectorTimer().best().totalTime, model().bestTime()->totalTime);
}

TEST_F(PracticeModelRecordingTest, TimesReadAfterTheFirstSectorClosedStillJudgeIt) {
    addText("Rivers", "water runs", {6});
    finishText("water runs");
    settle();
    // Holds the read of the best times while the first sector is typed. "water " is six keys and
    // reaches the cut at 6, so the sector closes with nothing to compare it with.
    work->holding = true;
    model().repeatText();
    typeText("water ");
    ASSERT_EQ(model().sectorTimer().sectors().size(), 1U);
    EXPECT_EQ(model().sectorTimer().best().totalTime, TimeSpan::zero());
    work->holding = false;
    settle();
    EXPECT_EQ(model().sectorTimer().best().totalTime, model().bestTime()->totalTime);
    ASSERT_EQ(model().sectorTimer().sectors().size(), 1U);
    // The times that arrived late are applied to the sector already closed, which would otherwise
    // stay without a judgement.
    EXPECT_NE(model().sectorTimer().sectors()[0].state, TimingState::noTime);
}

// A real clock moves between any two readings; the clock here moves a tenth of a millisecond at each one.
class MovingClock final : public TypingClock {
public:
    // Each reading is 1'000 ticks later than the one before. Two figures taken from separate
    // readings would therefore differ, and the test for equal times would catch it. The counter is
    // mutable because reading the clock is a const call.
    [[nodiscard]] int64_t now() const override { return readings_ += TimeSpan::ticksPerMillisecond / 10; }

private:
    mutable int64_t readings_ = 1'000'000'000;
};

// The rows, the best time, the export and the summaries all show one run with one time.
TEST_F(PracticeModelRecordingTest, ARunHasOneTimeWhereverItIsShown) {
    // Cuts at 6 and 11 make three sectors, "water ", "runs " and "down", whose times have to add
    // up to the total without a tick lost between them.
    addText("Rivers", "water runs down", {6, 11});
    // Declared before the model that keeps a pointer to it, so it is destroyed after the model.
    MovingClock moving;
    PracticeServices moved = services(defaults);
    moved.clock = &moving;
    PracticeModel practice(std::move(moved));
    settle();
    QString box;
    for (const QChar unit : QStringLiteral("water runs down")) {
        // The call returns the new content of the input box, which has to be passed back in with
        // the next character added, as a text field would do.
        box = practice.handleInput(box + unit);
    }
    ASSERT_EQ(practice.phase(), Phase::finished);
    settle();
    ASSERT_TRUE(practice.outcome().has_value());
    const TypingRace& race = practice.outcome()->race;
    ASSERT_TRUE(race.roundTiming.has_value());
    const int64_t total = practice.result()->totalTime.ticks;
    EXPECT_EQ(race.totalTimeTicks, total);
    EXPECT_EQ(race.roundTiming->totalTime.ticks, total);
    int64_t sectors = 0;
    for (const TimeSpan& sector : race.roundTiming->sectorTimes) {
        sectors += sector.ticks;
    }
    EXPECT_EQ(sectors, total);
    EXPECT_EQ(practice.elapsed().ticks, total);
    EXPECT_EQ(practice.sectorTimer().overall()->time.ticks, total);
    ASSERT_TRUE(practice.bestTime().has_value());
    EXPECT_EQ(practice.bestTime()->totalTime.ticks, total);
    // The same total is read back through the two database queries, the list of races and the run
    // summaries, and not only from the model.
    EXPECT_EQ(database->raceHistory("en", std::nullopt, 1).at(0).totalTimeTicks, total);
    EXPECT_EQ(database->runSummaries("en", std::nullopt, std::nullopt).at(0).duration.ticks, total);
}

// The save has a lane of its own: with every other background call held (the analysis, the loads), the
// run still reaches the database, and its outcome reaches the model.
TEST_F(PracticeModelRecordingTest, TheSaveDoesNotWaitBehindTheAnalysisOrAnyOtherWork) {
    addText("Rivers", "water runs down", {6});
    PracticeServices laned = services(defaults);
    // Gives the save an executor of its own. The rest of the background work stays on the one that
    // the test holds below.
    laned.saving = BackgroundWork(std::make_shared<SerialExecutor>());
    PracticeModel practice(std::move(laned));
    settle();
    work->holding = true;
    QString box;
    for (const QChar unit : QStringLiteral("water runs down")) {
        box = practice.handleInput(box + unit);
        advanceClock(100ms);
    }
    ASSERT_EQ(practice.phase(), Phase::finished);
    // The save runs outside the held work, so the test lets the event loop run until the outcome
    // arrives, for five seconds at most.
    EXPECT_TRUE(runEventsUntil([&] { return practice.hasOutcome(); }, 5s));
    EXPECT_EQ(storedRaces(), 1);
    // Shows that other work was still waiting when the run was stored, so the save did not queue
    // behind it.
    EXPECT_GT(work->heldCount(), 0U);
    EXPECT_TRUE(practice.isAnalyzingHeatmap());
    work->holding = false;
    settle();
}

TEST_F(PracticeModelRecordingTest, ATimedOutRunIsSavedWithoutHeatmapAndTellsLittle) {
    // The last argument is the time limit of the text in seconds. One key starts the run, and
    // advancing the clock by five seconds ends it.
    addText("Long", "a long text to type", {}, 5);
    model().handleInput("a");
    advance(5s);
    ASSERT_EQ(model().phase(), Phase::timedOut);
    EXPECT_FALSE(model().isAnalyzingHeatmap());
    settle();
    // Goes past the 700 ms after which a heatmap would be shown, so its absence is not merely a
    // matter of time.
    advance(1s);
    EXPECT_FALSE(model().heatmap().has_value());
    EXPECT_EQ(storedRaces(), 1);
    EXPECT_EQ(model().outcome()->race.status, RaceStatus::timedOut);
    // Only a finished run moves the reminder; one that timed out is stored but leaves it alone.
    EXPECT_TRUE(reminders->rescheduled.empty());
    EXPECT_EQ(eventNames().back(), "SessionTimedOut");
    // The whole map is compared, so any further property sent with a timed-out run would fail the
    // test.
    EXPECT_EQ(
        lastEventProperties("SessionTimedOut"),
        (std::map<std::string, std::string>{{"Text", "Long"}, {"IsRanked", "False"}, {"Language", "en"}}));
}

TEST_F(PracticeModelRecordingTest, AHeldSaveWhileTheNextRunIsTypedUpdatesOnlyWhatOutlivesItsRun) {
    addText("Rivers", "water runs");
    // Keeps the first run's save waiting until the second run has its first key.
    work->holding = true;
    finishText("water runs");
    const auto finishedGeneration = model().sessionGeneration();
    model().repeatText();
    EXPECT_NE(model().sessionGeneration(), finishedGeneration);
    model().handleInput("w");
    work->holding = false;
    settle();
    EXPECT_EQ(storedRaces(), 1);
    // The outcome and heatmap belong to the earlier run and are dropped. The profile, the streak,
    // the reminder and the typist's speed belong to the user and are taken over, while the run
    // being typed keeps its phase and its one character.
    EXPECT_FALSE(model().hasOutcome());
    EXPECT_FALSE(model().heatmap().has_value());
    EXPECT_TRUE(model().profile().has_value());
    EXPECT_EQ(model().daysStreak(), 1);
    EXPECT_EQ(reminders->rescheduled.size(), 1U);
    EXPECT_GT(model().typistWpm(), 0);
    EXPECT_EQ(model().phase(), Phase::running);
    EXPECT_EQ(model().typedCharacters(), 1);
}

TEST_F(PracticeModelRecordingTest, ASaveArrivingAfterALanguageChangeKeepsTheNewLanguagesFigures) {
    addText("Rivers", "water runs");
    addText("Wasser", "wasser fließt", {}, 60, "de");
    work->holding = true;
    finishText("water runs");
    // Changes the language while the English save is still waiting.
    model().changeLanguage("de");
    work->holding = false;
    settle();
    EXPECT_EQ(model().language().code, "de");
    // The profile that comes with the save is for English and must not be shown under German. The
    // race is still stored and the reminder still moved, since neither depends on the language on
    // the page.
    EXPECT_FALSE(model().profile().has_value());
    EXPECT_EQ(reminders->rescheduled.size(), 1U);
    EXPECT_EQ(storedRaces(), 1);
}

TEST_F(PracticeModelRecordingTest, TheHeatmapShowsAfterTheFloorAndNeverOnTheNextRun) {
    addText("Rivers", "water runs");
    finishText("water runs");
    EXPECT_TRUE(model().isAnalyzingHeatmap());
    EXPECT_TRUE(model().showsHeatmap());
    settle();
    // The analysis is done by now, but its result is held back until 700 ms have passed: at 699 ms
    // there is no heatmap, and one millisecond later there is.
    EXPECT_FALSE(model().heatmap().has_value());
    advance(699ms);
    EXPECT_FALSE(model().heatmap().has_value());
    advance(1ms);
    ASSERT_TRUE(model().heatmap().has_value());
    EXPECT_FALSE(model().isAnalyzingHeatmap());
    EXPECT_EQ(model().heatmap()->text, "water runs");

    // The second half finishes a run and starts the next before the analysis is released. The
    // floor has passed by then, so only the change of run can keep the heatmap away.
    work->holding = true;
    model().repeatText();
    finishText("water runs");
    model().repeatText();
    advance(1s);
    work->holding = false;
    settle();
    EXPECT_FALSE(model().heatmap().has_value());
    EXPECT_FALSE(model().isAnalyzingHeatmap());
}

// The summaries and the heatmap reach QML as the results' own values, and as nothing before the run ends.
TEST_F(PracticeModelRecordingTest, TheResultsReachQmlAsTheResultsValues) {
    addText("Rivers", "water runs");
    // An invalid variant is how QML gets to see that there is no value yet.
    for (const char* name : {"speedSummary", "accuracySummary", "heatmap"}) {
        EXPECT_FALSE(model().property(name).isValid()) << name;
    }
    finishText("water runs");
    settle();
    advance(1s);
    ASSERT_TRUE(model().heatmap().has_value());
    const auto accuracy = model().property("accuracySummary").value<AccuracySummaryValue>();
    // The property has to equal the converted summary, which proves that QML gets the results' own
    // value type and not another form of it.
    EXPECT_EQ(accuracy, accuracySummaryValue(*model().accuracySummary()));
    EXPECT_EQ(accuracy.accuracy, 100.0F);
    EXPECT_TRUE(accuracy.words.isEmpty());
    const auto heatmap = model().property("heatmap").value<SessionAnalysisValue>();
    EXPECT_EQ(heatmap, sessionAnalysisValue(*model().heatmap()));
    ASSERT_EQ(heatmap.words.size(), 2);
    EXPECT_EQ(heatmap.words[1].value<WordAnalysisValue>().word, "runs");
    EXPECT_EQ(heatmap.typedWordsCount, 2);
    EXPECT_EQ(model().property("speedSummary").value<SpeedSummaryValue>(),
              speedSummaryValue(*model().speedSummary()));
}

TEST_F(PracticeModelRecordingTest, ASlowAnalysisIsPublishedWhenItEnds) {
    addText("Rivers", "water runs");
    // Holds the analysis beyond the 700 ms floor. After that the heatmap waits for nothing else,
    // so it shows on release without the clock being advanced again.
    work->holding = true;
    finishText("water runs");
    advance(2s);
    EXPECT_TRUE(model().isAnalyzingHeatmap());
    work->holding = false;
    settle();
    EXPECT_TRUE(model().heatmap().has_value());
    EXPECT_FALSE(model().isAnalyzingHeatmap());
}

TEST_F(PracticeModelRecordingTest, IgnoredCasingIsAnalysedCaseInsensitively) {
    addText("Caps", "Water Runs");
    PracticeOptions options;
    options.ignoreCasing = true;
    model().applyOptions(options);
    EXPECT_EQ(model().displayText(), "water runs");
    finishText("water runs");
    settle();
    advance(1s);
    ASSERT_TRUE(model().heatmap().has_value());
    // The stored text has capitals and the typed one has none. Compared with case, both words
    // would hold a mistake; with casing ignored both are clean.
    EXPECT_EQ(model().heatmap()->cleanWordsCount, 2);
}

TEST_F(PracticeModelRecordingTest, AFailedSaveSaysSoKeepsTheRunAndTryAgainStoresItOnce) {
    model();
    // A text the database does not hold cannot take a finished run.
    const TypingText unsaved = practiceText("Unsaved", "water runs");
    model().beginText(unsaved);
    int recorded = 0;
    model().setOnRaceRecorded([&] { ++recorded; });
    // The run can be typed to its end because the model has the text in hand; only the save needs
    // it in the database.
    finishText("water runs");
    settle();
    EXPECT_EQ(model().saveFailure(), "Your run could not be saved.");
    EXPECT_FALSE(model().saveFailureReason().isEmpty());
    EXPECT_TRUE(model().canRetrySave());
    EXPECT_FALSE(model().hasOutcome());
    EXPECT_EQ(recorded, 0);
    EXPECT_EQ(storedRaces(), 0);

    // Removes the cause of the failure, so the same run can now be stored.
    database->insertMissingTexts({unsaved});
    work->holding = true;
    model().retrySave();
    EXPECT_FALSE(model().canRetrySave());
    // A second press while the first attempt is pending must add no work. One held call shows
    // that, and one stored race confirms it after the release.
    model().retrySave();
    EXPECT_EQ(work->heldCount(), 1U);
    work->holding = false;
    settle();
    EXPECT_EQ(storedRaces(), 1);
    EXPECT_EQ(recorded, 1);
    EXPECT_TRUE(model().saveFailure().isEmpty());
    EXPECT_TRUE(model().hasOutcome());
}

// Adds a database that can be made to refuse new pages. The order matters: the text has to be
// stored first, then the disk filled, then the run finished, so that it is the save of the run
// that fails.
class PracticeModelFullDiskTest : public PracticeModelRecordingTest {
protected:
    // Without free pages the database may not grow by a single one: SQLite answers "database or disk is
    // full", as on a full disk.
    void fillTheDisk() {
        // Gives unused pages back first. Left in the file, they could take in the run without the
        // file growing, and the save would succeed.
        database->writer().withWriterConnection([](Connection& db) { db.execute("VACUUM"); });
        const int64_t pages = database->writer().read(
            [](Connection& db) { return db.row("PRAGMA page_count")->get<int64_t>("page_count"); });
        // The limit is set to the present size, so the next page that is needed is refused.
        limitPages(std::to_string(pages));
    }
    // Lifts the limit far above the size of the test database, so that it can grow again.
    void freeSpace() { limitPages("1073741823"); }

    // Long enough that its keystrokes take pages of their own.
    std::string beginLongText() {
        // A hundred times eleven characters and ten more make 1,110, and the text ends on a word,
        // not on a space.
        std::string longText;
        for (int i = 0; i < 100; ++i) {
            longText += "water runs ";
        }
        longText += "water runs";
        const TypingText typed = practiceText("Stored", longText);
        database->insertMissingTexts({typed});
        model().beginText(typed);
        return longText;
    }

private:
    void limitPages(const std::string& limit) {
        database->writer().withWriterConnection(
            [&](Connection& db) { static_cast<void>(db.row("PRAGMA max_page_count = " + limit)); });
    }
};

// A run that the database cannot take goes to the file of unsaved runs at once: quitting loses nothing,
// and the next start stores it once. Stored by Try Again instead, it leaves the file.
TEST_F(PracticeModelFullDiskTest, ARunThatCannotBeStoredIsKeptForTheNextStart) {
    // Set before the model is first used, so that the model has a file to put a failed run in.
    unsavedRuns = std::make_shared<UnsavedRuns>(UnsavedRuns::fileFor("practice-tests"));
    const std::string text = beginLongText();
    fillTheDisk();
    finishText(text);
    settle();
    EXPECT_EQ(model().saveFailureReason(),
              "The disk is full. Free some space, then try again. Meanwhile it is kept on this computer and "
              "stored the next time Keystrel starts.");
    EXPECT_FALSE(model().losesRunAtQuit());
    ASSERT_EQ(unsavedRuns->runs().size(), 1U);
    // The file holds the whole result as the model shows it, so the later store loses no figure.
    EXPECT_EQ(unsavedRuns->runs()[0].result, *model().result());

    // Stands for quitting and starting again: the model is gone, and only the file can still bring
    // the run back.
    resetModel();
    freeSpace();
    EXPECT_EQ(unsavedRuns->storeInto(*database), 1);
    EXPECT_EQ(storedRaces(), 1);
    // The first call emptied the file, so a second one stores nothing and the run is not counted
    // twice.
    EXPECT_EQ(unsavedRuns->storeInto(*database), 0);

    beginLongText();
    fillTheDisk();
    finishText(text);
    settle();
    EXPECT_EQ(unsavedRuns->runs().size(), 1U);
    freeSpace();
    // This time the model still has the run and saves it itself. The copy in the file has to go
    // with it, or the next start would store the run again.
    model().retrySave();
    settle();
    EXPECT_EQ(storedRaces(), 2);
    EXPECT_TRUE(unsavedRuns->runs().empty());
    // When its last run is gone, the file itself is removed and not left behind empty.
    EXPECT_FALSE(std::filesystem::exists(unsavedRuns->file()));
}

// Where not even the small file can be written, the run waits in memory, and quitting would lose it.
TEST_F(PracticeModelFullDiskTest, ARunThatCanBeNeitherStoredNorKeptIsLostOnlyAtQuit) {
    // The folder "missing" is not there, so the file cannot be created.
    unsavedRuns = std::make_shared<UnsavedRuns>(folder.keystrel() / "missing" / "unsaved.json");
    const std::string text = beginLongText();
    fillTheDisk();
    finishText(text);
    settle();
    EXPECT_EQ(model().saveFailureReason(),
              "The disk is full. Free some space, then try again. The run is kept "
              "here until it is saved or you start another.");
    // The model holds the only copy of the run at this point. Once the retry has stored it,
    // quitting is harmless again.
    EXPECT_TRUE(model().losesRunAtQuit());
    freeSpace();
    model().retrySave();
    settle();
    EXPECT_EQ(storedRaces(), 1);
    EXPECT_FALSE(model().losesRunAtQuit());
}

// No file for unsaved runs is set up here, so the message promises only that the run is kept on
// the page, not that it is stored at the next start.
TEST_F(PracticeModelRecordingTest, AFullDiskIsToldInPlainWordsAndTheRunIsStoredOnceWhenSpaceReturns) {
    model();
    // Long enough that its keystrokes take pages of their own.
    std::string longText;
    for (int i = 0; i < 100; ++i) {
        longText += "water runs ";
    }
    longText += "water runs";
    const TypingText typed = practiceText("Stored", longText);
    // The text has to be stored while there is still room. After the limit is set, its absence
    // would make the save fail for another reason.
    database->insertMissingTexts({typed});
    model().beginText(typed);
    // Without free pages the database may not grow by a single one: SQLite answers "database or disk is
    // full", as on a full disk.
    const auto limitPages = [&](const std::string& limit) {
        database->writer().withWriterConnection(
            [&](Connection& db) { static_cast<void>(db.row("PRAGMA max_page_count = " + limit)); });
    };
    // Drops the free pages before counting, so the limit below leaves no room at all.
    database->writer().withWriterConnection([](Connection& db) { db.execute("VACUUM"); });
    const int64_t pages = database->writer().read(
        [](Connection& db) { return db.row("PRAGMA page_count")->get<int64_t>("page_count"); });
    limitPages(std::to_string(pages));
    finishText(longText);
    settle();
    EXPECT_EQ(model().saveFailure(), "Your run could not be saved.");
    EXPECT_EQ(model().saveFailureReason(),
              "The disk is full. Free some space, then try again. The run is kept "
              "here until it is saved or you start another.");
    EXPECT_TRUE(model().canRetrySave());
    EXPECT_EQ(storedRaces(), 0);

    // With room to grow again, the run still held by the model is stored by one retry, and the
    // failure is cleared.
    limitPages("1073741823");
    model().retrySave();
    settle();
    EXPECT_EQ(storedRaces(), 1);
    EXPECT_TRUE(model().saveFailure().isEmpty());
    EXPECT_FALSE(model().canRetrySave());
}

TEST_F(PracticeModelRecordingTest, AFailedSaveOfAnEarlierRunShowsNothingOnTheNextOne) {
    model();
    model().beginText(practiceText("Unsaved", "water runs"));
    // The save is bound to fail, as the database does not hold this text, but it is held until the
    // next run has begun. The message and the retry would then belong to a run no longer on the
    // page, so neither is shown.
    work->holding = true;
    finishText("water runs");
    model().repeatText();
    work->holding = false;
    settle();
    EXPECT_TRUE(model().saveFailure().isEmpty());
    EXPECT_FALSE(model().canRetrySave());
}

TEST_F(PracticeModelRecordingTest, SummariesMarkADrillAndItsEvent) {
    model();
    // The comma is dropped, and the drill text repeats the word with spaces between.
    model().makeWordDrill("water,", DrillLength::shortDrill);
    ASSERT_TRUE(model().typingText()->isSingleWordText);
    EXPECT_EQ(model().shapedText().rfind("water water ", 0), 0U);
    // The drill's text is made by the model, so the test types what the model shows instead of a
    // fixed string.
    finishText(model().shapedText());
    EXPECT_TRUE(model().speedSummary()->isSingleWordText);
    EXPECT_EQ(lastEventProperties("SessionCompleted").at("IsDrill"), "True");
    EXPECT_EQ(lastEventProperties("PracticeSingleWord").at("Length"), "10");
}

} // namespace
} // namespace keystrel::testing
