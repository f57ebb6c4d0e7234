/*
 * Checks the state kept for what the home page loads from the service: the starter album, the
 * newest albums and the top sessions. A load starts with begin, which says what to ask for and
 * hands out a generation number, and ends with finish, which takes the answers. finish refuses
 * answers whose generation or language is no longer current. Each kind of failure has its own
 * effect on what is shown and on whether the starter album is asked for again.
 */
#include "api/APIError.h"
#include "app/home/model/HomeOnlineExtras.h"

#include <gtest/gtest.h>

using namespace keystrel;

namespace {

// Albums and sessions stand in as their titles and ranks.
using Extras = HomeOnlineExtras<std::string, int>;
using Answers = Extras::Answers;
using Albums = std::vector<std::string>;
using Sessions = std::vector<int>;

// Both lists succeed. A starter of nullopt stands for a load that did not ask for the album.
Answers answered(std::optional<OnlineAnswer<std::string>> starter = std::nullopt) {
    return {Albums{"New"}, Sessions{1, 2}, std::move(starter)};
}

// Loads and answers at once; answers whether the starter album was asked for.
bool loadOnce(Extras& extras, const std::string& language, Answers answers, bool hasOngoingAlbum = false) {
    const auto load = extras.begin(language, true, hasOngoingAlbum);
    EXPECT_TRUE(extras.finish(load, language, std::move(answers)));
    return load.asksStarterAlbum;
}

} // namespace

TEST(HomeOnlineExtras, WithoutTheServiceEverythingIsClearedAndNothingAsked) {
    Extras extras;
    // Fills everything first, so that the clearing below can be seen.
    loadOnce(extras, "en", answered(std::string("Starter")));
    const auto offline = extras.begin("en", false, false);
    EXPECT_FALSE(offline.asksService);
    EXPECT_FALSE(offline.asksStarterAlbum);
    // Going offline takes a generation of its own, so answers to a load begun earlier no longer
    // match.
    EXPECT_EQ(offline.generation, 2);
    EXPECT_FALSE(extras.defaultAlbum());
    EXPECT_FALSE(extras.defaultAlbumLanguage());
    EXPECT_TRUE(extras.newestAlbums().empty());
    EXPECT_FALSE(extras.isLoadingNewestAlbums());
    EXPECT_TRUE(extras.topSessions().empty());
    EXPECT_EQ(extras.topSessionsState(), TopSessionsState::idle);
    EXPECT_FALSE(extras.finish(offline, "en", answered()));
    // Online again, the starter album is asked for anew.
    EXPECT_TRUE(loadOnce(extras, "en", answered(std::string("Starter"))));
}

TEST(HomeOnlineExtras, TheStarterAlbumIsAskedOncePerLanguage) {
    Extras extras;
    const auto first = extras.begin("en", true, false);
    EXPECT_TRUE(first.asksStarterAlbum);
    // begin itself sets both loading states, before any answer arrives.
    EXPECT_TRUE(extras.isLoadingNewestAlbums());
    EXPECT_EQ(extras.topSessionsState(), TopSessionsState::loading);
    EXPECT_TRUE(extras.finish(first, "en", answered(std::string("Starter"))));
    EXPECT_EQ(extras.defaultAlbum(), "Starter");
    EXPECT_EQ(extras.defaultAlbumLanguage(), "en");
    EXPECT_EQ(extras.newestAlbums(), Albums{"New"});
    EXPECT_EQ(extras.topSessions(), (Sessions{1, 2}));
    EXPECT_EQ(extras.topSessionsState(), TopSessionsState::loaded);

    // The album for "en" is already known, so it is not asked for, and an absent answer leaves it
    // in place.
    EXPECT_FALSE(loadOnce(extras, "en", answered()));
    EXPECT_EQ(extras.defaultAlbum(), "Starter");
    // Another language forgets it; an album in progress means nobody asks.
    EXPECT_FALSE(loadOnce(extras, "de", answered(), true));
    // The language stays unset because nobody asked. The next load for "de" without an ongoing
    // album therefore still asks.
    EXPECT_FALSE(extras.defaultAlbum());
    EXPECT_FALSE(extras.defaultAlbumLanguage());
    // A lasting failure is remembered as the answer for the language: there is no album, yet the
    // following load does not ask again.
    EXPECT_TRUE(loadOnce(extras, "de", answered(OnlineFailure::lasting)));
    EXPECT_EQ(extras.defaultAlbumLanguage(), "de");
    EXPECT_FALSE(extras.defaultAlbum());
    EXPECT_FALSE(loadOnce(extras, "de", answered()));
}

