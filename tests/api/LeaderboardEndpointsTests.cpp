/*
 * Runs the session's leaderboard and profile calls against a scripted service and checks both
 * directions of each exchange. Going out, the recorded query items show how mode, period, page,
 * language and country are encoded. Coming back, the data or scripted answer set for a path shows
 * up as decoded values, or as an invalid-response error that carries the HTTP status.
 */
#include "ContentServiceSupport.h"

namespace keystrel {
namespace {

using namespace testing;

class LeaderboardEndpointsTest : public ContentFixture {};

TEST_F(LeaderboardEndpointsTest, AsksForABoardByModePeriodAndCountry) {
    (void)session->fetchLeaderboard(LeaderboardMode::ranked, "en", LeaderboardPeriod::month, std::nullopt, 3,
                                    100, {});
    (void)session->fetchLeaderboard(LeaderboardMode::practice, "en", LeaderboardPeriod::hour, "se", 1, 100,
                                    {});
    (void)session->fetchLeaderboard(LeaderboardMode::practice, "en", LeaderboardPeriod::day, "", 1, 100, {});
    // The mode picks the path and the period picks TimerFilter: hour is 0, day is 1 and month is
    // 2. Without a country no Country item is sent.
    EXPECT_EQ(
        onlyRequest("api/v1/leaderboards/leaderboard").query,
        (QueryItems{{"TimerFilter", "2"}, {"PageNumber", "3"}, {"LanguageCode", "en"}, {"PageSize", "100"}}));
    // Both practice calls went to this path, so the requests are compared in the order they were
    // made.
    const auto practice = service.requests("api/v1/leaderboards/practice");
    ASSERT_EQ(practice.size(), 2U);
    EXPECT_EQ(practice[0].query, (QueryItems{{"TimerFilter", "0"},
                                             {"PageNumber", "1"},
                                             {"LanguageCode", "en"},
                                             {"PageSize", "100"},
                                             {"Country", "se"}}));
    // An empty country counts as no country: the item is left out, not sent with an empty value.
    EXPECT_EQ(
        practice[1].query,
        (QueryItems{{"TimerFilter", "1"}, {"PageNumber", "1"}, {"LanguageCode", "en"}, {"PageSize", "100"}}));
}

TEST_F(LeaderboardEndpointsTest, ReadsBoardsTopRacesAndTheProfilesCountry) {
    // The upper-case country must come out as "de", so callers can compare countries without
    // folding case.
    const nlohmann::json entry{{"userId", "66666666-6666-4666-8666-666666666666"}, {"country", "DE"}};
    content.setData("api/v1/leaderboards/leaderboard", {{"paginationItems", {entry}}, {"userItem", entry}});
    const auto page = session->fetchLeaderboard(LeaderboardMode::ranked, "de", LeaderboardPeriod::day,
                                                std::nullopt, 1, 100, {});
    EXPECT_EQ(page.items.size(), 1U);
    EXPECT_EQ(page.userItem->country, "de");
    EXPECT_TRUE(session->fetchSessionLeaderboard("de", {}).topRaces.empty());
    EXPECT_EQ(onlyRequest("api/v1/leaderboards/session").query, (QueryItems{{"LanguageCode", "de"}}));

    service.script("api/v1/usersprofile",
                   Fault::answer(200, R"({"data": {"country": "SE", "displayName": "Ada"}})"));
    // Here the country comes back exactly as the service wrote it, unlike the lower-cased one of a
    // leaderboard entry.
    EXPECT_EQ(session->fetchProfile({}), "SE");
    // A country of the wrong kind fails the call, although the HTTP status is 200.
    service.script("api/v1/usersprofile", Fault::answer(200, R"({"data": {"country": 46}})"));
    EXPECT_EQ(failureOf([&] { (void)session->fetchProfile({}); }), APIError::invalidResponse(200));
}

TEST_F(LeaderboardEndpointsTest, FailsAWholePageForOneUnreadableEntry) {
    // The second entry has a rank but no userId. It must fail the call, not quietly shorten the
    // page to one entry.
    content.setData(
        "api/v1/leaderboards/practice",
        {{"paginationItems", {{{"userId", "66666666-6666-4666-8666-666666666666"}}, {{"rank", 2}}}}});
    EXPECT_EQ(failureOf([&] {
                  (void)session->fetchLeaderboard(LeaderboardMode::practice, "en", LeaderboardPeriod::day,
                                                  std::nullopt, 1, 100, {});
              }),
              APIError::invalidResponse(200));
}

} // namespace
} // namespace keystrel
