/*
 * Checks the reads behind the race history: counts per day, whether older runs exist, and the
 * summaries of practice runs. SetUp stores rows that count next to rows that must be left out, and
 * the tests then move the date bounds around them. The last test works without the fixture: it
 * builds database files at an older schema, opens them through AppDatabase and checks the
 * summaries, the write-ahead log and the query plan.
 */
#include "RaceQueryFixture.h"
#include "data/records/LocalUser.h"
#include "data/schema/Migrations.h"

#include <filesystem>

namespace keystrel {
namespace {

using std::chrono::milliseconds;

class RaceHistory : public RaceQueryFixture {
protected:
    // Practice runs on 3 and 4 June, a ranked race on 5 June, and rows that never count: a timed-out
    // run, an aborted one, another language's and another user's.
    void SetUp() override {
        typed = storedText();
        insert(ownRace(typed, 40, at(2024, 6, 3, 0, 0)));
        // The last millisecond of 3 June, which must still fall on that day and not on the next.
        insert(ownRace(typed, 50, at(2024, 6, 3, 23, 59, 59) + milliseconds{999}));
        insert(ownRace(typed, 60, at(2024, 6, 4, 8)));
        insert(ownRace(typed, 90, at(2024, 6, 5, 9), false));
        // The rows to be left out carry 99 wpm, a speed no counted run has, so one that slips in
        // is easy to tell.
        insert(ownRace(typed, 99, at(2024, 6, 4, 9), true, RaceStatus::timedOut));
        insert(ownRace(typed, 99, at(2024, 6, 4, 10), true, RaceStatus::aborted));
        insert(ownRace(storedText("Fr", "fr"), 99, at(2024, 6, 4, 11)));
        insert(raceOn(typed, 99, at(2024, 6, 4, 12)));
    }

