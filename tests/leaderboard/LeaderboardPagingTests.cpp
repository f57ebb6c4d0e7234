/*
 * Follows the leaderboard model past its first page: loadMore() asks for the page after the
 * current one, and the racers in the answer that are new join the existing rows. Only one such
 * request runs at a time, and a new first page drops one still in flight. A failure, or a page
 * with no new racers, makes the model hold back for a growing delay and then announce through
 * retryDue that asking is possible again. The scheduler double moves that delay forward without
 * real waiting.
 */
#include "LeaderboardTestSupport.h"

namespace keystrel::testing {
namespace {

class LeaderboardPagingTest : public LeaderboardModelTest {};

TEST_F(LeaderboardPagingTest, AppendsTheNextPageAndMovesTheTrigger) {
    auto& board = loaded(boardPage(boardEntries(1, 100), 1, 3, boardEntry(500)));
    this->board->answer(2, boardPage(boardEntries(101, 200), 2, 3, boardEntry(600)));
    board.loadMore();
    EXPECT_TRUE(board.isLoadingMore());
    settle();
    EXPECT_FALSE(board.isLoadingMore());
    EXPECT_EQ(board.entries().size(), 200U);
    EXPECT_EQ(board.otherRows().size(), 197U);
    EXPECT_EQ(board.otherRows()[185].row()->entry.displayName, "Racer 189");
    // The trigger is worked out again from the longer list: 197 - 12 = 185, which is racer 189.
    // The user's row still shows racer 500, so the one sent with page 2 is ignored.
    EXPECT_EQ(board.prefetchTriggerID(), board.otherRows()[185].row()->id());
    EXPECT_EQ(board.userRow()->row()->entry.displayName, "Racer 500");
    EXPECT_EQ(board.page(), 2);
    EXPECT_EQ(events("LeaderboardLoadMore"),
              (std::vector<std::map<std::string, std::string>>{{{"Page", "2"}}}));
    EXPECT_EQ(this->board->requests.back().pageNumber, 2);
}

TEST_F(LeaderboardPagingTest, DropsRacersTheBoardHoldsAlready) {
    auto& board = loaded(boardPage(boardEntries(1, 20), 1, 3));
    // Of these 17 items, racers 15 to 20 are on the board already and 21 comes twice, which leaves
    // ten new ones and a total of 30.
    auto second = boardEntries(15, 30);
    second.push_back(boardEntry(21));
    this->board->answer(2, boardPage(second, 2, 3));
    board.loadMore();
    settle();
    EXPECT_EQ(board.entries().size(), 30U);
    EXPECT_EQ(board.entries().back().displayName, "Racer 30");
    EXPECT_EQ(racerNumbers(board.otherRows()).size(), 27U);
}

TEST_F(LeaderboardPagingTest, KeepsOrEndsThePagingByTheAnswer) {
    struct Case {
        const char* name;
        LeaderboardPage second;
        int64_t page;
        int64_t totalPages;
    };
    // The model asked for page 2 and keeps the higher of that and the answered number. An answer
    // numbered below the request, or one without items, ends the paging by setting the total to
    // the current page. Known racers alone do not end it, so later pages can still be reached.
    const std::vector<Case> cases{
        {"a page of known racers", boardPage(boardEntries(1, 5), 2, 4), 2, 4},
        {"a lower page number", boardPage(boardEntries(200, 210), 1, 4), 2, 2},
        {"a higher page number", boardPage(boardEntries(200, 210), 3, 4), 3, 4},
        {"no items", boardPage({}, 2, 4), 2, 2},
        {"no items on a higher page", boardPage({}, 3, 4), 3, 3},
    };
    for (const auto& [name, second, page, totalPages] : cases) {
        auto& board = loaded(boardPage(boardEntries(1, 20), 1, 4));
        this->board->answer(2, second);
        board.loadMore();
        settle();
        EXPECT_EQ(board.page(), page) << name;
        EXPECT_EQ(board.totalPages(), totalPages) << name;
    }
}

TEST_F(LeaderboardPagingTest, AShortFirstPageIsCompletedOnThePodium) {
    // Two racers leave the list empty, so no row can be the trigger, yet the next page can still
    // be loaded. Its first racer must fill the third podium place before the list begins.
    auto& board = loaded(boardPage(boardEntries(1, 2), 1, 2));
    EXPECT_FALSE(board.prefetchTriggerID());
    EXPECT_TRUE(board.canLoadMore());
    this->board->answer(2, boardPage(boardEntries(3, 6), 2, 2));
    board.loadMore();
    settle();
    EXPECT_EQ(racerNumbers(board.podiumRows()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(racerNumbers(board.otherRows()), (std::vector<int>{4, 5, 6}));
    EXPECT_FALSE(board.canLoadMore());
}

TEST_F(LeaderboardPagingTest, AsksForNothingWhenNoPageIsDue) {
    auto& board = loaded(boardPage(boardEntries(1, 20), 1, 3));
    this->board->answer(2, boardPage(boardEntries(21, 40), 2, 3));
    board.loadMore();
    // This call comes while page 2 is still loading and is ignored, so the requests so far are
    // page 1 and page 2.
    board.loadMore();
    settle();
    EXPECT_EQ(this->board->requests.size(), 2U);

    auto& last = loaded(boardPage(boardEntries(1, 20), 1, 1));
    last.loadMore();
    this->board->fail(1, APIError::server(500, "Boom", {}));
    // This is the fourth and last request, after the second loaded() made the third. The
    // loadMore() calls on a single-page board, during a load and after a failed one add none.
    last.load();
    last.loadMore();
    settle();
    last.loadMore();
    EXPECT_EQ(this->board->requests.size(), 4U);
    EXPECT_EQ(events("LeaderboardLoadMore").size(), 1U);
}

TEST_F(LeaderboardPagingTest, ANewFirstPageDropsTheNextPageInFlight) {
    auto& board = loaded(boardPage(boardEntries(1, 20), 1, 3));
    this->board->answer(2, boardPage(boardEntries(21, 40), 2, 3));
    board.loadMore();
    board.load();
    // Starting a first page resets the paging at once, before any answer. The late page 2 must not
    // be added afterwards, so the board ends with 20 racers on page 1.
    EXPECT_FALSE(board.isLoadingMore());
    EXPECT_EQ(board.page(), 0);
    settle();
    EXPECT_EQ(board.entries().size(), 20U);
    EXPECT_EQ(board.page(), 1);
    EXPECT_TRUE(board.canLoadMore());
}

TEST_F(LeaderboardPagingTest, AFailedNextPageKeepsTheBoardAndIsReported) {
    auto& board = loaded(boardPage(boardEntries(1, 20), 1, 3));
    this->board->fail(2, APIError::server(503, "Busy", {}));
    board.loadMore();
    settle();
    EXPECT_FALSE(board.isLoadingMore());
    EXPECT_EQ(board.entries().size(), 20U);
    EXPECT_EQ(board.page(), 1);
    EXPECT_EQ(board.totalPages(), 3);
    EXPECT_EQ(board.state(), LeaderboardModel::State::loaded);
    EXPECT_EQ(exceptionContexts(), std::vector<std::string>{"Loading more of the leaderboard failed"});
}

TEST_F(LeaderboardPagingTest, AskingAgainAfterAFailureWaitsForEachStepOfTheBackoff) {
    auto& board = loaded(boardPage(boardEntries(1, 20), 1, 3));
    this->board->fail(2, APIError::offline());
    int due = 0;
    // The page asks whenever it may, as it does while the end of the list stays in view.
    QObject::connect(&board, &LeaderboardModel::retryDue, [&] {
        ++due;
        board.loadMore();
    });
    // The end of each attempt asks again at once, so without the holding back a failing page would
    // be requested in a loop.
    QObject::connect(&board, &LeaderboardModel::loadingMoreChanged, [&] { board.loadMore(); });
    board.loadMore();
    settle();
    const auto asked = [&] {
        return std::count_if(this->board->requests.begin(), this->board->requests.end(),
                             [](const auto& request) { return request.pageNumber == 2; });
    };
    EXPECT_EQ(asked(), 1);
    EXPECT_TRUE(board.isHoldingBack());
    // The delay doubles from 2000 ms up to 32000 ms; the next step would be 64000 ms and is capped
    // at 60000. Advancing to one millisecond before the end must cause no request, and the last
    // millisecond exactly one.
    for (const int wait : {2000, 4000, 8000, 16000, 32000, 60000, 60000}) {
        scheduler->advance(std::chrono::milliseconds(wait - 1));
        settle();
        const auto before = asked();
        scheduler->advance(std::chrono::milliseconds(1));
        settle();
        EXPECT_EQ(asked(), before + 1) << "after " << wait << " ms";
    }
    EXPECT_EQ(due, 7);

    this->board->answer(2, boardPage(boardEntries(21, 40), 2, 3));
    scheduler->advance(std::chrono::milliseconds(60000));
    settle();
    EXPECT_FALSE(board.isHoldingBack());
    EXPECT_EQ(board.entries().size(), 40U);
}

TEST_F(LeaderboardPagingTest, APageWithoutNewRacersHoldsBackAndASuccessResetsTheWait) {
    auto& board = loaded(boardPage(boardEntries(1, 20), 1, 5));
    // Page 2 brings only known racers, so it counts as reached but starts the holding back. After
    // the delay the model goes on to page 3 and does not ask for page 2 again.
    this->board->answer(2, boardPage(boardEntries(1, 20), 2, 5));
    board.loadMore();
    settle();
    EXPECT_TRUE(board.isHoldingBack());
    board.loadMore();
    EXPECT_EQ(this->board->requests.size(), 2U);
    scheduler->advance(LeaderboardModel::firstRetryDelay);
    this->board->answer(3, boardPage(boardEntries(21, 30), 3, 5));
    board.loadMore();
    settle();
    EXPECT_FALSE(board.isHoldingBack());
    this->board->answer(4, boardPage(boardEntries(1, 5), 4, 5));
    board.loadMore();
    settle();
    EXPECT_TRUE(board.isHoldingBack());
    // The first delay is enough here, which shows that the success of page 3 reset the wait;
    // otherwise it would have doubled by now.
    scheduler->advance(LeaderboardModel::firstRetryDelay);
    EXPECT_FALSE(board.isHoldingBack());
}

TEST_F(LeaderboardPagingTest, ANewBoardEndsTheHoldingBack) {
    auto& board = loaded(boardPage(boardEntries(1, 20), 1, 3));
    this->board->fail(2, APIError::offline());
    board.loadMore();
    settle();
    // This call falls within the holding back and sends nothing. The four requests are the first
    // page, the failed page 2, the new first page and the page 2 that is allowed again at once.
    board.loadMore();
    settle();
    EXPECT_TRUE(board.isHoldingBack());
    board.load();
    settle();
    EXPECT_FALSE(board.isHoldingBack());
    board.loadMore();
    settle();
    EXPECT_EQ(this->board->requests.size(), 4U);
}

} // namespace
} // namespace keystrel::testing
