/*
 * Runs the updater against a small HTTP server in the same process and checks the state, version,
 * page or failure text that each answer leads to. The fixture's check() sets the body to serve,
 * starts one check and handles events until the state is no longer "checking". It hands back the
 * updater so that a test can read the rest. The last test goes without the server and shows that
 * plain HTTP is refused under the default limits.
 */
#include "ShellTestSupport.h"
#include "app/shell/updates/AppUpdater.h"

#include <atomic>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

namespace keystrel {
namespace {

using namespace std::chrono_literals;

// A plain-http feed server on the loopback interface, which the updater accepts only in tests.
class FeedServer {
public:
    FeedServer() {
        // The handler runs on a server thread and reads the body when a request arrives, so the
        // body has to be set before the check starts.
        server_.Get("/feed", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/json");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            // Longer than the 300 ms that check() allows, so the updater gives up before this
            // answer is sent.
            std::this_thread::sleep_for(800ms);
            response.set_content("{}", "application/json");
        });
        server_.Get("/missing",
                    [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        // The system picks a free port, so test programs running side by side do not collide;
        // url() builds its addresses from the number.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Listening begins on the other thread. Waiting here keeps a test from asking before the
        // server can answer, and the destructor from stopping a server that has not started yet.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    ~FeedServer() {
        // stop() makes listen_after_bind() return; without it the join would wait forever, and
        // destroying a thread that was not joined ends the program.
        server_.stop();
        thread_.join();
    }

    [[nodiscard]] QUrl url(const char* path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(QString::fromLatin1(path)));
    }

    std::string body;

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class AppUpdaterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::ensureGuiApplication(); }

    // The state the check ends in, with the updater to read more.
    std::unique_ptr<AppUpdater> check(const char* path, std::string body = {}) {
        server.body = std::move(body);
        AppUpdater::Limits limits;
        limits.allowLoopbackHttp = true;
        limits.timeout = 300ms;
        auto updater = std::make_unique<AppUpdater>(server.url(path), QStringLiteral("0.4.1"), limits);
        updater->checkForUpdates();
        // The state has to change before checkForUpdates() returns; otherwise the wait below would
        // end at once on the state from before the check.
        EXPECT_EQ(updater->state(), "checking");
        EXPECT_TRUE(testing::runEventsUntil([&] { return updater->state() != QLatin1String("checking"); }));
        return updater;
    }

    FeedServer server;
};

TEST_F(AppUpdaterTest, OffersTheDownloadPageOfANewerRelease) {
    auto updater = check("/feed", R"({"version": "0.5.0", "downloadPage": "https://keystrel.com/download"})");
    EXPECT_EQ(updater->state(), "available");
    EXPECT_EQ(updater->latestVersion(), "0.5.0");
    EXPECT_EQ(updater->downloadPage(), QUrl("https://keystrel.com/download"));
}

TEST_F(AppUpdaterTest, SaysWhenThisIsTheNewest) {
    auto updater = check("/feed", R"({"version": "0.4.1", "downloadPage": "https://keystrel.com/download"})");
    EXPECT_EQ(updater->state(), "upToDate");
}

TEST_F(AppUpdaterTest, SaysWhyACheckFailed) {
    struct Case {
        const char* path;
        std::string body;
        const char* failure;
    };
    // The third case is well-formed JSON with an https page, so its length of over 70,000
    // characters is what gets it refused.
    const std::vector<Case> cases{
        {"/feed", "not json", "The release information could not be read."},
        {"/feed", R"({"version": "0.5.0", "downloadPage": "file:///tmp/installer"})",
         "The release information names no secure download page."},
        {"/feed", R"({"version": "0.5.0", "downloadPage": ")" + std::string(70'000, 'a') + "\"}",
         "The release information is larger than expected."},
        {"/slow", "", "The update server did not answer in time."},
    };
    for (const auto& [path, body, failure] : cases) {
        auto updater = check(path, body);
        EXPECT_EQ(updater->state(), "failed") << path;
        EXPECT_EQ(updater->failure(), failure) << path;
    }
    auto missing = check("/missing");
    EXPECT_EQ(missing->state(), "failed");
    // Only the start of the message is compared, as the text goes on after it.
    EXPECT_TRUE(missing->failure().startsWith("The update server could not be reached"));
}

TEST(AppUpdaterSecurity, RefusesAPlainHttpFeedOutsideTests) {
    testing::ensureGuiApplication();
    // No limits are passed here, so allowLoopbackHttp keeps its default and even a loopback
    // address is refused for its scheme.
    AppUpdater updater(QUrl("http://127.0.0.1:9/feed"), QStringLiteral("0.1.0"));
    updater.checkForUpdates();
    ASSERT_TRUE(testing::runEventsUntil([&] { return updater.state() != QLatin1String("checking"); }));
    EXPECT_EQ(updater.failure(), "The release information is not served over a secure connection.");
}

} // namespace
} // namespace keystrel
