/*
 * Drives the browse list through a scripted loader and a hand-moved clock. A test queues page
 * answers, sets the text or sort, calls reload or loadMore, and settle() lets pending work finish
 * before results, state and recorded calls are compared. Passing true to reload asks for a delay
 * before a search, which advance() has to bridge. Expectations placed before settle() cover what
 * the model does at once.
 */
#include "AlbumsTestSupport.h"

namespace keystrel::testing {
namespace {

using namespace std::chrono_literals;
using Kind = AlbumLoadState::Kind;

class AlbumBrowseTest : public AlbumsTest {
protected:
    AlbumBrowseModel& browse() { return *model().browse(); }

    [[nodiscard]] std::vector<std::string> titles() {
        std::vector<std::string> found;
        for (const auto& album : browse().results()) {
            found.push_back(album.title);
        }
        return found;
    }
};

// The delay counts from the latest edit, because stopping and reloading restarts it. Three rounds
// of 200 ms send nothing; 150 ms more brings the third round to 350 ms and sends one request.
// Without the restart, the first reload would have been due within those 600 ms.
TEST_F(AlbumBrowseTest, ThreeQuickEditsSendOneSearchForTheLastText) {
    loader->pages.push_back(gives(albumPage({albumCard("Home Row")})));
    for (const char* text : {"h", "ho", " home "}) {
        browse().setSearchText(text);
        browse().stopReload();
        browse().reload(true);
        advance(200ms);
        settle();
    }
    EXPECT_TRUE(loader->calls.empty());
    advance(150ms);
    settle();
    EXPECT_EQ(loader->calls, (std::vector<std::string>{"search en 'home' 0 down 30 -"}));
    EXPECT_EQ(browse().state().kind, Kind::loaded);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Home Row"}));
}

TEST_F(AlbumBrowseTest, BlankTextBrowsesAndTheRetrySearchesAtOnce) {
    loader->pages.push_back(gives(albumPage({})));
    loader->pages.push_back(gives(albumPage({})));
    // Three spaces trim to nothing, which selects a browse call and skips the delay: no advance()
    // follows, although reload(true) asked for one.
    browse().setSearchText("   ");
    browse().setSort(AlbumSort::rating);
    browse().setAscending(true);
    browse().reload(true);
    settle();
    browse().setSearchText("speed");
    browse().reload(false);
    settle();
    EXPECT_EQ(loader->calls,
              (std::vector<std::string>{"browse en 2 up 30 -", "search en 'speed' 2 up 30 -"}));
}

TEST_F(AlbumBrowseTest, TheTaskKeyFollowsWhatTheLoadAsks) {
    EXPECT_EQ(browse().taskKey(), (QStringList{"en", "", "0", "false", "true"}));
    // The key holds the trimmed text, so added spaces alone do not change it. Its last entry
    // follows availability.
    browse().setSearchText("  touch ");
    browse().setSortName("reviews");
    EXPECT_EQ(browse().taskKey(), (QStringList{"en", "touch", "4", "false", "true"}));
    model().setAvailable(false);
    EXPECT_EQ(browse().taskKey().last(), "false");
}

TEST_F(AlbumBrowseTest, AnUnusableServiceLeavesTheTabEmptyAndIdle) {
    loader->pages.push_back(gives(albumPage({albumCard("A")}, "next")));
    browse().reload(false);
    settle();
    model().setAvailable(false);
    // No settle() follows: the reload itself has to drop the listed album and the token "next"
    // before it returns.
    browse().reload(false);
    EXPECT_EQ(browse().state().kind, Kind::idle);
    EXPECT_TRUE(browse().results().empty());
    EXPECT_FALSE(browse().hasMore());
}

TEST_F(AlbumBrowseTest, FurtherPagesAddOnlyAlbumsNotListedYet) {
    const AlbumReference a = albumCard("A");
    const AlbumReference b = albumCard("B");
    loader->pages.push_back(gives(albumPage({a}, "2")));
    loader->pages.push_back(gives(albumPage({a, b}, std::nullopt)));
    browse().reload(false);
    settle();
    // The next loadMore comes while this one is pending and is ignored. The new page repeats a, so
    // B alone is appended, and its missing token ends the paging.
    browse().loadMore();
    EXPECT_TRUE(browse().isLoadingMore());
    browse().loadMore();
    settle();
    EXPECT_EQ(titles(), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(browse().hasMore());
    EXPECT_FALSE(browse().isLoadingMore());
    browse().loadMore();
    EXPECT_EQ(loader->calls, (std::vector<std::string>{"browse en 0 down 30 -", "browse en 0 down 30 2"}));
}

TEST_F(AlbumBrowseTest, AFurtherPageOfAnEarlierGenerationOnlyEndsLoading) {
    loader->pages.push_back(gives(albumPage({albumCard("A")}, "2")));
    browse().reload(false);
    settle();
    loader->pages.push_back(gives(albumPage({albumCard("B")}, "3")));
    loader->pages.push_back(gives(albumPage({albumCard("C")})));
    // The answer with B belongs to this request, but the reload below starts a newer list. The
    // late answer may clear the loading flag, yet must add neither B nor its token "3", which
    // would make hasMore() true.
    browse().loadMore();
    browse().setSearchText("c");
    browse().reload(false);
    settle();
    EXPECT_EQ(titles(), (std::vector<std::string>{"C"}));
    EXPECT_FALSE(browse().hasMore());
    EXPECT_FALSE(browse().isLoadingMore());
}

TEST_F(AlbumBrowseTest, FailuresOfTheFirstPageShowAndOfFurtherPagesKeepTheList) {
    loader->pages.push_back(gives(albumPage({albumCard("A")}, "2")));
    loader->pages.push_back(fails<AlbumPage>(APIError::offline()));
    browse().reload(false);
    settle();
    browse().loadMore();
    settle();
    EXPECT_EQ(titles(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(browse().hasMore());
    EXPECT_EQ(browse().state().kind, Kind::loaded);

    loader->pages.push_back(fails<AlbumPage>(APIError::server(503, "Down for maintenance", {})));
    browse().reload(false);
    settle();
    EXPECT_EQ(browse().state(), AlbumLoadState::failed("Down for maintenance"));
}

TEST_F(AlbumBrowseTest, StoppingDuringTheDelayOrTheRequestChangesNothing) {
    loader->pages.push_back(gives(albumPage({albumCard("A")})));
    browse().reload(false);
    settle();
    browse().setSearchText("b");
    browse().reload(true);
    browse().stopReload();
    advance(1s);
    settle();
    EXPECT_EQ(loader->calls.size(), 1U);
    EXPECT_EQ(browse().state().kind, Kind::loaded);

    // This stop hits a request already under way and puts back the state from before it. The
    // earlier stop fell within the delay, so the call count stayed at one.
    browse().reload(false);
    EXPECT_EQ(browse().state().kind, Kind::loading);
    browse().stopReload();
    settle();
    EXPECT_EQ(browse().state().kind, Kind::loaded);
    EXPECT_EQ(titles(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
}

} // namespace
} // namespace keystrel::testing
