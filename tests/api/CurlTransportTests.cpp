/*
 * Drives an APIClient over the curl transport against a fake HTTPS service and checks what reaches
 * the wire and how failures come back. A test scripts the answer for probePath first, then makes
 * the call, then reads the requests the service recorded. Failures of the exchange surface as
 * APIError, which failureOf turns into a value to compare; a stop surfaces as Cancelled and is
 * expected as an exception. Several tests also assert that the service recorded nothing, which
 * tells a refusal before sending from a failed answer.
 */
#include "ServiceTestSupport.h"
#include "core/Cancelled.h"

#include <future>
#include <thread>

namespace keystrel {
namespace {

using namespace testing;
using Method = APIClient::Method;

constexpr auto probePath = "api/v1/probe";

// What a call gives: nothing on success, else the service error.
std::optional<APIError> failureOf(const APIClient& client, std::string_view path = probePath) {
    // Only APIError is turned into a value. Cancelled and std::invalid_argument pass through to
    // the caller, so a call that ends in either fails a test that compares the result.
    try {
        client.send(Method::get, path, std::nullopt, std::nullopt, {});
        return std::nullopt;
    } catch (const APIError& error) {
        return error;
    }
}

class CurlTransportTest : public FakeServiceFixture {};

TEST_F(CurlTransportTest, SendsTheRequestAsBuilt) {
    service.script(probePath, Fault::answer(204));
    static_cast<void>(makeClient().perform(Method::patch, probePath,
                                           {{"token", "a+b/c=="}, {"q", "rock & roll #1"}}, std::nullopt,
                                           std::nullopt, "t", {}));
    const auto received = service.requests(probePath);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].method, "PATCH");
    using Items = std::vector<std::pair<std::string, std::string>>;
    // The service hands the query back decoded, so the round trip shows that the reserved
    // characters were escaped: a bare + could read as a space, & would split the second item and #
    // would cut the query off.
    EXPECT_EQ(received[0].query, (Items{{"token", "a+b/c=="}, {"q", "rock & roll #1"}}));
    EXPECT_EQ(received[0].header("Authorization"), "Bearer t");
    EXPECT_EQ(received[0].header("Accept"), "application/json");
    EXPECT_EQ(received[0].header("X-Api-Localization"), "en-US");
    EXPECT_EQ(received[0].header("Content-Type"), std::nullopt);
    // A PATCH without a body still states a length of zero, but no content type, since there is
    // nothing to describe.
    EXPECT_EQ(received[0].header("Content-Length"), "0");
    EXPECT_EQ(received[0].body, "");
}

TEST_F(CurlTransportTest, ReusesTheConnectionForTheNextRequest) {
    const auto client = makeClient();
    service.script(probePath, Fault::answer(204));
    service.script(probePath, Fault::answer(204));
    EXPECT_EQ(failureOf(client), std::nullopt);
    EXPECT_EQ(failureOf(client), std::nullopt);
    const auto received = service.requests(probePath);
    ASSERT_EQ(received.size(), 2U);
    // The remote port is the client's end of the TCP connection; the same port on both requests
    // means that the second went over the connection the first had opened.
    EXPECT_EQ(received[0].remotePort, received[1].remotePort);
}

TEST_F(CurlTransportTest, RefusesPlainHttpUnlessToldToForALoopbackTest) {
    FakeService plain(FakeService::Options{.https = false});
    plain.script(probePath, Fault::answer(204));
    const auto clientOf = [&](bool allowsPlain) {
        auto options = transportOptions();
        options.allowsPlainLoopback = allowsPlain;
        return APIClient(APIEnvironment::production(plain.baseURL()),
                         std::make_shared<CurlTransport>(options), [] { return std::string("en-US"); });
    };
    // The refusal happens before anything is sent, so the one scripted 204 is still waiting when
    // the second client, which may use plain HTTP, makes its call.
    EXPECT_EQ(failureOf(clientOf(false)), APIError::offline());
    EXPECT_TRUE(plain.requests().empty());
    EXPECT_EQ(failureOf(clientOf(true)), std::nullopt);
}

