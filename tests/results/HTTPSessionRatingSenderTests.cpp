/*
 * Checks how a session rating is validated, encoded as JSON and posted to the feedback endpoint.
 * The endpoint comes from a secrets file, and fromSecrets gives no sender at all when the address
 * is not acceptable. A sender that exists reports every failure tested here by throwing
 * SessionRatingError. The posting tests talk to a real https server on loopback, which records the
 * requests it receives.
 */
#include "app/results/model/HTTPSessionRatingSender.h"
#include "app/results/model/SessionRatingError.h"
#include "telemetry/LoopbackHttpsServer.h"
#include "telemetry/TelemetryTestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace keystrel;
using keystrel::testing::LoopbackServer;
using keystrel::testing::SelfSignedCertificate;
using keystrel::testing::TemporaryFolder;

namespace {

const SessionRatingSubmission submission{"0f8fad5b-d9cb-469f-a165-70867728950e", 4, "Smooth and quick",
                                         "The Quick Fox", "ThinkPad X1"};

// A feedback endpoint on a loopback https server whose certificate the sender trusts.
class HTTPSessionRatingSenderTest : public ::testing::Test {
protected:
    std::unique_ptr<HTTPSessionRatingSender> senderFor(const std::string& url,
                                                       bool allowsLoopbackHttp = false) {
        // The server's certificate is self-signed, so it is written out as the sender's list of
        // authorities; without it the TLS handshake would fail.
        const auto authorities = folder.path() / "authorities.pem";
        std::ofstream(authorities) << certificate.pem();
        return HTTPSessionRatingSender::fromSecrets(secretsWith(url), {allowsLoopbackHttp, authorities});
    }

    Secrets secretsWith(const std::string& url) {
        const auto file = folder.path() / "Secrets.json";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is read back.
        std::ofstream(file) << nlohmann::json{{"FeedbackURL", url}}.dump();
        return Secrets::read(file);
    }

    TemporaryFolder folder;
    SelfSignedCertificate certificate{"IP:127.0.0.1,DNS:localhost"};
    // The server takes a pointer to the certificate, so the certificate must be declared first:
    // members are built in order and destroyed in reverse.
    LoopbackServer server{&certificate};
};

} // namespace

TEST(SessionRatingSubmission, EncodesTheFiveMembersInOrder) {
    EXPECT_EQ(
        encodeSessionRating(submission),
        R"({"sessionId":"0f8fad5b-d9cb-469f-a165-70867728950e","rating":4,"comment":"Smooth and quick",)"
        R"("textTitle":"The Quick Fox","device":"ThinkPad X1"})");
    SessionRatingSubmission broken = submission;
    // The byte FF never occurs in valid UTF-8, so this comment cannot be written as JSON text.
    broken.comment = "\xFF";
    EXPECT_THROW(static_cast<void>(encodeSessionRating(broken)), SessionRatingError);
}

TEST(SessionRatingSubmission, NeedsStarsAndTenTrimmedCharacters) {
    // Ratings run from 1 to 5, and the trimmed comment needs ten characters as a reader counts
    // them. Ten emoji pass, though they take 40 bytes. Nine accented letters fail, though they
    // hold 18 code points. Each accented letter is a literal of its own because an e right after
    // \x81 would be read as another hex digit.
    const std::tuple<int64_t, const char*, bool> cases[] = {
        {5, " \n abcdefghi \n ", false},
        {5, " \n abcdefghij \n", true},
        {0, "abcdefghijklmnop", false},
        {6, "abcdefghijklmnop", false},
        {1,
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         true},
        {1,
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81",
         false},
    };
    for (const auto& [rating, comment, allowed] : cases) {
        EXPECT_EQ(canSubmitRating(rating, comment), allowed) << rating << " " << comment;
    }
    EXPECT_EQ(trimmedComment(" \n abcdefghij \n"), "abcdefghij");
}

