/*
 * Checks the read-only figures shown to the user: the home summary, the practice calendar and the
 * speed history. Each test lays down runs at chosen UTC times, sets `clock` as the present moment
 * and compares the whole result, so the boundaries of days, weeks, months and years are fixed by
 * example. Runs that are timed out, of the wrong mode or just outside a range are mixed in with
 * speeds that would visibly change an average or a best value if they were counted.
 */
#include "RaceQueryFixture.h"

namespace keystrel {
namespace {

class Statistics : public RaceQueryFixture {};

TEST_F(Statistics, HomeFiguresComeFromTheUserTheProfileAndThePracticeRuns) {
    const TypingText typed = storedText();
    saveAt(at(2024, 6, 14, 10), typed, 40);
    saveAt(at(2024, 6, 14, 11), typed, 60);
    saveAt(at(2024, 6, 14, 12), typed, 95, true);
    // The timed-out run at 99 and the directly inserted one at 120 must leave no trace: the
    // practice best stays 60 and the ranked best 95.
    database->saveRace(timedOutRun(typed, 99));
    insert(raceOn(typed, 120, at(2024, 6, 14, 13)));

    clock = at(2024, 6, 15, 23);
    const HomeStats stats = database->homeStats("en");
    // Three runs of three words give 3 and 9, both streaks are 1, and the practice runs at 40 and
    // 60 average 50.
    EXPECT_EQ(stats, (HomeStats{3, 9, 1, 1, 50, 60, 2, 1, 95, 9, at(2024, 6, 14, 12)}));

    // One hour later all of 15 June has passed without a run, so the current streak drops to 0
    // while the longest keeps its value.
    clock = at(2024, 6, 16, 0);
    EXPECT_EQ(database->homeStats("en").currentStreak, 0);
    EXPECT_EQ(database->homeStats("en").longestStreak, 1);
}

TEST_F(Statistics, ALanguageWithoutProfileOrPracticeHasZeroFigures) {
    const TypingText german = storedText("De", "de");
    // Inserted directly and ranked, so German has neither a profile nor a practice run to take a
    // best speed from.
    insert(ownRace(german, 70, at(2024, 6, 1), false));
    setStreak(3, 8, at(2024, 6, 13, 9));
    changeUser([](LocalUser& user) {
        user.totalSessions = 12;
        user.totalWordsTyped = 340;
    });
    const HomeStats stats = database->homeStats("de");
    // Sessions, words and the longest streak come from the user row whatever the language. The
    // stored current streak of 3 reads as 0 because the last session is too long ago.
    EXPECT_EQ(stats, (HomeStats{12, 340, 0, 8, 0, 0, 0, 0, 0, 0, at(2024, 6, 13, 9)}));

    // Without a user row the result is all defaults, and reading must not create the row.
    database->writer().write([](Connection& db) { db.run("DELETE FROM localUser"); });
    EXPECT_EQ(database->homeStats("de"), HomeStats{});
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM localUser"), 0);
}

TEST_F(Statistics, TheCalendarCountsEveryFinishedRunOfTheLastYearByUtcDay) {
    const TypingText typed = storedText();
    // The first moment of the range counts, while the run one second earlier on the next line does
    // not.
    insert(ownRace(typed, 40, at(2023, 6, 15, 0, 0, 0)));
    insert(ownRace(typed, 40, at(2023, 6, 14, 23, 59, 59)));
    insert(ownRace(typed, 40, at(2024, 6, 1, 23, 59)));
    // Another language and a ranked run count too. It starts two minutes after the run before it,
    // but belongs to 2 June, which makes two runs on that day.
    insert(ownRace(storedText("Fr", "fr"), 40, at(2024, 6, 2, 0, 1), false));
    insert(ownRace(typed, 40, at(2024, 6, 2, 8)));
    insert(ownRace(typed, 40, at(2024, 6, 3, 8), true, RaceStatus::timedOut));
    insert(raceOn(typed, 40, at(2024, 6, 3, 9)));

    clock = at(2024, 6, 15, 18);
    const PracticeCalendar calendar = database->practiceCalendar();
    EXPECT_EQ(calendar.firstDay, at(2023, 6, 15, 0));
    EXPECT_EQ(calendar.lastDay, at(2024, 6, 15, 0));
    EXPECT_EQ(calendar.days, (std::map<Date, int64_t>{
                                 {at(2023, 6, 15, 0), 1}, {at(2024, 6, 1, 0), 1}, {at(2024, 6, 2, 0), 2}}));
    EXPECT_EQ(calendar.totalCount(), 4);
    EXPECT_EQ(calendar.count(at(2024, 6, 2, 0)), 2);
    // Only a day's first moment is a key, so asking with 08:00 finds nothing.
    EXPECT_EQ(calendar.count(at(2024, 6, 2, 8)), 0);

    // The year before has no 29 February, so the range starts on the 28th.
    clock = at(2024, 2, 29, 10);
    EXPECT_EQ(database->practiceCalendar().firstDay, at(2023, 2, 28, 0));
}

TEST_F(Statistics, TheLastTenRunsArePointsOfTheirOwn) {
    const TypingText typed = storedText();
    for (int i = 0; i < 14; ++i) {
        insert(ownRace(typed, static_cast<float>(30 + i), at(2024, 6, 1) + std::chrono::hours{i}));
    }
    // The latest run of all, but ranked, so it must not push a practice run out of the ten.
    insert(ownRace(typed, 99, at(2024, 6, 5), false));
    const SpeedHistory history = database->speedHistory("en", SpeedRange::lastTenRuns);
    EXPECT_TRUE(history.buckets.empty());
    ASSERT_EQ(history.points.size(), 10U);
    // Of runs 0 to 13 the last ten are 4 to 13, listed oldest first with speeds 34 to 43.
    EXPECT_EQ(history.points.front(), (SpeedPoint{at(2024, 6, 1) + std::chrono::hours{4}, 34, 1}));
    EXPECT_EQ(history.points.back(), (SpeedPoint{at(2024, 6, 1) + std::chrono::hours{13}, 43, 1}));
}

TEST_F(Statistics, AWeekHasADailySlotEndingToday) {
    const TypingText typed = storedText();
    // The speed doubles as the minute offset, so the runs fall at 01:40, 01:50 and 02:00 of one
    // day and average 50.
    for (const float wpm : {40.0F, 50.0F, 60.0F}) {
        insert(ownRace(typed, wpm, at(2024, 6, 15, 1) + std::chrono::minutes{static_cast<int>(wpm)}));
    }
    // One minute before the first of the seven slots opens on 9 June.
    insert(ownRace(typed, 99, at(2024, 6, 8, 23, 59)));
    clock = at(2024, 6, 15, 9);
    const SpeedHistory history = database->speedHistory("en", SpeedRange::week);
    ASSERT_EQ(history.buckets.size(), 7U);
    EXPECT_EQ(history.buckets.front(), at(2024, 6, 9, 0));
    EXPECT_EQ(history.buckets.back(), at(2024, 6, 15, 0));
    // Every day has a bucket, but only days with runs have a point.
    EXPECT_EQ(history.points, (std::vector<SpeedPoint>{{at(2024, 6, 15, 0), 50, 3}}));
}

TEST_F(Statistics, MonthAndYearSlotsFollowTheCalendar) {
    const TypingText typed = storedText();
    insert(ownRace(typed, 40, at(2026, 12, 12, 20)));
    insert(ownRace(typed, 60, at(2026, 12, 10, 0)));
    insert(ownRace(typed, 30, at(2026, 11, 19, 0)));
    insert(ownRace(typed, 99, at(2026, 11, 18, 23, 59)));
    insert(ownRace(typed, 20, at(2026, 12, 17, 5))); // later than now: the last slot still takes it
    clock = at(2026, 12, 16, 12);

    const SpeedHistory month = database->speedHistory("en", SpeedRange::month);
    // Four slots of seven days, the last covering 10 to 16 December with today as its final day.
    // It averages 40, 60 and 20 to 40, and the run of 18 November falls one minute short of the
    // first slot.
    EXPECT_EQ(month.buckets, (std::vector<Date>{at(2026, 11, 19, 0), at(2026, 11, 26, 0), at(2026, 12, 3, 0),
                                                at(2026, 12, 10, 0)}));
    EXPECT_EQ(month.points,
              (std::vector<SpeedPoint>{{at(2026, 11, 19, 0), 30, 1}, {at(2026, 12, 10, 0), 40, 3}}));

    const SpeedHistory year = database->speedHistory("en", SpeedRange::year);
    ASSERT_EQ(year.buckets.size(), 12U);
    EXPECT_EQ(year.buckets.front(), at(2026, 1, 1, 0));
    EXPECT_EQ(year.buckets.back(), at(2026, 12, 1, 0));
    // Slots are calendar months here, so the run left out above now counts: (30 + 99) / 2 = 64.5
    // for November.
    EXPECT_EQ(year.points,
              (std::vector<SpeedPoint>{{at(2026, 11, 1, 0), 64.5, 2}, {at(2026, 12, 1, 0), 40, 3}}));

    // At the first moment of March that month already has its slot, so the twelve start in April
    // of the year before.
    clock = at(2027, 3, 1, 0);
    const SpeedHistory firstOfMonth = database->speedHistory("en", SpeedRange::year);
    ASSERT_EQ(firstOfMonth.buckets.size(), 12U);
    EXPECT_EQ(firstOfMonth.buckets.front(), at(2026, 4, 1, 0));
    EXPECT_EQ(firstOfMonth.buckets.back(), at(2027, 3, 1, 0));
}

TEST_F(Statistics, SpeedRangesReadBackOnlyFromTheirRawValues) {
    for (const SpeedRange range : allSpeedRanges) {
        EXPECT_EQ(speedRangeFromRaw(rawValue(range)), range);
    }
    EXPECT_EQ(rawValue(SpeedRange::lastTenRuns), "lastTenRuns");
    // Matching is exact, including letter case.
    EXPECT_FALSE(speedRangeFromRaw("Week"));
    EXPECT_FALSE(speedRangeFromRaw(""));
}

} // namespace
} // namespace keystrel
