/*
 * Checks reads about a text and its user: timings, recent runs, the user row and the language
 * profile. Rows arrive either through saveRace, which also updates the derived figures, or through
 * the fixture's insert, which writes the race row alone. That difference lets a test separate what
 * is counted from race rows from what is kept for the user.
 */
#include "RaceQueryFixture.h"

namespace keystrel {
namespace {

class ProfileReads : public RaceQueryFixture {};

TEST_F(ProfileReads, AStoredTextIsNeverOverwritten) {
    const TypingText first = storedText("First");
    TypingText changed = first;
    changed.title = "Changed";
    // The call returns the stored row, not its argument, so a caller that continues with the
    // result sees the old title.
    EXPECT_EQ(database->storeTextIfMissing(changed).title, "First");
    EXPECT_EQ(database->fetchText(first.id)->title, "First");
}

TEST_F(ProfileReads, TextTimingsAndRunsCountFinishedRunsOnly) {
    const TypingText typed = storedText();
    EXPECT_EQ(database->textTimings(typed.id), TextTimings{});
    EXPECT_FALSE(database->fastestRun(typed.id));
    database->saveRace(timedOutRun(typed, 30));
    EXPECT_EQ(database->textTimings(typed.id).runs, 0);
    EXPECT_TRUE(database->textRuns(typed.id, 20).empty());

    // Another user's finished run counts among the text's runs but not in the user's times.
    insert(raceOn(typed, 90, at(2024, 6, 1)));
    EXPECT_EQ(database->textTimings(typed.id), (TextTimings{std::nullopt, std::nullopt, 1}));
}

TEST_F(ProfileReads, TextRunsAreTheLatestFinishedOnes) {
    const TypingText typed = storedText();
    // The runs finish hourly from noon on 1 June, with i from 0 to 24. The newest 20 are those
    // with i from 24 down to 5, which gives the two ends checked below.
    for (int i = 0; i < 25; ++i) {
        insert(ownRace(typed, 40, at(2024, 6, 1) + std::chrono::hours{i}));
    }
    // Being the latest of them, this timed-out run would come first if its status were ignored.
    insert(ownRace(typed, 40, at(2024, 7, 1), true, RaceStatus::timedOut));
    const auto runs = database->textRuns(typed.id, 20);
    ASSERT_EQ(runs.size(), 20U);
    EXPECT_EQ(runs.front().finishedAt, at(2024, 6, 1) + std::chrono::hours{24});
    EXPECT_EQ(runs.back().finishedAt, at(2024, 6, 1) + std::chrono::hours{5});
}

TEST_F(ProfileReads, AMissingUserRowReadsAsAFreshUserWithoutBeingStored) {
    // The user id stays known without the row, so the read can build a fresh user around it. The
    // count below shows that reading did not write that user back.
    database->writer().write([](Connection& db) { db.run("DELETE FROM localUser"); });
    const LocalUser user = database->localUser();
    EXPECT_EQ(user.id, database->userID());
    EXPECT_EQ(user.totalSessions, 0);
    EXPECT_FALSE(user.lastSessionDate);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM localUser"), 0);
    EXPECT_FALSE(database->languageProfile("en"));
}

} // namespace
} // namespace keystrel