TEST_F(CurlTransportTest, RefusesAServerItCannotVerifyBeforeSendingAnything) {
    // This certificate names the same address as the service but has another key, so a bundle
    // holding it can fail only on the signature and not on the name.
    const SelfSignedCertificate other("IP:127.0.0.1");
    std::ofstream(folder.path() / "other.pem") << other.pem();
    // Here the server's own certificate goes into the bundle, so its signature is accepted and
    // only the name, service.example, is wrong for the address being called.
    FakeService elsewhere(FakeService::Options{.certificateNames = "DNS:service.example"});
    std::ofstream(folder.path() / "elsewhere.pem") << elsewhere.certificatePem();

    struct Case {
        const char* label;
        const FakeService* server;
        std::optional<std::filesystem::path> authorities;
    };
    for (const auto& given : {Case{"self-signed, no bundle", &service, std::nullopt},
                              Case{"signed by another key", &service, folder.path() / "other.pem"},
                              Case{"made for another host", &elsewhere, folder.path() / "elsewhere.pem"}}) {
        // Starts from default options instead of transportOptions(), so the bundle is just what
        // the case gives, or none.
        CurlTransport::Options options;
        options.certificateAuthorities = given.authorities;
        const APIClient client(APIEnvironment::production(given.server->baseURL()),
                               std::make_shared<CurlTransport>(options), [] { return std::string("en-US"); });
        EXPECT_EQ(failureOf(client), APIError::offline()) << given.label;
    }
    EXPECT_TRUE(service.requests().empty());
    EXPECT_TRUE(elsewhere.requests().empty());
}

TEST_F(CurlTransportTest, DoesNotFollowARedirect) {
    service.script(probePath, Fault::redirect(service.baseURL() + "/api/v1/elsewhere"));
    // The 307 itself comes back as an unusable answer. The redirect's target is on the same
    // service, so a followed redirect would show up in its record.
    EXPECT_EQ(failureOf(makeClient()), APIError::invalidResponse(307));
    EXPECT_TRUE(service.requests("api/v1/elsewhere").empty());
}

TEST_F(CurlTransportTest, CapsTheAnswerWithOrWithoutALength) {
    auto options = transportOptions();
    // The cap is 1,048,576 bytes and is inclusive: an answer of exactly that size passes and one
    // byte more fails. With a length header the size is known up front; a chunked answer has to be
    // counted as it arrives.
    options.maximumAnswerBytes = 1 << 20;
    const auto client = makeClient(options);
    for (const bool chunked : {false, true}) {
        service.script(probePath, Fault::oversized(1 << 20, chunked));
        EXPECT_EQ(failureOf(client), std::nullopt) << "at the cap, chunked " << chunked;
        service.script(probePath, Fault::oversized((1 << 20) + 1, chunked));
        // The error carries status 200 because the service did answer with success; it is the size
        // that makes the answer unusable. The same client then serves the next round, so a capped
        // answer must not leave it broken.
        EXPECT_EQ(failureOf(client), APIError::invalidResponse(200)) << "over the cap, chunked " << chunked;
    }
    // The application's own cap: 32 MiB.
    service.script(probePath, Fault::oversized((std::size_t{32} << 20U) + 1, true));
    // The answer is 32 × 1,048,576 + 1 = 33,554,433 bytes, sent chunked, and this client keeps the
    // cap that the fixture's options come with.
    EXPECT_EQ(failureOf(makeClient()), APIError::invalidResponse(200));
}

TEST_F(CurlTransportTest, CountsADroppedConnectionAsOffline) {
    service.script(probePath, Fault::droppedConnection());
    EXPECT_EQ(failureOf(makeClient()), APIError::offline());
}

