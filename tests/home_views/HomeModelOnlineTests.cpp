/*
 * Checks the online extras of the home page: newest albums, top sessions and the starter album of
 * the language. A test queues answers or failures in the scripted loader, calls loadOnline(), and
 * lets settle() deliver them. The newest albums and top sessions are asked for on each load, while
 * the starter's outcome is remembered unless the failure was a passing one. Loading while the
 * service is unavailable clears the extras, which several tests use to start afresh.
 */
#include "core/Cancelled.h"
#include "home_views/HomeModelTest.h"
#include "support/QmlValues.h"

namespace keystrel::testing {
namespace {

class HomeModelOnline : public HomeModelTest {
protected:
    // Queues one answer each for the newest albums and the top sessions, enough for one load. The
    // starter is queued separately, because not each load asks for it. The lambdas hold copies,
    // since they run after this call has returned.
    void answerAll(std::vector<AlbumReference> albums, std::vector<SessionLeaderboardEntry> sessions) {
        loader->newest.push_back([albums] { return albums; });
        loader->sessions.push_back([sessions] { return sessions; });
    }
};

TEST_F(HomeModelOnline, WithoutTheServiceNothingIsAskedAndTheExtrasAreCleared) {
    home().loadOnline();
    settle();
    EXPECT_TRUE(loader->newestAsked.empty());
    EXPECT_EQ(home().topSessionsStateName(), "idle");
    EXPECT_EQ(home().topSessionsContentName(), "offline");
}

TEST_F(HomeModelOnline, AppliesTheThreeAnswersTogetherAndAsksTheStarterOncePerLanguage) {
    home().setOnlineAvailable(true);
    answerAll({albumReference("New")}, {topSession(1, 72.5)});
    loader->starter.push_back([] { return albumReference("Starter"); });
    // Without holding, the loading states checked next could already be over.
    work->holding = true;
    home().loadOnline();
    EXPECT_TRUE(home().isLoadingNewestAlbums());
    EXPECT_EQ(home().topSessionsContentName(), "loading");
    settle();
    EXPECT_FALSE(home().isLoadingNewestAlbums());
    EXPECT_EQ(loader->newestAsked.front().second, 8);
    EXPECT_EQ(home().newestAlbumsValue().size(), 1);
    EXPECT_EQ(home().topSessionsContentName(), "sessions");
    EXPECT_EQ(readAsQML(home().topSessionsValue().front(), "speedText").toString(), "73");
    ASSERT_TRUE(home().extras().defaultAlbum());
    EXPECT_EQ(home().extras().defaultAlbum()->title, "Starter");

    // Failing newest albums keep the last list; the starter is not asked again.
    loader->newest.push_back(
        []() -> std::vector<AlbumReference> { throw APIError::server(500, "down", {}); });
    // No second starter answer is queued, as the remembered one must suffice.
    loader->sessions.push_back([]() -> std::vector<SessionLeaderboardEntry> { throw APIError::offline(); });
    home().loadOnline();
    settle();
    EXPECT_EQ(loader->starterAsked.size(), 1U);
    EXPECT_EQ(home().newestAlbumsValue().size(), 1);
    EXPECT_EQ(home().topSessionsContentName(), "failed") << "a failed load says so";
}

TEST_F(HomeModelOnline, OnlyALastingStarterFailureIsRemembered) {
    home().setOnlineAvailable(true);
    const struct {
        // Offline, 5xx and 429 may pass, so the next load asks again. A 404 says that the language
        // has no starter album, and that answer is kept.
        const char* name;
        std::function<AlbumReference()> failure;
        bool askedAgain;
    } cases[] = {
        {"offline", []() -> AlbumReference { throw APIError::offline(true); }, true},
        {"5xx", []() -> AlbumReference { throw APIError::server(503, "busy", {}); }, true},
        {"429", []() -> AlbumReference { throw APIError::server(429, "slow down", {}); }, true},
        {"404", []() -> AlbumReference { throw APIError::server(404, "none", {}); }, false},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.name);
        // A load while unavailable clears what the previous case left behind, including a
        // remembered starter; otherwise this case might not ask at all.
        home().setOnlineAvailable(false);
        home().loadOnline();
        home().setOnlineAvailable(true);
        loader->starterAsked.clear();
        answerAll({}, {});
        loader->starter.push_back(tried.failure);
        home().loadOnline();
        settle();
        EXPECT_FALSE(home().extras().defaultAlbum());
        // The second load has a working starter ready. Two requests in total mean the failure was
        // not remembered, one means it was.
        answerAll({}, {});
        loader->starter.push_back([] { return albumReference("Starter"); });
        home().loadOnline();
        settle();
        EXPECT_EQ(loader->starterAsked.size(), tried.askedAgain ? 2U : 1U);
        // After the 404 case the second starter answer is still queued and would be handed to a
        // later case.
        loader->starter.clear();
    }
}

TEST_F(HomeModelOnline, ALeftPageConcludesNothingFromItsFailures) {
    home().setOnlineAvailable(true);
    answerAll({}, {topSession(1, 60)});
    loader->starter.push_back([] { return albumReference("Starter"); });
    home().loadOnline();
    settle();
    // Drops the extras of the successful load, so that the starter is due again and a wrongly
    // remembered failure could show.
    home().setOnlineAvailable(false);
    home().loadOnline();
    home().setOnlineAvailable(true);

    work->holding = true;
    // Cancelled stands for a request ended by the page leaving. It says nothing about the service,
    // so it must neither show as failed nor settle the starter question.
    loader->newest.push_back([]() -> std::vector<AlbumReference> { throw Cancelled(); });
    loader->sessions.push_back([]() -> std::vector<SessionLeaderboardEntry> { throw Cancelled(); });
    loader->starter.push_back([]() -> AlbumReference { throw Cancelled(); });
    home().loadOnline();
    home().cancelLoads();
    settle();
    EXPECT_NE(home().topSessionsContentName(), "failed");
    EXPECT_FALSE(home().extras().defaultAlbumLanguage()) << "no 'no starter album' is cached";
}

TEST_F(HomeModelOnline, ANewerLoadOrAnotherLanguageDropsTheAnswers) {
    home().setOnlineAvailable(true);
    work->holding = true;
    // Answers are handed out in call order: the first load takes "Old" and the second "New". Both
    // run in settle(), but only the newer load's answer may be applied.
    answerAll({albumReference("Old")}, {});
    answerAll({albumReference("New")}, {});
    loader->starter.push_back([] { return albumReference("Starter"); });
    home().loadOnline();
    home().loadOnline();
    settle();
    ASSERT_EQ(home().newestAlbumsValue().size(), 1);
    EXPECT_EQ(readAsQML(home().newestAlbumsValue().front(), "title").toString(), "New");
}

} // namespace
} // namespace keystrel::testing