TEST(HTTPSessionRatingSender, NeedsAnHttpsAddressWithAHost) {
    TemporaryFolder folder;
    const auto secrets = [&](const nlohmann::json& json) {
        const auto file = folder.path() / "Secrets.json";
        std::ofstream(file) << json.dump();
        return Secrets::read(file);
    };
    EXPECT_EQ(HTTPSessionRatingSender::fromSecrets(Secrets{}), nullptr);
    // A missing secrets file is treated like one without an address: no sender, and no exception.
    EXPECT_EQ(HTTPSessionRatingSender::fromSecrets(Secrets::read(folder.path() / "missing.json")), nullptr);
    // The last address is on loopback but uses plain http, which is refused unless the caller
    // allows it.
    for (const char* url : {"http://feedback.example/rate", "", "https://", "ftp://x/y", "not a url",
                            "http://127.0.0.1:9/rate"}) {
        EXPECT_EQ(HTTPSessionRatingSender::fromSecrets(secrets({{"FeedbackURL", url}})), nullptr) << url;
    }
    EXPECT_EQ(HTTPSessionRatingSender::fromSecrets(secrets({{"Other", "https://feedback.example"}})),
              nullptr);
    // A value of the wrong JSON type counts as no address.
    EXPECT_EQ(HTTPSessionRatingSender::fromSecrets(secrets({{"FeedbackURL", 42}})), nullptr);
    const auto sender =
        HTTPSessionRatingSender::fromSecrets(secrets({{"FeedbackURL", "https://feedback.example/r"}}));
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(sender->endpoint(), "https://feedback.example/r");
    // Plain http only on loopback, and only where a test asks for it.
    EXPECT_NE(HTTPSessionRatingSender::fromSecrets(secrets({{"FeedbackURL", "http://127.0.0.1:9/rate"}}),
                                                   {true, std::nullopt}),
              nullptr);
    // The permission covers loopback only, so plain http to another host is still refused.
    EXPECT_EQ(HTTPSessionRatingSender::fromSecrets(secrets({{"FeedbackURL", "http://feedback.example/rate"}}),
                                                   {true, std::nullopt}),
              nullptr);
}

TEST_F(HTTPSessionRatingSenderTest, PostsTheRatingAsJson) {
    // 204 is a success without a body, so the sender must accept any such answer and not insist on
    // 200.
    server.answer(204);
    const auto sender = senderFor(server.url("/feedback"));
    ASSERT_NE(sender, nullptr);
    sender->send(submission);
    // send returns only after the answer, so the request can be checked without waiting.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/feedback");
    EXPECT_EQ(requests[0].body, encodeSessionRating(submission));
    EXPECT_EQ(requests[0].headers.find("Content-Type")->second, "application/json");
}

TEST_F(HTTPSessionRatingSenderTest, FailsOnAnAnswerOutsideSuccess) {
    const auto sender = senderFor(server.url("/feedback"));
    for (int status : {404, 500}) {
        server.answer(status);
        try {
            sender->send(submission);
            // Reached only when send did not throw; a plain EXPECT_THROW could not check the
            // message as well.
            ADD_FAILURE() << status << " was taken as accepted";
        } catch (const SessionRatingError& error) {
            EXPECT_EQ(std::string(error.what()), "the server answered with status " + std::to_string(status));
        }
    }
}

TEST_F(HTTPSessionRatingSenderTest, CountsARedirectAsARefusalAndDoesNotFollowIt) {
    // The second server shares the certificate and would answer 200, so a followed redirect would
    // succeed and be seen. That is what gives the empty request list below its meaning.
    LoopbackServer moved(&certificate);
    moved.answer(200);
    const auto sender = senderFor(server.url("/feedback"));
    for (int status : {301, 302, 303, 307, 308}) {
        server.answer(status, moved.url("/moved"));
        EXPECT_THROW(sender->send(submission), SessionRatingError) << status;
    }
    EXPECT_TRUE(moved.requests().empty()) << "nothing reaches the address the redirect names";
    // Five statuses give five requests, so a refusal is not retried either.
    ASSERT_EQ(server.requests().size(), 5U);
    for (const auto& request : server.requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.body, encodeSessionRating(submission));
    }
}

TEST(HTTPSessionRatingSender, FailsWithoutAnAnswer) {
    TemporaryFolder folder;
    const auto file = folder.path() / "Secrets.json";
    // Nothing is expected to listen on port 1, so the connection itself fails. The caller sees the
    // same error type as for a refused status.
    std::ofstream(file) << R"({"FeedbackURL": "https://127.0.0.1:1/feedback"})";
    EXPECT_THROW(HTTPSessionRatingSender::fromSecrets(Secrets::read(file))->send(submission),
                 SessionRatingError);
}
