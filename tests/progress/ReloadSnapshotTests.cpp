/*
 * Runs the progress page's loading against a fixture database: runs are inserted first, then
 * makeSnapshot reads the cards in one go, or the history is loaded, filtered and exported. The
 * fixed moment and the Berlin calendar are shared by the tests, so each expected date follows from
 * them. Runs close to midnight show which figures follow UTC and which the user's zone.
 */
#include "KeystrokeLog.h"
#include "app/progress/model/RaceHistoryExport.h"
#include "app/progress/model/ReloadSnapshot.h"
#include "data/queries/RaceQueryFixture.h"

#include <gmock/gmock.h>

namespace keystrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The page on Wednesday 5 March 2025 at noon UTC, for a user in Berlin (UTC+1).
class ReloadSnapshotTest : public RaceQueryFixture {
protected:
    // Member initializers run before the constructor body, so now already has its value when it is
    // copied to the clock.
    ReloadSnapshotTest() { clock = now; }

    ReloadSnapshot snapshot() { return makeSnapshot(*database, "en", layout, now, berlin); }

    // A practice run of "the slow fox" whose keystroke log makes "slow" the one slow word.
    void insertFoxRun(Date finishedAt) {
        const TypingText fox = database->storeTextIfMissing(text("Fox", "the slow fox"));
        TypingRace race = ownRace(fox, 0, finishedAt);
        // Without a speed the run still counts as practice and in the keystroke card, but not
        // among the runs of the speed card.
        race.wpm.reset();
        race.operations = KeystrokeLog()
                              .type("the ", 100)
                              .type("s", 100)
                              .type("low", 1000)
                              .type(" ", 100)
                              .type("fox", 100)
                              .operations();
        insert(race);
    }

    const Date now = at(2025, 3, 5, 12);
    const UserCalendar berlin{"en_US", "Europe/Berlin"};
    const KeyboardLayout layout{};
};

TEST_F(ReloadSnapshotTest, AUserWithoutRunsGetsTheCurrentWeekAndTodayEmpty) {
    const ReloadSnapshot empty = snapshot();
    EXPECT_FALSE(empty.failedToLoad);
    ASSERT_TRUE(empty.week && empty.day && empty.speed && empty.keystrokes && empty.history);
    // The week starts at midnight UTC on Monday, while the training day below starts at 23:00 UTC,
    // which is midnight in Berlin.
    EXPECT_EQ(empty.week->weekly.weekStart, at(2025, 3, 3, 0));
    EXPECT_TRUE(empty.week->weekly.isCurrentWeek);
    for (const auto& day : empty.week->weekly.days) {
        EXPECT_EQ(day.runs, 0);
    }
    EXPECT_FALSE(empty.week->canGoToPreviousWeek);
    EXPECT_EQ(empty.day->trainingDay, (TrainingDay{at(2025, 3, 4, 23), {}, TimeSpan::zero(), 0}));
    EXPECT_FALSE(empty.day->canGoToPreviousDay);
    EXPECT_EQ(empty.speed->runs, 0);
    EXPECT_EQ(empty.keystrokes->runs, 0);
    EXPECT_EQ(empty.keystrokes->rows.size(), 4U);
    EXPECT_THAT(*empty.history, IsEmpty());
}

