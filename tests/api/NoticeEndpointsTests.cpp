/*
 * Checks the two notice lists, which reach the service in different ways. Alerts are fetched
 * without a token, so a 401 goes straight to the caller. Announcements go through the authorized
 * call, which logs in after a 401 and sends the request again. Both lists fail as a whole when the
 * data is no array or an element is no object.
 */
#include "ContentServiceSupport.h"

namespace keystrel {
namespace {

using namespace testing;

constexpr const char* alertsPath = "api/v1/Alerts";
constexpr const char* announcementsPath = "api/v1/Announcements";

class NoticeEndpointsTest : public ContentFixture {};

TEST_F(NoticeEndpointsTest, ReadsAlertsWithoutATokenEvenWhenSignedIn) {
    content.setData(alertsPath, nlohmann::json::parse(R"([{"text": "Maintenance", "severity": "warning"}])"));
    const auto alerts = session->fetchAlerts({});
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].text, "Maintenance");
    const auto request = onlyRequest(alertsPath);
    // The token is left out, yet the other common headers are still sent.
    EXPECT_EQ(request.header("Authorization"), std::nullopt);
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(request.header("X-Api-Localization"), "en-US");
}

TEST_F(NoticeEndpointsTest, ReportsAnUnauthorizedAlertsAnswerWithoutRenewing) {
    // One alerts request and no login or refresh shows that the 401 started neither a renewal nor
    // a retry.
    service.script(alertsPath, Fault::answer(401));
    EXPECT_EQ(failureOf([&] { (void)session->fetchAlerts({}); }), APIError::unauthorized());
    EXPECT_EQ(count(alertsPath), 1U);
    EXPECT_EQ(count(loginPath), 0U);
    EXPECT_EQ(count(refreshPath), 0U);
}

TEST_F(NoticeEndpointsTest, ReadsAlertsWithoutAnyAccount) {
    // Both the stored account and the credentials have to go before the new session is made, or it
    // could start from what the fixture left behind.
    accounts.remove();
    credentials.put(std::nullopt);
    const auto stranger = makeSession();
    EXPECT_TRUE(stranger->fetchAlerts({}).empty());
    EXPECT_EQ(count(registerGuestPath), 1U);
}

TEST_F(NoticeEndpointsTest, FailsAListWithAnElementThatIsNoObject) {
    for (const auto& path : {alertsPath, announcementsPath}) {
        // The first answer has a good element before the null, so returning the readable part
        // would be caught here.
        for (const char* answer :
             {R"({"data": [{"title": "a"}, null]})", R"({"data": null})", R"({"data": {}})"}) {
            service.script(path, Fault::answer(200, answer));
            EXPECT_EQ(failureOf([&] {
                          // This compares pointers, not text. It works because the loop takes its
                          // paths from the same two constants.
                          if (path == alertsPath) {
                              (void)session->fetchAlerts({});
                          } else {
                              (void)session->fetchAnnouncements({});
                          }
                      }),
                      APIError::invalidResponse(200))
                << path << " " << answer;
        }
    }
}

TEST_F(NoticeEndpointsTest, ReadsAnnouncementsThroughTheAuthorizedCall) {
    // The scripted 401 meets the first request and the data set below meets the second, so a
    // single fetch leaves two requests on record.
    service.script(announcementsPath, Fault::answer(401));
    content.setData(announcementsPath, nlohmann::json::parse(R"([{"title": "New albums"}])"));
    const auto announcements = session->fetchAnnouncements({});
    ASSERT_EQ(announcements.size(), 1U);
    EXPECT_EQ(announcements[0].title, "New albums");
    const auto received = service.requests(announcementsPath);
    ASSERT_EQ(received.size(), 2U);
    // The resend must carry a bearer token. A missing header becomes an empty string, so it fails
    // the check and does not break the test.
    EXPECT_TRUE(received[1].header("Authorization").value_or("").starts_with("Bearer "));
    EXPECT_EQ(count(loginPath), 1U);
}

} // namespace
} // namespace keystrel