    // A placeholder that SetUp replaces with the stored text before a test body runs.
    TypingText typed = text("", "");
};

TEST_F(RaceHistory, DailyCountsKeyFinishedRunsByUtcDay) {
    // The bounds are widened to whole UTC days. The run at 00:00 on 3 June lies before 15:00 and
    // the one at 08:00 on 4 June lies after 01:00, yet both are counted. Keys are the midnights of
    // the days.
    EXPECT_EQ(database->dailyRunCounts("en", at(2024, 6, 3, 15), at(2024, 6, 4, 1)),
              (std::map<Date, int64_t>{{at(2024, 6, 3, 0), 2}, {at(2024, 6, 4, 0), 1}}));
    // The single run on 5 June is ranked, so daily counts include ranked races as well as
    // practice.
    EXPECT_EQ(database->dailyRunCounts("en", at(2024, 6, 5), at(2024, 6, 6)),
              (std::map<Date, int64_t>{{at(2024, 6, 5, 0), 1}}));
    // Days without runs have no entry at all, not an entry of zero.
    EXPECT_TRUE(database->dailyRunCounts("en", at(2024, 6, 6), at(2024, 6, 9)).empty());
}

TEST_F(RaceHistory, OlderRunsAreFoundStrictlyBeforeTheDate) {
    // The earliest run finished at exactly this time, so it does not lie before it; one
    // millisecond later it does.
    EXPECT_FALSE(database->hasRunsBefore("en", at(2024, 6, 3, 0), false));
    EXPECT_TRUE(database->hasRunsBefore("en", at(2024, 6, 3, 0) + milliseconds{1}, true));
    EXPECT_TRUE(database->hasRunsBefore("en", at(2024, 6, 5, 10), false));

    insert(ownRace(storedText("Ranked only", "de"), 50, at(2024, 5, 1), false));
    // The last argument limits the search to practice runs: the ranked race is found with false
    // and missed with true.
    EXPECT_TRUE(database->hasRunsBefore("de", at(2024, 6, 1), false));
    EXPECT_FALSE(database->hasRunsBefore("de", at(2024, 6, 1), true));
}

TEST_F(RaceHistory, RunSummariesArePracticeRunsOldestFirst) {
    const auto all = database->runSummaries("en", std::nullopt, std::nullopt);
    ASSERT_EQ(all.size(), 3U);
    // The 20 seconds are the default length that raceOn gives a race.
    EXPECT_EQ(all[0], (RunSummary{at(2024, 6, 3, 0), seconds(20), 40.0}));
    EXPECT_EQ(all[2].finishedAt, at(2024, 6, 4, 8));
    // The start at noon on 3 June drops the midnight run and leaves two. An end at 08:00 on 4 June
    // is exclusive, so it also drops the run that finished at that time and leaves one.
    EXPECT_EQ(database->runSummaries("en", at(2024, 6, 3, 12), std::nullopt).size(), 2U);
    EXPECT_EQ(database->runSummaries("en", at(2024, 6, 3, 12), at(2024, 6, 4, 8)).size(), 1U);
}

TEST_F(RaceHistory, ARunWithoutRoundTimingTakesItsTotalTimeNeverBelowZero) {
    const TypingText other = storedText("Durations", "it");
    // Three rows without a round timing: one with 7 seconds of ticks, one with no time and no
    // speed, and one with negative ticks.
    TypingRace ticksOnly = ownRace(other, 40, at(2024, 6, 1));
    ticksOnly.roundTiming.reset();
    ticksOnly.totalTimeTicks = seconds(7).ticks;
    TypingRace neither = ownRace(other, 40, at(2024, 6, 2));
    neither.roundTiming.reset();
    neither.totalTimeTicks.reset();
    neither.wpm.reset();
    TypingRace negative = ownRace(other, 40, at(2024, 6, 3));
    negative.roundTiming.reset();
    negative.totalTimeTicks = -5;
    for (const TypingRace& race : {ticksOnly, neither, negative}) {
        insert(race);
    }
    const auto summaries = database->runSummaries("it", std::nullopt, std::nullopt);
    ASSERT_EQ(summaries.size(), 3U);
    EXPECT_EQ(summaries[0].duration, seconds(7));
    // A missing time becomes zero while a missing speed stays empty, so a summary always has a
    // duration but may have no wpm.
    EXPECT_EQ(summaries[1], (RunSummary{at(2024, 6, 2), TimeSpan::zero(), std::nullopt}));
    EXPECT_EQ(summaries[2].duration, TimeSpan::zero());
}

TEST_F(RaceHistory, ARunsTimeIsItsTotalTimeWhateverItsTimingHolds) {
    const TypingText other = storedText("Timings", "it");
    TypingRace both = ownRace(other, 40, at(2024, 6, 1));
    // The two sources disagree on purpose, 9 seconds against 7, to show which one is read.
    both.roundTiming = RoundTiming{seconds(9), {seconds(4), seconds(5)}};
    both.totalTimeTicks = seconds(7).ticks;
    insert(both);
    EXPECT_EQ(database->runSummaries("it", std::nullopt, std::nullopt).at(0).duration, seconds(7));
}

// A database written before this version, and one that ran the step which once copied each run's timing
// total into a column of its own: opening either rewrites no run (the write-ahead log stays far smaller than
// the runs), the practice index answers the summaries alone, and each run's time is its total time ticks.
TEST(RunSummariesOfAnOlderDatabase, AreTheRunsTotalTimesOnceItIsOpenedWithoutRewritingARun) {
    // The first two members are SQL literals pasted into the INSERT, quotes included, so NULL and
    // broken JSON can be written as they are. The seconds are the duration expected from them.
    struct Case {
        const char* roundTiming;
        const char* totalTimeTicks;
        int64_t seconds;
    };
    // Ticks alone decide the result: 70000000 ticks are 7 seconds although the timing says 9,
    // missing or negative ticks give 0, and the unparsable '{' does not get in the way of 4
    // seconds.
    const Case cases[] = {
        {"'{\"Sectors\":[\"00:00:09\"],\"TotalTime\":\"00:00:09\"}'", "70000000", 7},
        {"NULL", "70000000", 7},
        {"NULL", "NULL", 0},
        {"NULL", "-5", 0},
        {"'{\"Sectors\":[],\"TotalTime\":\"-00:00:03\"}'", "NULL", 0},
        {"'{'", "40000000", 4},
    };
    // The steps as the earlier version of "runDurationTicks" ran them.
    const std::string earlierDurationStep =
        "ALTER TABLE typingRace ADD COLUMN durationTicks INTEGER;"
        "UPDATE typingRace SET durationTicks = totalTimeTicks;"
        "DROP INDEX typingRace_practice;"
        "CREATE INDEX typingRace_practice ON typingRace(userId, languageCode, isOffline, status, finishedAt, "
        "wpm, durationTicks);"
        "INSERT INTO schemaMigration (identifier) VALUES ('runDurationTicks');";
    // The steps before "runDurationTicks", as the version before it had them.
    constexpr size_t beforeRunDurationStep = 12;
    constexpr size_t runsPerCase = 20;
    // Bulk that makes a rewrite visible. Six cases of 20 rows with 20,000 characters each come to
    // about 2.4 million bytes, far above the 200,000 allowed for the log below.
    const std::string keystrokes = "'" + std::string(20'000, 'k') + "'";
    for (const bool ranEarlierStep : {false, true}) {
        SCOPED_TRACE(ranEarlierStep);
        // The random id in the name keeps concurrent runs of the test out of each other's folder.
        const auto folder =
            std::filesystem::temp_directory_path() / ("keystrel-summaries-" + Uuid::random().text());
        std::filesystem::create_directories(folder);
        const auto file = folder / "races.sqlite";
        const Date start = Date{std::chrono::sys_days{std::chrono::year{2024} / 6 / 1}};
        {
            // The enclosing block closes this connection before AppDatabase opens the file, so the
            // log measured later does not mix with an open setup connection.
            Connection db = Connection::openFile(file, Connection::Mode::readWrite);
            // Stops after the first 12 steps, which leaves the remaining ones to be applied when
            // AppDatabase opens the file.
            schemaMigrator(beforeRunDurationStep).migrate(db);
            const LocalUser user = LocalUser::fresh(Uuid::random(), start);
            insertRecord(db, user);
            db.execute("BEGIN");
            for (size_t i = 0; i < std::size(cases) * runsPerCase; ++i) {
                // Integer division assigns 20 consecutive rows to a case: row 45 belongs to case
                // 45 / 20 = 2. Each row finishes i minutes after the start, so summaries sorted by
                // time come back in the order of the cases, and the final loop can use the same
                // division.
                const Case& row = cases[i / runsPerCase];
                db.execute(
                    "INSERT INTO typingRace (id, typingTextId, userId, languageCode, isOffline, status, "
                    "textTitle, textContent, textCharactersCount, textTotalWords, createdAt, finishedAt, "
                    "wpm, totalTimeTicks, roundTiming, operations) VALUES (?, ?, ?, 'en', 1, 3, 't', "
                    "'a b', 3, 2, ?, ?, 40, " +
                        std::string(row.totalTimeTicks) + ", " + row.roundTiming + ", " + keystrokes + ")",
                    {toSql(Uuid::random()), toSql(Uuid::random()), toSql(user.id), toSql(start),
                     toSql(start + std::chrono::minutes(static_cast<int64_t>(i)))});
            }
            // The script also enters its identifier in schemaMigration, so the file looks like one
            // on which that step has already run.
            if (ranEarlierStep) {
                db.executeScript(earlierDurationStep);
            }
            db.execute("COMMIT");
        }
        std::vector<RunSummary> summaries;
        std::uintmax_t logSize = 0;
        std::string plan;
        {
            AppDatabase database(DatabaseWriter::openFile(file), [start] { return start; });
            summaries = database.runSummaries("en", std::nullopt, std::nullopt);
            // Must be read while the database is open, because SQLite removes the write-ahead log
            // when the last connection closes.
            logSize = std::filesystem::file_size(file.string() + "-wal");
            // The plan does not depend on whose runs are asked for, so a random user id will do.
            plan = database.read([](Connection& db) {
                std::string details;
                for (const Row& row :
                     db.rows("EXPLAIN QUERY PLAN SELECT finishedAt, wpm, totalTimeTicks FROM "
                             "typingRace WHERE userId = ? AND languageCode = 'en' AND "
                             "isOffline = 1 AND status = 3 ORDER BY finishedAt",
                             Uuid::random())) {
                    details += row.get<std::string>("detail") + "\n";
                }
                return details;
            });
        }
        // The folder goes before the checks, because a failing ASSERT_EQ leaves the test at once
        // and would skip the removal.
        std::filesystem::remove_all(folder);
        EXPECT_LT(logSize, 200'000U);
        // A covering index holds every column the query reads, so SQLite never visits the table
        // rows with their long keystroke data.
        EXPECT_NE(plan.find("COVERING INDEX typingRace_practice"), std::string::npos) << plan;
        ASSERT_EQ(summaries.size(), std::size(cases) * runsPerCase);
        for (size_t i = 0; i < summaries.size(); ++i) {
            EXPECT_EQ(summaries[i].duration,
                      TimeSpan{cases[i / runsPerCase].seconds * TimeSpan::ticksPerSecond})
                << cases[i / runsPerCase].roundTiming;
        }
    }
}

} // namespace
} // namespace keystrel
