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
        insert(ownRace(typed, 50, at(2024, 6, 3, 23, 59, 59) + milliseconds{999}));
        insert(ownRace(typed, 60, at(2024, 6, 4, 8)));
        insert(ownRace(typed, 90, at(2024, 6, 5, 9), false));
        insert(ownRace(typed, 99, at(2024, 6, 4, 9), true, RaceStatus::timedOut));
        insert(ownRace(typed, 99, at(2024, 6, 4, 10), true, RaceStatus::aborted));
        insert(ownRace(storedText("Fr", "fr"), 99, at(2024, 6, 4, 11)));
        insert(raceOn(typed, 99, at(2024, 6, 4, 12)));
    }

    TypingText typed = text("", "");
};

TEST_F(RaceHistory, DailyCountsKeyFinishedRunsByUtcDay) {
    EXPECT_EQ(database->dailyRunCounts("en", at(2024, 6, 3, 15), at(2024, 6, 4, 1)),
              (std::map<Date, int64_t>{{at(2024, 6, 3, 0), 2}, {at(2024, 6, 4, 0), 1}}));
    EXPECT_EQ(database->dailyRunCounts("en", at(2024, 6, 5), at(2024, 6, 6)),
              (std::map<Date, int64_t>{{at(2024, 6, 5, 0), 1}}));
    EXPECT_TRUE(database->dailyRunCounts("en", at(2024, 6, 6), at(2024, 6, 9)).empty());
}

TEST_F(RaceHistory, OlderRunsAreFoundStrictlyBeforeTheDate) {
    EXPECT_FALSE(database->hasRunsBefore("en", at(2024, 6, 3, 0), false));
    EXPECT_TRUE(database->hasRunsBefore("en", at(2024, 6, 3, 0) + milliseconds{1}, true));
    EXPECT_TRUE(database->hasRunsBefore("en", at(2024, 6, 5, 10), false));

    insert(ownRace(storedText("Ranked only", "de"), 50, at(2024, 5, 1), false));
    EXPECT_TRUE(database->hasRunsBefore("de", at(2024, 6, 1), false));
    EXPECT_FALSE(database->hasRunsBefore("de", at(2024, 6, 1), true));
}

TEST_F(RaceHistory, RunSummariesArePracticeRunsOldestFirst) {
    const auto all = database->runSummaries("en", std::nullopt, std::nullopt);
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all[0], (RunSummary{at(2024, 6, 3, 0), seconds(20), 40.0}));
    EXPECT_EQ(all[2].finishedAt, at(2024, 6, 4, 8));
    EXPECT_EQ(database->runSummaries("en", at(2024, 6, 3, 12), std::nullopt).size(), 2U);
    EXPECT_EQ(database->runSummaries("en", at(2024, 6, 3, 12), at(2024, 6, 4, 8)).size(), 1U);
}

TEST_F(RaceHistory, ARunWithoutRoundTimingTakesItsTotalTimeNeverBelowZero) {
    const TypingText other = storedText("Durations", "it");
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
    EXPECT_EQ(summaries[1], (RunSummary{at(2024, 6, 2), TimeSpan::zero(), std::nullopt}));
    EXPECT_EQ(summaries[2].duration, TimeSpan::zero());
}

TEST_F(RaceHistory, TheStoredTimingsTotalComesBeforeTheTotalTimeTicks) {
    const TypingText other = storedText("Timings", "it");
    TypingRace both = ownRace(other, 40, at(2024, 6, 1));
    both.roundTiming = RoundTiming{seconds(9), {seconds(4), seconds(5)}};
    both.totalTimeTicks = seconds(7).ticks;
    insert(both);
    EXPECT_EQ(database->runSummaries("it", std::nullopt, std::nullopt).at(0).duration, seconds(9));
}

