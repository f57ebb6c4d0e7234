/*
 * Checks how the home model loads its figures from the database. load() reads on the background
 * worker and applies the result later, while reloadNow() has its result ready on return. Setting
 * work->holding keeps background work back until settle(), which lets a test act between the start
 * of a load and its result.
 */
#include "home_views/HomeModelTest.h"

namespace keystrel::testing {
namespace {

class HomeModelLoads : public HomeModelTest {};

TEST_F(HomeModelLoads, LoadsTheFiguresOnTheWorkerAndAppliesThemTogether) {
    practise(40);
    // Builds the model before work is held, so that the one held item counted below belongs to
    // load().
    home();
    work->holding = true;
    home().load();
    EXPECT_FALSE(home().hasStats());
    EXPECT_EQ(work->heldCount(), 1U);
    settle();
    EXPECT_EQ(sessions(), 1);
    ASSERT_TRUE(home().calendar());
    EXPECT_EQ(home().calendar()->totalCount(), 1);
    ASSERT_TRUE(home().speed());
    EXPECT_EQ(home().speed()->slotList.size(), 1U);
    EXPECT_FALSE(home().failedToLoad());
}

TEST_F(HomeModelLoads, AnImmediateReloadOrALeftPageDropsTheLoadInFlight) {
    home();
    work->holding = true;
    home().load();
    practise(40);
    // Returns with the new figures although the worker is still held.
    home().reloadNow();
    EXPECT_EQ(sessions(), 1);
    // A second run makes a late result visible: if the held load were applied after all, the count
    // would become 2.
    practise(50);
    settle();
    EXPECT_EQ(sessions(), 1) << "the load started before the reload";

    home().load();
    home().cancelLoads();
    settle();
    EXPECT_EQ(sessions(), 1) << "the load of a page that left";
}

TEST_F(HomeModelLoads, AFailedReadKeepsTheFiguresAndSaysSo) {
    practise(40);
    home().reloadNow();
    ASSERT_EQ(sessions(), 1);
    ASSERT_FALSE(home().failedToLoad());
    // Dropping a table makes the next read fail. Foreign keys are switched off first because
    // SQLite otherwise deletes the rows and checks references when a table is dropped.
    database->write(
        [](Connection& db, Date) { db.executeScript("PRAGMA foreign_keys = OFF; DROP TABLE typingRace"); });
    home().load();
    settle();
    EXPECT_TRUE(home().failedToLoad());
    EXPECT_EQ(sessions(), 1);
    // The immediate path must handle the failure just as the background one does.
    home().reloadNow();
    EXPECT_TRUE(home().failedToLoad());
    EXPECT_EQ(sessions(), 1);
}

TEST_F(HomeModelLoads, EveryRangeAssignmentIsStoredAndReloadsTheChart) {
    // An unknown stored name falls back to the last ten runs. It must be stored before the first
    // home() call, which creates the model.
    defaults->setValue("home.speedRange", std::string("fortnight"));
    EXPECT_EQ(home().speedRange(), SpeedRange::lastTenRuns);
    EXPECT_EQ(defaults->stringValue("home.speedRange"), "fortnight") << "reading writes nothing back";

    practise(40);
    home().setSpeedRangeName(QStringLiteral("week"));
    EXPECT_EQ(defaults->stringValue("home.speedRange"), "week");
    ASSERT_TRUE(home().speed());
    EXPECT_EQ(home().speed()->range, SpeedRange::week);
    EXPECT_EQ(home().speed()->slotList.size(), 7U);

    // Changes the stored value behind the model's back, so a setter that skipped an unchanged
    // range would leave "year" there.
    defaults->setValue("home.speedRange", std::string("year"));
    home().setSpeedRange(SpeedRange::week);
    EXPECT_EQ(defaults->stringValue("home.speedRange"), "week") << "the same range is written again";
}

} // namespace
} // namespace keystrel::testing
