/*
 * Checks how the progress model loads its cards, steps through weeks and days, filters its history
 * and starts a word drill. Runs are stored in the fixture's database, load or reload starts the
 * reading, and settle lets the results reach the model. The fixture builds the model at the first
 * call of progress(), so its time zone must be set before that, while the clock is read through a
 * callback and can move later.
 */
#include "ProgressModelTest.h"
#include "app/progress/views/ProgressValues.h"
#include "app/ui/ChoiceOptionValue.h"

#include <QSignalSpy>

namespace keystrel::testing {
namespace {

using std::chrono::days;
using std::chrono::hours;

class ProgressModelLoading : public ProgressModelTest {};

TEST_F(ProgressModelLoading, ALoadFillsEveryCardOnceTheWorkerIsDone) {
    storeRun(utc(2025, 3, 6, 13, 30));
    storeRun(utc(2025, 3, 5, 9), true);
    storeRun(utc(2025, 2, 20, 9));
    // Holding the work makes the state between the request and its result visible: the weekly card
    // is still empty until settle.
    work->holding = true;
    progress().load();
    EXPECT_FALSE(progress().weekly());
    settle();

    ASSERT_TRUE(progress().weekly());
    EXPECT_EQ(progress().weekly()->weekStart, utc(2025, 3, 3));
    EXPECT_TRUE(progress().weekly()->isCurrentWeek);
    EXPECT_FALSE(progress().canGoToNextWeek());
    // The run of 20 February lies in an earlier week, which is what leaves a week to go back to.
    EXPECT_TRUE(progress().canGoToPreviousWeek());
    ASSERT_TRUE(progress().trainingDay());
    EXPECT_EQ(progress().trainingDay()->day, utc(2025, 3, 6));
    // The run at 13:30 lands in slot 6, which fits slots of two hours: 13 / 2 = 6.
    EXPECT_EQ(progress().trainingDay()->counts[6], 1);
    EXPECT_FALSE(progress().canGoToNextDay());
    EXPECT_TRUE(progress().speed());
    EXPECT_EQ(progress().keystrokeRuns(), 2);
    EXPECT_EQ(progress().history().size(), 3U);
    EXPECT_FALSE(progress().failedToLoad());
}

TEST_F(ProgressModelLoading, ALoadOvertakenByAReloadOrLeftByItsPageIsDropped) {
    storeRun(utc(2025, 3, 6, 13));
    work->holding = true;
    progress().load();
    // The reload reads a week later: only its week may arrive.
    now = utc(2025, 3, 13, 15);
    progress().reload();
    // Weeks are gathered through the signal because the final value alone would not show a stale
    // week that appeared briefly. The load asked on 6 March would add 3 March to this list.
    std::vector<Date> shownWeeks;
    QObject::connect(&progress(), &ProgressModel::weeklyChanged,
                     [&] { shownWeeks.push_back(progress().weekly()->weekStart); });
    settle();
    EXPECT_EQ(shownWeeks, std::vector<Date>{utc(2025, 3, 10)});

    progress().load();
    progress().cancelLoad();
    // Had the cancelled load still read the clock during settle, the week of 17 March would
    // appear.
    now = utc(2025, 3, 20, 15);
    settle();
    EXPECT_EQ(progress().weekly()->weekStart, utc(2025, 3, 10));
}

TEST_F(ProgressModelLoading, AFailingCardKeepsWhatItShowedWhileTheOthersLoad) {
    storeRun(utc(2025, 3, 6, 13));
    progress().load();
    settle();
    ASSERT_EQ(progress().keystrokeRuns(), 1);
    // A keystroke log that no longer decodes breaks the keystroke widgets' read alone.
    database->write([](Connection& db, Date) { db.execute("UPDATE typingRace SET operations = '{broken'"); });
    // Stored after the damage, so this run's own log is intact. The history can then grow to two
    // while the keystroke card keeps the one run of its last good load.
    storeRun(utc(2025, 3, 6, 14));

    progress().load();
    settle();
    EXPECT_TRUE(progress().failedToLoad());
    EXPECT_EQ(progress().keystrokeRuns(), 1);
    EXPECT_EQ(progress().history().size(), 2U);
    // The failed load sets the flag without a telemetry report; the reload that fails next adds
    // exactly one.
    EXPECT_TRUE(reportedContexts().empty());

    progress().reload();
    settle();
    EXPECT_TRUE(progress().failedToLoad());
    EXPECT_EQ(reportedContexts(), std::vector<std::string>{"Loading a progress card failed"});

    // An empty log still decodes, so both runs count again and the next load clears the flag.
    database->write([](Connection& db, Date) { db.execute("UPDATE typingRace SET operations = '[]'"); });
    progress().load();
    settle();
    EXPECT_FALSE(progress().failedToLoad());
    EXPECT_EQ(progress().keystrokeRuns(), 2);
}

TEST_F(ProgressModelLoading, WeeksAndDaysStepFromTheShownOne) {
    storeRun(utc(2025, 2, 25, 10));
    storeRun(utc(2025, 3, 5, 10));
    // Before a load there is no shown week or day to step from, so both moves must leave the cards
    // empty.
    progress().moveWeek(-1);
    progress().moveDay(-1);
    EXPECT_FALSE(progress().weekly());
    EXPECT_FALSE(progress().trainingDay());

    progress().load();
    settle();
    progress().moveWeek(-1);
    EXPECT_EQ(progress().weekly()->weekStart, utc(2025, 2, 24));
    // 25 February is a Tuesday, index 1 in a week that starts on Monday.
    EXPECT_EQ(progress().weekly()->days[1].runs, 1);
    EXPECT_TRUE(progress().canGoToNextWeek());
    // No run is older than this week, so stepping back stops here.
    EXPECT_FALSE(progress().canGoToPreviousWeek());

    progress().moveDay(-1);
    EXPECT_EQ(progress().trainingDay()->day, utc(2025, 3, 5));
    EXPECT_EQ(progress().trainingDay()->runs, 1);
    EXPECT_TRUE(progress().canGoToNextDay());
    EXPECT_TRUE(progress().canGoToPreviousDay());
    progress().moveDay(1);
    EXPECT_FALSE(progress().canGoToNextDay());
}

TEST_F(ProgressModelLoading, TheTrainingDayIsTheUsersOwnDay) {
    // 00:30 in Athens (UTC+2) is still the day before in UTC.
    timeZone = "Europe/Athens";
    storeRun(utc(2025, 3, 5, 22, 30));
    progress().load();
    settle();
    // The clock stands at 17:00 on 6 March in Athens, and that local day began at 22:00 UTC on 5
    // March.
    EXPECT_EQ(progress().trainingDay()->day, utc(2025, 3, 5, 22));
    EXPECT_EQ(progress().trainingDay()->counts[0], 1);
    // The weekly card keeps UTC days, so the same run counts for Wednesday 5 March, index 2.
    EXPECT_EQ(progress().weekly()->days[2].runs, 1);
}

TEST_F(ProgressModelLoading, ChoosingAFilterShowsTheFirstTenAgain) {
    for (int i = 0; i < 12; ++i) {
        storeRun(utc(2025, 3, 6, 1) + hours{i}, i % 4 == 0);
    }
    progress().load();
    settle();
    progress().showMoreHistory();
    // The limit grows by whole steps of ten, past the twelve runs there are.
    EXPECT_EQ(progress().historyShown(), 20);
    QSignalSpy shown(&progress(), &ProgressModel::historyShownChanged);
    progress().setHistoryFilterName(QStringLiteral("all"));
    EXPECT_EQ(progress().historyShown(), 10);
    EXPECT_EQ(shown.count(), 1);

    progress().setHistoryFilterName(QStringLiteral("ranked"));
    // The runs at i = 0, 4 and 8 were stored as ranked, hence three.
    EXPECT_EQ(progress().filteredHistory().size(), 3U);
    EXPECT_EQ(progress().filteredHistoryData().size(), 3);
    EXPECT_FALSE(progress().filteredHistoryData().front().value<RaceRowValue>().isOffline);
    // An unknown name is ignored and the last valid filter stays, rather than falling back to all.
    progress().setHistoryFilterName(QStringLiteral("nonsense"));
    EXPECT_EQ(progress().historyFilter(), RaceHistoryFilter::ranked);
}

// The filter's options are typed values whose value the model takes back as its filter.
TEST_F(ProgressModelLoading, EachFilterOptionChoosesItsFilter) {
    const QVariantList options = ProgressModel::historyFilters();
    ASSERT_EQ(options.size(), static_cast<qsizetype>(allRaceHistoryFilters.size()));
    for (size_t index = 0; index < allRaceHistoryFilters.size(); ++index) {
        const QVariant& option = options[static_cast<qsizetype>(index)];
        ASSERT_TRUE(option.canConvert<ChoiceOptionValue>());
        const auto value = option.value<ChoiceOptionValue>();
        EXPECT_FALSE(value.title.isEmpty());
        progress().setHistoryFilterName(value.value);
        EXPECT_EQ(progress().historyFilter(), allRaceHistoryFilters[index]) << value.value.toStdString();
    }
}

TEST_F(ProgressModelLoading, AWordToPractiseStartsItsDrillAndShowsThePracticeScreen) {
    bool shown = false;
    // The model switches screens only through this callback, so it is set before the word is
    // chosen.
    progress().setShowPractice([&] { shown = true; });
    progress().practiceWord(QStringLiteral("quartz,"));
    settle();
    EXPECT_TRUE(shown);
    // The comma is gone: the drill repeats the bare word.
    EXPECT_TRUE(model().displayText().startsWith(QStringLiteral("quartz quartz")));
}

} // namespace
} // namespace keystrel::testing