TEST(HomeOnlineExtras, AStarterFailureThatMayPassIsNotRemembered) {
    for (const OnlineFailure failure : {OnlineFailure::transient, OnlineFailure::cancelled}) {
        Extras extras;
        EXPECT_TRUE(loadOnce(extras, "en", answered(failure)));
        EXPECT_FALSE(extras.defaultAlbum());
        // With no language remembered, the next load asks once more.
        EXPECT_FALSE(extras.defaultAlbumLanguage());
        EXPECT_TRUE(loadOnce(extras, "en", answered(std::string("Starter"))));
        EXPECT_EQ(extras.defaultAlbum(), "Starter");
    }
}

TEST(HomeOnlineExtras, FailedListsKeepOrClearWhatTheyShow) {
    Extras extras;
    loadOnce(extras, "en", answered(std::string("Starter")));
    // The two lists fail differently. The newest albums keep what they showed, while the top
    // sessions are emptied and marked as failed.
    loadOnce(extras, "en", {OnlineFailure::lasting, OnlineFailure::transient, std::nullopt});
    EXPECT_EQ(extras.newestAlbums(), Albums{"New"});
    EXPECT_FALSE(extras.isLoadingNewestAlbums());
    EXPECT_TRUE(extras.topSessions().empty());
    EXPECT_EQ(extras.topSessionsState(), TopSessionsState::failed);

    // A cancelled load concludes nothing from its failures.
    loadOnce(extras, "en", answered());
    // Cancelled answers leave both lists as they were, and the sessions end as loaded rather than
    // failed.
    loadOnce(extras, "en", {OnlineFailure::cancelled, OnlineFailure::cancelled, std::nullopt});
    EXPECT_EQ(extras.topSessions(), (Sessions{1, 2}));
    EXPECT_EQ(extras.topSessionsState(), TopSessionsState::loaded);
    EXPECT_EQ(extras.newestAlbums(), Albums{"New"});
}

TEST(HomeOnlineExtras, StaleAnswersAreDropped) {
    Extras extras;
    const auto older = extras.begin("en", true, false);
    const auto newer = extras.begin("en", true, false);
    EXPECT_EQ(newer.generation, older.generation + 1);
    // The older load is refused without touching the state, so the newer one still counts as
    // loading.
    EXPECT_FALSE(extras.finish(older, "en", answered(std::string("Old"))));
    EXPECT_FALSE(extras.defaultAlbum());
    EXPECT_TRUE(extras.isLoadingNewestAlbums());
    // The generation is current, but the page has moved to another language. The refusal does not
    // use up the load, which is accepted below once the language matches.
    EXPECT_FALSE(extras.finish(newer, "de", answered(std::string("Old"))));
    EXPECT_EQ(extras.topSessionsState(), TopSessionsState::loading);
    EXPECT_TRUE(extras.finish(newer, "en", answered(std::string("New"))));
    EXPECT_EQ(extras.defaultAlbum(), "New");
}

TEST(OnlineFailure, OnlyTheServicesOwnAnswerIsLasting) {
    auto failureOf = [](auto error, bool cancelled = false) {
        return onlineFailure(std::make_exception_ptr(error), cancelled);
    };
    EXPECT_EQ(failureOf(APIError::offline()), OnlineFailure::transient);
    EXPECT_EQ(failureOf(APIError::offline(true)), OnlineFailure::transient);
    // The status decides for server errors: 503, 429 and 502 may pass, while 404 is lasting.
    // Exceptions of an unknown type count as lasting too.
    EXPECT_EQ(failureOf(APIError::server(503, "busy", {})), OnlineFailure::transient);
    EXPECT_EQ(failureOf(APIError::server(429, "slow down", {})), OnlineFailure::transient);
    EXPECT_EQ(failureOf(APIError::invalidResponse(502)), OnlineFailure::transient);
    EXPECT_EQ(failureOf(APIError::server(404, "no album", {})), OnlineFailure::lasting);
    EXPECT_EQ(failureOf(APIError::invalidResponse(0)), OnlineFailure::lasting);
    EXPECT_EQ(failureOf(APIError::unauthorized()), OnlineFailure::lasting);
    EXPECT_EQ(failureOf(std::runtime_error("odd")), OnlineFailure::lasting);
    // Cancellation outweighs the error itself, as this 404 would otherwise be lasting.
    EXPECT_EQ(failureOf(APIError::server(404, "no album", {}), true), OnlineFailure::cancelled);
    // Rethrowing a null exception_ptr is undefined, so this case needs an answer of its own.
    EXPECT_EQ(onlineFailure(nullptr, false), OnlineFailure::lasting);
}