// A database written before runs stored their total time gives the same summaries once it is opened: the
// timing's total first, else the ticks, never below zero, and a timing that does not decode as none.
TEST(RunSummariesOfAnOlderDatabase, AreTheSameOnceItIsOpened) {
    struct Case {
        const char* roundTiming;
        const char* totalTimeTicks;
        int64_t seconds;
    };
    const Case cases[] = {
        {"'{\"Sectors\":[\"00:00:09\"],\"TotalTime\":\"00:00:09\"}'", "70000000", 9},
        {"NULL", "70000000", 7},
        {"NULL", "NULL", 0},
        {"NULL", "-5", 0},
        {"'{\"Sectors\":[],\"TotalTime\":\"-00:00:03\"}'", "NULL", 0},
        {"'{\"Sectors\":[],\"TotalTime\":\"soon\"}'", "40000000", 4},
        {"'{'", "NULL", 0},
    };
    const auto folder =
        std::filesystem::temp_directory_path() / ("keystrel-summaries-" + Uuid::random().text());
    std::filesystem::create_directories(folder);
    const auto file = folder / "races.sqlite";
    const Date start = Date{std::chrono::sys_days{std::chrono::year{2024} / 6 / 1}};
    {
        Connection db = Connection::openFile(file, Connection::Mode::readWrite);
        schemaMigrator(schemaMigrationCount - 1).migrate(db);
        const LocalUser user = LocalUser::fresh(Uuid::random(), start);
        insertRecord(db, user);
        for (size_t i = 0; i < std::size(cases); ++i) {
            db.execute(
                "INSERT INTO typingRace (id, typingTextId, userId, languageCode, isOffline, status, "
                "textTitle, textContent, textCharactersCount, textTotalWords, createdAt, finishedAt, "
                "wpm, totalTimeTicks, roundTiming) VALUES (?, ?, ?, 'en', 1, 3, 't', 'a b', 3, 2, ?, ?, "
                "40, " +
                    std::string(cases[i].totalTimeTicks) + ", " + cases[i].roundTiming + ")",
                {toSql(Uuid::random()), toSql(Uuid::random()), toSql(user.id), toSql(start),
                 toSql(start + std::chrono::hours(static_cast<int64_t>(i)))});
        }
    }
    std::vector<RunSummary> summaries;
    {
        AppDatabase database(DatabaseWriter::openFile(file), [start] { return start; });
        summaries = database.runSummaries("en", std::nullopt, std::nullopt);
    }
    std::filesystem::remove_all(folder);
    ASSERT_EQ(summaries.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(summaries[i], (RunSummary{start + std::chrono::hours(static_cast<int64_t>(i)),
                                            TimeSpan{cases[i].seconds * TimeSpan::ticksPerSecond}, 40.0}))
            << cases[i].roundTiming;
    }
}

TEST_F(RaceHistory, RecentKeystrokesSkipRankedRacesAndRunsWithoutALog) {
    TypingRace withoutLog = ownRace(typed, 70, at(2024, 6, 6));
    withoutLog.operations.reset();
    insert(withoutLog);
    TypingRace withLog = ownRace(typed, 65, at(2024, 6, 4, 20));
    withLog.operations = std::vector<TypingOperation>{{"o", 0, TypingOperationType::write, 10, false, 0}};
    withLog.wpm.reset();
    insert(withLog);

    const auto logs = database->recentKeystrokes("en", 2);
    ASSERT_EQ(logs.size(), 2U);
    EXPECT_EQ(logs[0], (RunKeystrokes{*withLog.operations, typed.text, typed.charactersCount, 0}));
    EXPECT_EQ(logs[1].wpm, 60);
    EXPECT_EQ(database->recentKeystrokes("en", 15).size(), 4U);
}

TEST_F(RaceHistory, TheHistoryListsNewestFirstWithTheKindAsked) {
    const auto both = database->raceHistory("en", std::nullopt, 200);
    ASSERT_EQ(both.size(), 4U);
    EXPECT_FALSE(both[0].isOffline);
    EXPECT_EQ(both[0].wpm, 90);
    EXPECT_EQ(both[0].typingTextId, typed.id);
    EXPECT_EQ(both[0].mistakeCount(), 0);
    EXPECT_EQ(both[3].finishedAt, at(2024, 6, 3, 0));

    const auto ranked = database->raceHistory("en", true, 200);
    ASSERT_EQ(ranked.size(), 1U);
    EXPECT_EQ(ranked[0].id, both[0].id);
    const auto practice = database->raceHistory("en", false, 2);
    ASSERT_EQ(practice.size(), 2U);
    EXPECT_EQ(practice[0].wpm, 60);

    TypingRace withMistakes = ownRace(typed, 10, at(2024, 6, 9));
    withMistakes.mistakes = std::vector<Mistake>{{"one", "n", 1, TimeSpan{5}}, {"two", "w", 5, TimeSpan{9}}};
    insert(withMistakes);
    EXPECT_EQ(database->raceHistory("en", std::nullopt, 1)[0].mistakeCount(), 2);
}

TEST_F(RaceHistory, ALogThatDoesNotDecodeIsAnError) {
    database->writer().write([](Connection& db) { db.run("UPDATE typingRace SET mistakes = '{'"); });
    EXPECT_THROW((void)database->raceHistory("en", std::nullopt, 10), DatabaseError);
}

} // namespace
} // namespace keystrel
