/*
 * Covers how loads of the leaderboard overlap, stop and fail, and how filters and the stored
 * country shape a request. Setters only change what the next load will ask for; load() starts the
 * work, which is held until settle() or a release lets it run. A newer load takes precedence over
 * an older one, whether the older request has already run or not. For the country board a lookup
 * comes first, and its result is kept for later loads until it is forgotten.
 */
#include "LeaderboardTestSupport.h"

namespace keystrel::testing {
namespace {

class LeaderboardLoadsTest : public LeaderboardModelTest {};

TEST_F(LeaderboardLoadsTest, ANewerLoadCancelsAndSupersedesTheOlder) {
    board->answer(1, boardPage(boardEntries(1, 10), 1, 1));
    model().setAvailable(true);
    model().load();
    const auto first = model().generation();
    model().setMode(LeaderboardMode::practice);
    board->answer(1, boardPage(boardEntries(50, 55), 1, 1));
    model().load();
    // The generation moves by one between the two loads, although the mode was changed as well.
    EXPECT_EQ(model().generation(), first + 1);
    settle();
    // The older request was stopped before it ran, and its answer dropped.
    EXPECT_EQ(board->requests.size(), 2U);
    EXPECT_EQ(model().state(), LeaderboardModel::State::loaded);
    EXPECT_EQ(model().entries().front().displayName, "Racer 50");
    EXPECT_EQ(board->requests.back().mode, LeaderboardMode::practice);
}

TEST_F(LeaderboardLoadsTest, AStaleAnswerIsDroppedEvenWhenItsRequestRan) {
    model().setAvailable(true);
    board->answer(1, boardPage(boardEntries(1, 10), 1, 1));
    model().load();
    // The older request is already with the service when the newer load begins.
    board->beforeAnswer = [&] {
        board->beforeAnswer = nullptr;
        board->answer(1, boardPage(boardEntries(30, 33), 1, 1));
        // The queued connection posts the new load to the application's event loop. It therefore
        // begins after the hook has returned and not in the middle of the service call.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { model().load(); }, Qt::QueuedConnection);
    };
    work->release();
    // The first answer arrives after the newer load began and is dropped; the second applies.
    settle();
    EXPECT_EQ(model().state(), LeaderboardModel::State::loaded);
    EXPECT_EQ(model().entries().front().displayName, "Racer 30");
}

TEST_F(LeaderboardLoadsTest, ACancelledLoadLeavesTheBoardAsItWas) {
    auto& board = loaded(boardPage(boardEntries(1, 10), 1, 1));
    // Cancelling is neither a failure nor a reset: the earlier rows stay, nothing is reported, and
    // the state remains at loading because no answer comes to change it.
    board.load();
    board.cancel();
    settle();
    EXPECT_EQ(board.state(), LeaderboardModel::State::loading);
    EXPECT_EQ(board.entries().size(), 10U);
    EXPECT_TRUE(exceptionContexts().empty());
}

TEST_F(LeaderboardLoadsTest, ALoadCancelledAfterTheAnswerStillApplies) {
    model().setAvailable(true);
    // The stop comes after the service answered: the rows are built and applied.
    board->pages[1] = [&] {
        // Unlike a newer load, cancel() does not make an answer stale. It can stop a request, but
        // a page the service has already produced is still shown.
        model().cancel();
        return boardPage(boardEntries(1, 10), 1, 1);
    };
    model().load();
    settle();
    EXPECT_EQ(model().state(), LeaderboardModel::State::loaded);
    EXPECT_EQ(model().entries().size(), 10U);
}

TEST_F(LeaderboardLoadsTest, TheCountryIsAskedForOnceUntilItIsForgotten) {
    model().setAvailable(true);
    // Only the country board needs the lookup. The first load makes it and the second reuses it;
    // after forgetting, the third looks it up again and the fourth reuses the empty result. An
    // empty string therefore counts as known, and the global board sends no country at all.
    model().setRegion(LeaderboardRegion::country);
    model().load();
    settle();
    model().load();
    settle();
    EXPECT_EQ(board->countryLookups, 1);
    EXPECT_EQ(board->requests.back().country, "de");
    model().forgetStoredCountry();
    board->country = [] { return std::string(); };
    model().load();
    settle();
    EXPECT_EQ(board->countryLookups, 2);
    // An empty country is kept too, and sent as such.
    EXPECT_EQ(model().storedCountry(), "");
    EXPECT_EQ(board->requests.back().country, "");
    model().load();
    settle();
    EXPECT_EQ(board->countryLookups, 2);
    model().setRegion(LeaderboardRegion::global);
    model().load();
    settle();
    EXPECT_FALSE(board->requests.back().country);
}

TEST_F(LeaderboardLoadsTest, ALookupMadeBeforeTheCountryWasForgottenIsNotKept) {
    model().setAvailable(true);
    model().setRegion(LeaderboardRegion::country);
    model().load();
    // The lookup belongs to a load begun before the forgetting, so its late result must not bring
    // the old country back into the store.
    model().forgetStoredCountry();
    settle();
    EXPECT_FALSE(model().storedCountry());
}

TEST_F(LeaderboardLoadsTest, AFailedCountryLookupFailsTheLoad) {
    model().setAvailable(true);
    model().setRegion(LeaderboardRegion::country);
    // The lookup runs before the page request, so its error ends the load with no request sent,
    // and it is reported under the same context as a failed page.
    board->country = []() -> std::string { throw APIError::server(500, "Boom", {}); };
    model().load();
    settle();
    EXPECT_EQ(model().state(), LeaderboardModel::State::failed);
    EXPECT_TRUE(board->requests.empty());
    EXPECT_EQ(exceptionContexts(), std::vector<std::string>{"Loading the leaderboard failed"});
}

TEST_F(LeaderboardLoadsTest, FilterChangesAreRecordedOnceEach) {
    // Eight calls give five events. Setting the hour again, the unknown region "planet" and the
    // final "Day" add nothing, while going back to ranked counts as a change because practice came
    // between. No setter starts a load by itself.
    model().setPeriod(LeaderboardPeriod::hour);
    model().setPeriod(LeaderboardPeriod::hour);
    model().setPeriodName("day");
    model().setModeName("practice");
    model().setModeName("ranked");
    model().setRegionName("country");
    model().setRegionName("planet");
    model().setPeriodName("Day");
    const std::vector<std::map<std::string, std::string>> expected{
        {{"Filter", "Period"}, {"Value", "hour"}},    {{"Filter", "Period"}, {"Value", "day"}},
        {{"Filter", "Board"}, {"Value", "practice"}}, {{"Filter", "Board"}, {"Value", "ranked"}},
        {{"Filter", "Region"}, {"Value", "country"}},
    };
    EXPECT_EQ(events("LeaderboardFilterChanged"), expected);
    EXPECT_TRUE(board->requests.empty());
}

TEST_F(LeaderboardLoadsTest, TheTaskKeyFollowsLanguageFiltersAndAvailability) {
    int changes = 0;
    QObject::connect(&model(), &LeaderboardModel::taskKeyChanged, [&] { ++changes; });
    // The key lists language, period, mode, region and availability, with the period as a number:
    // 1 for day and 0 for hour. Each of the five parts changes once below, and the second
    // setAvailable(true) must not signal again.
    EXPECT_EQ(model().taskKey(), (QStringList{"en", "1", "ranked", "global", "false"}));
    model().setPeriod(LeaderboardPeriod::hour);
    model().setMode(LeaderboardMode::practice);
    model().setRegion(LeaderboardRegion::country);
    model().setAvailable(true);
    model().setAvailable(true);
    practice->changeLanguage("de");
    QCoreApplication::processEvents();
    practiceWork->release();
    EXPECT_EQ(model().taskKey(), (QStringList{"de", "0", "practice", "country", "true"}));
    EXPECT_EQ(changes, 5);
}

TEST_F(LeaderboardLoadsTest, LinksToTheWebsitesLeaderboard) {
    EXPECT_EQ(model().webLeaderboard(), QUrl("https://keystrel.example/#leaderboard"));
    EXPECT_EQ(model().webDomain(), "keystrel.example");
}

} // namespace
} // namespace keystrel::testing