TEST_F(CurlTransportTest, GivesUpOnAnAnswerThatStallsAndSaysItTimedOut) {
    auto options = transportOptions();
    options.idleTimeout = std::chrono::seconds(1);
    service.script(probePath, Fault::hold());
    const auto failure = failureOf(makeClient(options));
    // Released only once the call has returned, so that the idle timeout and not a late answer is
    // what ended it.
    service.releaseHeld();
    ASSERT_TRUE(failure.has_value());
    // A timeout is of the offline kind with a mark of its own, so kind and mark are checked
    // separately.
    EXPECT_EQ(failure->kind(), APIError::Case::offline);
    EXPECT_TRUE(failure->isTimedOut());
}

// A service that never answers holds no one past a second: neither a caller who stops waiting, nor the
// application quitting, which ends every exchange in flight through the transport's closing token.
TEST_F(CurlTransportTest, StopsWithinASecondOfTheStopRequestOrOfClosing) {
    // Counts requests over both rounds, because the service's record is not cleared between them:
    // the first round waits for 2 requests, the second for 4.
    std::size_t sent = 0;
    for (const bool closing : {false, true}) {
        service.script(probePath, Fault::hold());
        std::stop_source stop;
        std::stop_source quit;
        auto options = transportOptions();
        options.closing = quit.get_token();
        const auto client = makeClient(options);
        const auto call = [&] {
            // The thread uses client and stop by reference. Both are declared before outcomes, so
            // they outlive the futures, whose destructors wait for their threads.
            return std::async(std::launch::async, [&] {
                client.send(Method::get, probePath, std::nullopt, std::nullopt, stop.get_token());
            });
        };
        std::vector<std::future<void>> outcomes;
        outcomes.push_back(call());
        outcomes.push_back(call());
        sent += outcomes.size();
        // Both requests must have reached the service before the stop is asked for; otherwise the
        // stop could meet a call that has not begun, which is a different case.
        ASSERT_TRUE(service.waitForRequests(probePath, sent)) << closing;
        const auto asked = std::chrono::steady_clock::now();
        (closing ? quit : stop).request_stop();
        bool ended = true;
        for (auto& outcome : outcomes) {
            // Both futures share one deadline counted from the stop request, not a second each.
            // The wait stands before && ended, so the second future is still waited for when the
            // first was late.
            ended = outcome.wait_until(asked + std::chrono::seconds(1)) == std::future_status::ready && ended;
        }
        const auto waited = std::chrono::steady_clock::now() - asked;
        // Has to come before the assertion: a failed ASSERT leaves the function, and the futures'
        // destructors would then wait for calls that the service still holds.
        service.releaseHeld();
        ASSERT_TRUE(ended) << "still waiting a second after the stop request; closing: " << closing;
        EXPECT_LT(waited, std::chrono::seconds(1)) << closing;
        for (auto& outcome : outcomes) {
            // get() rethrows what the thread threw, so this shows that the call ended as cancelled
            // and not as an APIError.
            EXPECT_THROW(outcome.get(), Cancelled) << closing;
        }
    }
}

TEST_F(CurlTransportTest, SendsNothingOnceStoppedOrClosedOrForAHeaderWithALineBreak) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(makeClient().send(Method::get, probePath, std::nullopt, std::nullopt, stop.get_token()),
                 Cancelled);
    auto closed = transportOptions();
    // The token that is already stopped now serves as the transport's closing token, while the
    // call itself gets an empty one, so only the closing can end it.
    closed.closing = stop.get_token();
    EXPECT_THROW(makeClient(closed).send(Method::get, probePath, std::nullopt, std::nullopt, {}), Cancelled);
    // Written out as it stands, this token would end the Authorization line and start a header of
    // its own. It is reported as a wrong argument, not as a service error.
    EXPECT_THROW(makeClient().send(Method::get, probePath, std::nullopt, "t\r\nX-Evil: 1", {}),
                 std::invalid_argument);
    EXPECT_TRUE(service.requests().empty());
}

} // namespace
} // namespace keystrel
