/*
 * Exercises what the leaderboard model does with the answer for page 1: it drops repeated racers,
 * puts the first three on the podium and the others in a list, and picks the list row that
 * triggers loading the next page. The load() call only starts the work, and settle() lets the
 * answer arrive, so checks placed between the two see the loading state. Failure and
 * unavailability both empty the board, while a reload keeps the old rows until the new answer is
 * in.
 */
#include "LeaderboardTestSupport.h"

namespace keystrel::testing {
namespace {

class LeaderboardFirstPageTest : public LeaderboardModelTest {};

TEST_F(LeaderboardFirstPageTest, SplitsAFullPageIntoPodiumAndListWithTheTriggerTwelveFromTheEnd) {
    auto& board = loaded(boardPage(boardEntries(1, 100), 1, 5, boardEntry(321)));
    EXPECT_EQ(board.state(), LeaderboardModel::State::loaded);
    EXPECT_EQ(racerNumbers(board.podiumRows()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(board.otherRows().size(), 97U);
    EXPECT_EQ(board.otherRowsModel()->rowCount(), 97);
    // The list holds 97 rows, and 97 - 12 = 85 is the index of the trigger, which is racer 89.
    EXPECT_EQ(board.prefetchTriggerID(), board.otherRows()[85].row()->id());
    EXPECT_EQ(board.userRow()->row()->entry.displayName, "Racer 321");
    EXPECT_EQ(board.page(), 1);
    EXPECT_EQ(board.totalPages(), 5);
    EXPECT_TRUE(board.canLoadMore());
    // The local name board hides the fixture's member of the same name. The local one is the
    // model, and this->board is the service double that records requests and hands out answers by
    // page number.
    const auto& request = this->board->requests.front();
    EXPECT_EQ(request.mode, LeaderboardMode::ranked);
    EXPECT_EQ(request.languageCode, "en");
    EXPECT_EQ(request.period, LeaderboardPeriod::day);
    EXPECT_FALSE(request.country);
    EXPECT_EQ(request.pageNumber, 1);
    EXPECT_EQ(request.pageSize, 100);
}

TEST_F(LeaderboardFirstPageTest, PlacesTheTriggerByTheListsLength) {
    struct Case {
        int racers;
        int64_t totalPages;
        std::optional<int> trigger;
    };
    // The trigger is the list row twelve from the end, or the first row when the list is shorter.
    // With 15 racers the list has 12 rows and the trigger is racer 4; with 16 it has 13 rows and
    // the trigger moves to racer 5. An empty list or a last page has no trigger.
    const std::vector<Case> cases{{3, 4, std::nullopt}, {2, 4, std::nullopt}, {10, 4, 4},
                                  {15, 4, 4},           {16, 4, 5},           {100, 1, std::nullopt}};
    for (const auto& [racers, totalPages, trigger] : cases) {
        auto& board = loaded(boardPage(boardEntries(1, racers), 1, totalPages));
        std::optional<int> found;
        for (const auto& row : board.otherRows()) {
            if (row.row()->id() == board.prefetchTriggerID()) {
                // Names have the form "Racer 12", so the number starts at index 6.
                found = std::stoi(row.row()->entry.displayName.substr(6));
            }
        }
        EXPECT_EQ(found, trigger) << racers << " racers";
        EXPECT_EQ(board.prefetchTriggerID().has_value(), trigger.has_value()) << racers << " racers";
        EXPECT_EQ(board.podiumRows().size(), std::min(racers, 3)) << racers << " racers";
    }
}

TEST_F(LeaderboardFirstPageTest, AnEmptyFirstPageEndsThePaging) {
    // The answer claims nine pages, but an empty page overrides that: the total drops to 1, so no
    // further page is asked for.
    auto& board = loaded(boardPage({}, 1, 9));
    EXPECT_EQ(board.state(), LeaderboardModel::State::loaded);
    EXPECT_FALSE(board.hasEntries());
    EXPECT_EQ(board.page(), 1);
    EXPECT_EQ(board.totalPages(), 1);
    EXPECT_FALSE(board.canLoadMore());
    EXPECT_FALSE(board.prefetchTriggerID());
    EXPECT_FALSE(board.userRow());
}

TEST_F(LeaderboardFirstPageTest, KeepsARepeatedRacerOnceAtTheFirstPlace) {
    auto items = boardEntries(1, 5);
    // The racers now run 1, 2, 3, 2, 4, 5. Dropping the second 2 must happen before the split, or
    // the repeat would head the list.
    items.insert(items.begin() + 3, boardEntry(2));
    auto& board = loaded(boardPage(items, 1, 1));
    EXPECT_EQ(board.entries().size(), 5U);
    EXPECT_EQ(racerNumbers(board.podiumRows()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(racerNumbers(board.otherRows()), (std::vector<int>{4, 5}));
}

TEST_F(LeaderboardFirstPageTest, BuildsEveryRowWithItsRacersCardStyle) {
    auto items = boardEntries(1, 4);
    items[0].cardStyleJson = R"({"themeId":"galaxy"})";
    // The fourth entry is the first row of the list, so styles are covered on the podium, in the
    // list and on the user's own row.
    items[3].cardStyleJson = R"({"name":{"solidColorId":"gold"}})";
    auto user = boardEntry(77, R"({"speed":{"colorMode":"gradient"}})");
    auto& board = loaded(boardPage(items, 1, 1, user));
    EXPECT_EQ(board.podiumRows()[0].theme().theme()->id, "galaxy");
    EXPECT_FALSE(board.podiumRows()[1].row()->style);
    EXPECT_EQ(board.otherRows()[0].nameStyle().style()->colors.front(), "#FBBF24");
    EXPECT_EQ(board.userRow()->speedStyle().style()->colors.size(), 2U);
}

TEST_F(LeaderboardFirstPageTest, AnUnavailableBoardAsksNothingAndEmptiesItself) {
    auto& board = loaded(boardPage(boardEntries(1, 20), 1, 3, boardEntry(50)));
    board.setAvailable(false);
    // The request count stays at the one made by loaded(), so load() clears the board without
    // asking the service.
    board.load();
    settle();
    EXPECT_EQ(this->board->requests.size(), 1U);
    EXPECT_EQ(board.state(), LeaderboardModel::State::idle);
    EXPECT_FALSE(board.hasEntries());
    EXPECT_TRUE(board.podiumRows().empty());
    EXPECT_TRUE(board.otherRows().empty());
    EXPECT_FALSE(board.userRow());
    EXPECT_FALSE(board.prefetchTriggerID());
    EXPECT_EQ(board.page(), 0);
}

TEST_F(LeaderboardFirstPageTest, KeepsThePreviousBoardWhileANewOneLoads) {
    auto& board = loaded(boardPage(boardEntries(1, 20), 1, 1));
    board.setPeriod(LeaderboardPeriod::month);
    board.load();
    EXPECT_EQ(board.state(), LeaderboardModel::State::loading);
    EXPECT_EQ(board.entries().size(), 20U);
    EXPECT_FALSE(board.canLoadMore());
}

TEST_F(LeaderboardFirstPageTest, AReloadOfTheSameBoardChangesNoListItem) {
    auto& board = loaded(boardPage(boardEntries(1, 30), 1, 1));
    // Counts the signals that would make a view redraw or lose rows. An identical answer must
    // cause none, and the new rank of racer 11, who sits in the list, must cause exactly one.
    int changes = 0;
    QObject::connect(board.otherRowsModel(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
    QObject::connect(board.otherRowsModel(), &QAbstractItemModel::modelReset, [&] { ++changes; });
    QObject::connect(board.otherRowsModel(), &QAbstractItemModel::rowsRemoved, [&] { ++changes; });
    board.load();
    settle();
    EXPECT_EQ(changes, 0);
    auto moved = boardEntries(1, 30);
    moved[10].rank = 99;
    this->board->answer(1, boardPage(moved, 1, 1));
    board.load();
    settle();
    EXPECT_EQ(changes, 1);
}

TEST_F(LeaderboardFirstPageTest, AFailedLoadShowsTheServicesMessageAndReportsIt) {
    auto& board = loaded(boardPage(boardEntries(1, 8), 1, 3, boardEntry(9)));
    this->board->fail(1, APIError::server(500, "Boom", {}));
    board.load();
    settle();
    EXPECT_EQ(board.state(), LeaderboardModel::State::failed);
    EXPECT_EQ(board.failureMessage(), "Something went wrong while loading the racers. Please try again.");
    EXPECT_FALSE(board.hasEntries());
    EXPECT_FALSE(board.userRow());
    EXPECT_TRUE(board.podiumRows().empty());
    EXPECT_EQ(exceptionContexts(), std::vector<std::string>{"Loading the leaderboard failed"});
    EXPECT_FALSE(board.canLoadMore());

    // Being offline has its own message and is not reported, so the count of reported exceptions
    // stays at the one from the server error.
    this->board->fail(1, APIError::offline());
    board.load();
    settle();
    EXPECT_EQ(board.failureMessage(),
              "Unable to connect to the server. Please check your internet connection and try again.");
    EXPECT_EQ(exceptionContexts().size(), 1U);
}

} // namespace
} // namespace keystrel::testing
