/*
 * Checks that the leaderboard adapter forwards its calls to the session, turning its arguments
 * into query items and the answer into a page. The content endpoints supply the data, and the
 * recorded request shows what was really sent.
 */
#include "ContentServiceSupport.h"
#include "api/leaderboards/AuthSessionLeaderboards.h"
#include "core/Cancelled.h"

namespace keystrel {
namespace {

using namespace testing;

class AuthSessionLeaderboardsTest : public ContentFixture {};

TEST_F(AuthSessionLeaderboardsTest, HandsTheModelsCallsToTheSession) {
    // The fixture owns the session.
    AuthSessionLeaderboards loader(std::shared_ptr<AuthSession>(session.get(), [](AuthSession*) {}));
    // One entry is enough, since the page totals are set separately and need not agree with it.
    const nlohmann::json entry{{"userId", "66666666-6666-4666-8666-666666666666"}, {"country", "SE"}};
    content.setData("api/v1/leaderboards/practice",
                    {{"paginationItems", {entry}}, {"pageNumber", 2}, {"totalPages", 7}});
    const auto page =
        loader.leaderboardPage(LeaderboardMode::practice, "sv", LeaderboardPeriod::hour, "se", 2, 100, {});
    EXPECT_EQ(page.items.size(), 1U);
    EXPECT_EQ(page.totalPages, 7);
    // The order of the items is compared too. The hour period becomes "0", and the country keeps
    // the lower case it was given in.
    EXPECT_EQ(onlyRequest("api/v1/leaderboards/practice").query, (QueryItems{{"TimerFilter", "0"},
                                                                             {"PageNumber", "2"},
                                                                             {"LanguageCode", "sv"},
                                                                             {"PageSize", "100"},
                                                                             {"Country", "se"}}));

    service.script("api/v1/usersprofile",
                   Fault::answer(200, R"({"data": {"country": "", "displayName": "Ada"}})"));
    // An empty country is handed on as an empty string, not as a failure.
    EXPECT_EQ(loader.profileCountry({}), "");
    std::stop_source stopped;
    // Stopped before the call starts, so the token alone must end it with Cancelled.
    stopped.request_stop();
    EXPECT_THROW((void)loader.profileCountry(stopped.get_token()), Cancelled);
}

} // namespace
} // namespace keystrel
