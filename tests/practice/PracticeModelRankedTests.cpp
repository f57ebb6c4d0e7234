/*
 * Checks ranked races: how one is dealt, raced against the best run on its text, stored, refused,
 * repeated or dropped. Each test queues an answer with the fake dealer, either a session or a
 * thrown error, and switches the model to ranked mode, which asks for a race. The answer reaches
 * the model only when background work settles, so a test can look at the state while dealing and
 * after it. Switching the mode is a toggle, and a test that enters ranked mode again has to leave
 * it first or start with a new model.
 */
#include "PracticeTestSupport.h"

namespace keystrel::testing {
namespace {

using namespace std::chrono_literals;
using Mode = PracticeModel::Mode;

// Shown both for a race that the model refuses and for a server error. Timeouts and missing
// connections have messages of their own.
const std::string unexpected = "An unexpected error occurred while preparing the race. Please try again.";

RankedSession rankedSession(const std::string& text, const std::string& language = "en") {
    RankedSession session;
    session.text.id = Uuid::random();
    session.text.title = "Dealt";
    session.text.text = text;
    session.text.languageCode = language;
    // Becomes the time limit of the race: 30 seconds are 300'000'000 ticks, at ten million ticks a
    // second.
    session.text.timeInSeconds = 30;
    return session;
}

// Builds an opponent who types the text without a mistake, one key every tenth of a second. "Race
// the ghost" has 14 characters, so its total is 14'000'000 ticks, or 1.4 seconds. The text is cut
// byte by byte and therefore has to be plain ASCII.
BestRun bestRunOver(const std::string& text, size_t sectorTimes) {
    BestRun best;
    best.racer.displayName = "Ana";
    best.racer.countryCode = "pt";
    best.racer.wpm = 61.5F;
    best.wpm = 61.5F;
    int64_t ticks = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        // The addition yields the new sum, so the first key falls at 1'000'000 ticks and the last
        // one at the total.
        best.operations.push_back(
            {text.substr(index, 1), static_cast<int64_t>(index), 0, ticks += 1'000'000, false});
    }
    best.totalTicks = ticks;
    // Splits the total evenly: 13'000'000 ticks over four sectors give 3'250'000 each. The lower
    // bound of one keeps a count of zero from dividing by zero, and the list is then empty.
    best.sectorTicks.assign(sectorTimes, ticks / static_cast<int64_t>(std::max<size_t>(sectorTimes, 1)));
    return best;
}

class PracticeModelRankedTest : public PracticeModelTest {
protected:
    // Gives practice mode a text of its own, to be shown before a race is dealt and after ranked
    // mode is left.
    PracticeModelRankedTest() { addText("Free", "free text"); }