TEST_F(ReloadSnapshotTest, TheWeekCountsUtcDaysAndTheDayCountsLocalHours) {
    const TypingText typed = storedText();
    insert(ownRace(typed, 70, at(2025, 2, 20, 9), false));
    // 00:30 in Berlin on Wednesday, but Tuesday in UTC.
    insert(ownRace(typed, 40, at(2025, 3, 4, 23, 30)));
    insert(ownRace(typed, 50, at(2025, 3, 5, 11)));
    insertFoxRun(at(2025, 3, 5, 11, 30));

    const ReloadSnapshot seeded = snapshot();
    EXPECT_FALSE(seeded.failedToLoad);
    // Index 0 is Monday, so the run at 23:30 UTC falls to Tuesday here, yet it lands in slot 0 of
    // Wednesday's training day below.
    EXPECT_EQ(seeded.week->weekly.days[1].runs, 1);
    EXPECT_EQ(seeded.week->weekly.days[2].runs, 2);
    // The ranked run of 20 February is the only one before this week, so ranked runs do open the
    // way back here.
    EXPECT_TRUE(seeded.week->canGoToPreviousWeek);
    // Slots are two local hours wide: 11:00 and 11:30 UTC are 12:00 and 12:30 in Berlin, both in
    // slot 6.
    EXPECT_EQ(seeded.day->trainingDay.counts, (std::array<int64_t, 12>{1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(seeded.day->trainingDay.runs, 3);
    // Only practice runs count for the day before; the earlier run was ranked.
    EXPECT_FALSE(seeded.day->canGoToPreviousDay);
    EXPECT_EQ(seeded.speed->runs, 2);
    EXPECT_EQ(seeded.speed->practice.runs, 3);
    EXPECT_EQ(seeded.keystrokes->runs, 3);
    EXPECT_THAT(seeded.keystrokes->wordDrops, ElementsAre(KeystrokeAnalysis::WordDrop{"slow", 99, 1}));
    // The history also holds the ranked run, and puts the newest run first.
    ASSERT_EQ(seeded.history->size(), 4U);
    EXPECT_EQ(seeded.history->front().textTitle, "Fox");
    EXPECT_FALSE(seeded.history->back().isOffline);
}

TEST_F(ReloadSnapshotTest, AFailingCardIsLeftOutAndTheOthersStillLoad) {
    insertFoxRun(at(2025, 3, 5, 11));
    // The cut-off JSON breaks the keystroke card alone; the others still load from the same row.
    // makeSnapshot turns the failure into failedToLoad and an empty card, while
    // loadKeystrokeWidgets called directly throws.
    database->writer().write([](Connection& db) { db.run("UPDATE typingRace SET operations = '[{'"); });

    const ReloadSnapshot partial = snapshot();
    EXPECT_TRUE(partial.failedToLoad);
    EXPECT_FALSE(partial.keystrokes);
    EXPECT_TRUE(partial.week && partial.day && partial.speed && partial.history);
    EXPECT_EQ(partial.history->size(), 1U);
    EXPECT_THROW((void)loadKeystrokeWidgets(*database, "en", layout), DatabaseError);
}

TEST_F(ReloadSnapshotTest, TheExportTakesTheFilteredRunsAndNamesTheFileByTheLocalDate) {
    const TypingText typed = database->storeTextIfMissing(text("Title, with \"quotes\"", "one two three"));
    insert(ownRace(typed, 72.5F, at(2025, 3, 4, 23, 30)));
    insert(ownRace(typed, 80, at(2025, 3, 4, 8), false));

    const auto all = exportRaceHistory(*database, "en", RaceHistoryFilter::all, now, berlin);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->suggestedName, "races-history-2025-03-05-en");
    EXPECT_EQ(all->text, "Title,Type,WPM,CPM,TopWPM,MinWPM,Accuracy,TotalTimeSeconds,Mistakes,PracticedAt\r\n"
                         "\"Title, with \"\"quotes\"\"\",Practice,72,362,0,0,0,20,0,2025-03-05 00:30\r\n"
                         "\"Title, with \"\"quotes\"\"\",Ranked,80,400,0,0,0,20,0,2025-03-04 09:00\r\n");
    const auto ranked = exportRaceHistory(*database, "en", RaceHistoryFilter::ranked, now, berlin);
    ASSERT_TRUE(ranked);
    // One line end for the header and one for the single ranked run.
    EXPECT_EQ(std::count(ranked->text.begin(), ranked->text.end(), '\n'), 2);
    // No runs in a language means no export at all, not a file with just the header.
    EXPECT_FALSE(exportRaceHistory(*database, "de", RaceHistoryFilter::all, now, berlin));
}

TEST_F(ReloadSnapshotTest, TheHistoryFilterKeepsRankedOrPracticeRunsInOrder) {
    const TypingText typed = storedText();
    insert(ownRace(typed, 40, at(2025, 3, 1), false));
    insert(ownRace(typed, 50, at(2025, 3, 2)));
    insert(ownRace(typed, 60, at(2025, 3, 3), false));
    const auto history = loadRaceHistory(*database, "en");
    const auto speeds = [](const std::vector<RaceHistoryEntry>& entries) {
        std::vector<float> result;
        for (const auto& entry : entries) {
            // Every run in this test has a speed; an entry without one must not be dereferenced.
            result.push_back(*entry.wpm);
        }
        return result;
    };
    // Runs went in oldest first and come out newest first; filtering keeps that order.
    EXPECT_EQ(speeds(filtered(history, RaceHistoryFilter::all)), (std::vector<float>{60, 50, 40}));
    EXPECT_EQ(speeds(filtered(history, RaceHistoryFilter::ranked)), (std::vector<float>{60, 40}));
    EXPECT_EQ(speeds(filtered(history, RaceHistoryFilter::practice)), (std::vector<float>{50}));
    for (const RaceHistoryFilter filter : allRaceHistoryFilters) {
        EXPECT_EQ(raceHistoryFilterFromRaw(rawValue(filter)), filter);
    }
    EXPECT_EQ(title(RaceHistoryFilter::ranked), "Ranked");
}

} // namespace
} // namespace keystrel