    // The answer is queued first because switching the mode asks the dealer for a race. On return
    // the deal is still under way, and settle brings it in.
    void enterRanked(std::function<RankedSession()> answer) {
        dealer->answers.push_back(std::move(answer));
        model().setCanRace(true);
        model().switchMode();
    }
};

TEST_F(PracticeModelRankedTest, ADealtRaceRunsAgainstItsBestRunWithTheTimerForced) {
    // Two of these options would change the conditions of a race, so ranked mode overrides them:
    // the timer runs and the casing counts. The chosen text length is kept.
    PracticeOptions options;
    options.withTimer = false;
    options.ignoreCasing = true;
    options.textLength = PracticeTextLength::shortLength;
    model().applyOptions(options);
    RankedSession session = rankedSession("Race the ghost", "en");
    session.best = bestRunOver("Race the ghost", 1);
    enterRanked([session] { return session; });
    // Until the answer arrives the model is dealing and takes no keys.
    EXPECT_TRUE(model().isDealing());
    EXPECT_FALSE(model().acceptsInput());
    EXPECT_EQ(lastEventProperties("SwitchModeRequested").at("To"), "Ranked");
    settle();
    ASSERT_EQ(dealer->requests.size(), 1U);
    EXPECT_EQ(dealer->requests[0].first, "en");
    EXPECT_FALSE(model().isDealing());
    EXPECT_TRUE(model().isRankedRace());
    EXPECT_EQ(model().displayText(), "Race the ghost");
    EXPECT_EQ(model().effectiveOptions().textLength, PracticeTextLength::shortLength);
    EXPECT_FALSE(model().effectiveOptions().ignoreCasing);
    EXPECT_EQ(model().timeLimit(), 300'000'000);
    ASSERT_TRUE(model().competitor().has_value());
    // The opponent's 61.5 words a minute are shown rounded to 62.
    EXPECT_EQ(model().competitor()->wpm, 62);
    ASSERT_TRUE(model().track().ghost.has_value());
    EXPECT_EQ(model().track().ghost->racer, model().competitor());
    EXPECT_EQ(model().sectorTimer().best().totalTime.ticks, *session.best->totalTicks);
    // The dealt text is stored locally too. A finished run can only be saved for a text that the
    // database holds.
    EXPECT_TRUE(database->fetchText(session.text.id).has_value());

    // One key starts the run, and the 30 seconds of the session then run out.
    model().handleInput("R");
    advance(30s);
    EXPECT_EQ(model().phase(), PracticeModel::Phase::timedOut);
}

// The race is stored in the place the user finished: second behind an opponent who finished first. Only a
// race won counts toward "Win 10 ranked races".
TEST_F(PracticeModelRankedTest, ARankedRaceIsStoredInItsPlaceAndOnlyAWinCounts) {
    // The opponent types a key every tenth of a second; a tie is first place.
    const std::pair<std::chrono::milliseconds, int64_t> races[] = {{200ms, 2}, {100ms, 1}, {50ms, 1}};
    // At 200 ms a key the user needs twice the opponent's time and comes second. At 100 ms both
    // are level, and at 50 ms the user is ahead.
    for (const auto& [step, place] : races) {
        SCOPED_TRACE(place);
        // Each round starts with a new model over the same database, so the counts below cover all
        // three races.
        resetModel();
        RankedSession session = rankedSession("Race the ghost", "en");
        session.best = bestRunOver("Race the ghost", 1);
        enterRanked([session] { return session; });
        settle();
        typeText("Race the ghost", step);
        ASSERT_EQ(model().phase(), PracticeModel::Phase::finished);
        settle();
        ASSERT_TRUE(model().outcome().has_value());
        EXPECT_EQ(model().outcome()->race.position, place);
    }
    // The tie and the faster race count as wins, the slower one only toward the total.
    EXPECT_EQ(database->unlockStats().rankedRaces, 2);
    EXPECT_EQ(database->unlockStats().totalRaces, 3);
}

TEST_F(PracticeModelRankedTest, ABestRunWithOtherSectorsRacesNoTimeButItsGhostRuns) {
    RankedSession session = rankedSession("one two three", "en");
    // Cuts at 4 and 8 make three sectors: "one ", "two " and "three". The best run brings four
    // sector times, which cannot be matched to them, so no time is taken over. The ghost needs
    // only the keystrokes and still runs.
    session.text.sectors = {4, 8};
    session.best = bestRunOver("one two three", 4);
    enterRanked([session] { return session; });
    settle();
    EXPECT_EQ(model().sectorTimer().sectorCount(), 3U);
    EXPECT_EQ(model().sectorTimer().best().totalTime, TimeSpan::zero());
    EXPECT_TRUE(model().track().ghost.has_value());
}

TEST_F(PracticeModelRankedTest, RacesThatCannotBeTypedHereAreRefused) {
    // The first race is in German while the model practises English, and the second has nothing
    // but spaces to type.
    for (auto refused : {rankedSession("Hallo Welt", "de"), rankedSession("   ", "en")}) {
        enterRanked([refused] { return refused; });
        settle();
        EXPECT_EQ(model().rankedFailure().toStdString(), unexpected);
        EXPECT_FALSE(model().isDealing());
        EXPECT_FALSE(model().acceptsInput());
        EXPECT_NE(model().phase(), PracticeModel::Phase::finished);
        // Back to practice mode, so that the next switch enters ranked mode again instead of
        // leaving it.
        model().switchMode();
    }
    RankedSession single = rankedSession("word", "en");
    // The text itself could be typed, but a single-word text is no ranked race.
    single.text.isSingleWord = true;
    enterRanked([single] { return single; });
    settle();
    EXPECT_EQ(model().rankedFailure().toStdString(), unexpected);
}

TEST_F(PracticeModelRankedTest, FailedDealsSayWhyAndNoDealerMeansNoConnection) {
    enterRanked([]() -> RankedSession { throw APIError::offline(true); });
    settle();
    EXPECT_EQ(model().rankedFailure(), "The request timed out. Please try again.");
    // In ranked mode a new session means another deal, which takes this second answer from the
    // queue.
    dealer->answers.push_back([]() -> RankedSession { throw APIError::server(500, "down", {}); });
    model().newSession();
    settle();
    EXPECT_EQ(model().rankedFailure().toStdString(), unexpected);
    EXPECT_EQ(lastEventProperties("NewSessionRequested").at("IsRanked"), "True");

    EXPECT_TRUE(model().hasRankedDealer());
    int dealerChanges = 0;
    QObject::connect(&model(), &PracticeModel::hasRankedDealerChanged, [&] { ++dealerChanges; });
    // Without a dealer nothing is sent, so the failure is there at once and no settling is needed.
    model().setRankedDealer(nullptr);
    EXPECT_FALSE(model().hasRankedDealer());
    EXPECT_EQ(dealerChanges, 1);
    model().dealRankedRace();
    EXPECT_EQ(model().rankedFailure(),
              "Unable to connect to the server. Please check your internet connection and try again.");
    EXPECT_FALSE(model().isDealing());
}

// The page keeps the finished run's text under a race still being dealt, or under the failure to deal it,
// but nothing of the run: its typing, figures, sector times and results would read as the race's.
TEST_F(PracticeModelRankedTest, DealingAfterAFinishedRunClearsTheRunButKeepsItsText) {
    model().pickNewText();
    typeText("free text");
    settle();
    ASSERT_EQ(model().phase(), PracticeModel::Phase::finished);
    // Makes sure that the finished run left something behind. Otherwise the checks for zero and
    // empty values below would pass without anything having been cleared.
    ASSERT_FALSE(model().sectorTimer().sectors().empty());
    ASSERT_GT(model().wpm(), 0);
    enterRanked([]() -> RankedSession { throw APIError::offline(true); });
    settle();
    EXPECT_FALSE(model().rankedFailure().isEmpty());
    EXPECT_EQ(model().displayText(), "free text");
    EXPECT_EQ(model().phase(), PracticeModel::Phase::ready);
    EXPECT_EQ(model().lastCorrectIndex(), 0);
    EXPECT_EQ(model().typedCharacters(), 0);
    EXPECT_EQ(model().wpm(), 0);
    EXPECT_EQ(model().cpm(), 0);
    // Accuracy goes back to 100, not to 0: with nothing typed there is no mistake.
    EXPECT_EQ(model().accuracy(), 100);
    EXPECT_EQ(model().elapsed().ticks, 0);
    EXPECT_TRUE(model().sectorTimer().sectors().empty());
    EXPECT_FALSE(model().result().has_value());
    EXPECT_FALSE(model().speedSummary().has_value());
    EXPECT_FALSE(model().heatmap().has_value());
    EXPECT_FALSE(model().outcome().has_value());
    EXPECT_EQ(model().boxValue(), "");
}

TEST_F(PracticeModelRankedTest, FailuresReadInTheInterfaceLanguage) {
    const InstalledCatalogue german(QStringLiteral("de"));
    // Without the catalogue the messages would stay English, and the comparisons below would fail
    // for a misleading reason.
    ASSERT_TRUE(german.loaded);
    enterRanked([]() -> RankedSession { throw APIError::offline(true); });
    settle();
    EXPECT_EQ(model().rankedFailure(), "Die Anfrage hat zu lange gedauert. Bitte versuche es erneut.");
    // The second message comes from the other path, where there is no dealer to ask.
    model().setRankedDealer(nullptr);
    model().dealRankedRace();
    EXPECT_EQ(model().rankedFailure(), "Keine Verbindung zum Server möglich. Bitte prüfe deine "
                                       "Internetverbindung und versuche es erneut.");
}

TEST_F(PracticeModelRankedTest, ARaceArrivingAfterLeavingRankedModeIsDropped) {
    // Holds the deal in the background, so that the mode is switched back before the race arrives.
    // Once released, the late answer must change neither the text nor the mode.
    work->holding = true;
    enterRanked([] { return rankedSession("late race"); });
    model().switchMode();
    EXPECT_EQ(model().mode(), Mode::practice);
    EXPECT_EQ(model().textTitle(), "Free");
    work->holding = false;
    settle();
    EXPECT_EQ(model().textTitle(), "Free");
    EXPECT_FALSE(model().isRankedRace());
}

TEST_F(PracticeModelRankedTest, RepeatingARankedRaceTypesItAsAPracticeRun) {
    enterRanked([] { return rankedSession("Race once"); });
    settle();
    ASSERT_TRUE(model().isRankedRace());
    // The event still says ranked because the request was made in ranked mode. The model then goes
    // over to practice with the same dealt text, so the second attempt is no ranked race.
    model().repeatSession();
    EXPECT_EQ(lastEventProperties("RepeatSessionRequested").at("IsRanked"), "True");
    EXPECT_EQ(model().mode(), Mode::practice);
    EXPECT_FALSE(model().isRankedRace());
    EXPECT_EQ(model().textTitle(), "Dealt");
}

} // namespace
} // namespace keystrel::testing
