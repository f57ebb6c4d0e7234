#include "LoopbackHttpsServer.h"
#include "TelemetryTestSupport.h"
#include "telemetry/CurlTelemetryUploader.h"
#include "telemetry/TelemetryError.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

namespace keystrel {
namespace {

using testing::LoopbackServer;
using testing::SelfSignedCertificate;
using testing::TemporaryFolder;

constexpr auto loopbackNames = "IP:127.0.0.1,DNS:localhost";

// The names of the headers the uploader chose itself, lower-cased: the transport's own and those the test
// server adds about the connection are left out.
std::set<std::string> chosenHeaderNames(const httplib::Headers& headers) {
    static const std::set<std::string> leftOut{"host",       "accept",      "content-length", "local_addr",
                                               "local_port", "remote_addr", "remote_port"};
    // A set folds repeated headers into one name, so a test that cares about repeats has to count
    // them in the original headers.
    std::set<std::string> names;
    for (const auto& [name, value] : headers) {
        std::string lower = name;
        // The parameter is unsigned char because std::tolower is undefined for negative values
        // other than EOF, which a plain char can hold.
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!leftOut.contains(lower)) {
            names.insert(lower);
        }
    }
    return names;
}

TEST(CurlTelemetryUploader, SendsOverHttpsOnly) {
    LoopbackServer plain;
    CurlTelemetryUploader uploader;
    EXPECT_THROW(static_cast<void>(uploader.upload("[]", plain.url("/v2/track"), {})), TelemetryError);
    // The exception alone could also come from a failed exchange; the empty list shows that no
    // request was made over plain http.
    EXPECT_TRUE(plain.requests().empty());
}

TEST(CurlTelemetryUploader, ThrowsWhenNoAnswerArrives) {
    CurlTelemetryUploader uploader;
    // The test relies on nothing listening on port 1 of the loopback address, so the connection
    // itself fails and there is no status to return.
    EXPECT_THROW(static_cast<void>(uploader.upload("[]", "https://127.0.0.1:1/v2/track", {})),
                 TelemetryError);
}

// An https ingestion server on loopback whose certificate the uploader trusts through its bundle option.
class CurlUploaderTest : public ::testing::Test {
protected:
    std::filesystem::path bundleOf(const SelfSignedCertificate& trusted) {
        // The temporary stream is destroyed at the end of its statement, which flushes and closes
        // the file before the path is handed to an uploader.
        auto path = folder.path() / "authorities.pem";
        std::ofstream(path) << trusted.pem();
        return path;
    }

    // The order of these members matters: bundleOf writes into the folder and reads the
    // certificate, and the server takes the certificate's address, so both must be constructed
    // first.
    TemporaryFolder folder;
    SelfSignedCertificate certificate{loopbackNames};
    LoopbackServer server{&certificate};
    std::shared_ptr<CurlTelemetryUploader> uploader =
        std::make_shared<CurlTelemetryUploader>(bundleOf(certificate));
};

TEST_F(CurlUploaderTest, PostsTheQueuedEnvelopesAsOneJsonArrayUnderTheEndpoint) {
    Telemetry::Options options;
    // The endpoint has a path and a trailing slash, so the expected "/ingest/v2/track" also shows
    // that the two parts are joined with a single slash.
    options.connection =
        TelemetryConnection{testing::testConnection.instrumentationKey, server.url("/ingest/")};
    options.uploader = uploader;
    options.now = testing::fixedTime;
    Telemetry telemetry(std::move(options));
    telemetry.track(TelemetryEnvelope::EventKind{"RaceFinished", {}});
    telemetry.track(TelemetryEnvelope::EventKind{"PageViewed: MainPage", {}});
    // Copied before the flush, because a successful flush empties the queue and the body could no
    // longer be compared with it.
    const auto queued = telemetry.queuedEnvelopes();

    telemetry.flush();

    const auto requests = server.requests();
    // Fatal on a mismatch, since front() on an empty list would be undefined.
    ASSERT_EQ(requests.size(), 1U);
    const auto& request = requests.front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/ingest/v2/track");
    // One more header of the uploader's own, such as a user agent, would add a name to the set and
    // fail here.
    EXPECT_EQ(chosenHeaderNames(request.headers), std::set<std::string>{"content-type"});
    ASSERT_EQ(request.headers.count("Content-Type"), 1U);
    EXPECT_EQ(request.headers.find("Content-Type")->second, "application/json");
    EXPECT_EQ(request.body, encodeTelemetryEnvelopes(queued));
    const auto body = nlohmann::json::parse(request.body);
    ASSERT_TRUE(body.is_array());
    EXPECT_EQ(body.size(), 2U);
    EXPECT_TRUE(telemetry.queuedEnvelopes().empty());
}

class CurlUploaderStatus : public CurlUploaderTest, public ::testing::WithParamInterface<int> {};

TEST_P(CurlUploaderStatus, ReachesTheClientAsAnswered) {
    // Set before the upload, as the server reads the status when it answers. Codes such as 400 and
    // 503 must come back as numbers and not as exceptions.
    server.answer(GetParam());
    EXPECT_EQ(uploader->upload("[]", server.url("/v2/track"), {}), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Answers, CurlUploaderStatus, ::testing::Values(200, 206, 400, 429, 503));

// One way for the TLS check to fail. The label becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct UntrustedCase {
    const char* label;
    // The names the server's certificate is valid for.
    const char* serverNames;
    // Whether the uploader's bundle holds the server's own certificate rather than another one; none without.
    std::optional<bool> bundleHoldsServerCertificate;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
// bytes of the struct.
void PrintTo(const UntrustedCase& given, std::ostream* out) {
    *out << given.label;
}

class CurlUploaderUntrusted : public ::testing::TestWithParam<UntrustedCase> {};

TEST_P(CurlUploaderUntrusted, RefusesTheServerBeforeSendingAnything) {
    const auto& given = GetParam();
    TemporaryFolder folder;
    SelfSignedCertificate served(given.serverNames);
    LoopbackServer server(&served);
    // Stays empty when the case names no bundle, so the uploader is then built without an
    // authority file.
    std::optional<std::filesystem::path> bundle;
    if (given.bundleHoldsServerCertificate) {
        bundle = folder.path() / "authorities.pem";
        // It carries the same kind of names as a matching server certificate but has another key,
        // so in that case the key alone can cause the refusal.
        const SelfSignedCertificate other(loopbackNames);
        std::ofstream(*bundle) << (*given.bundleHoldsServerCertificate ? served : other).pem();
    }
    CurlTelemetryUploader uploader(bundle);

    EXPECT_THROW(static_cast<void>(uploader.upload("[]", server.url("/v2/track"), {})), TelemetryError);
    EXPECT_TRUE(server.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(Certificates, CurlUploaderUntrusted,
                         ::testing::Values(UntrustedCase{"SelfSignedWithoutBundle", loopbackNames,
                                                         std::nullopt},
                                           UntrustedCase{"SignedByAnotherKey", loopbackNames, false},
                                           UntrustedCase{"NamingAnotherHost", "DNS:ingest.example", true}),
                         [](const auto& info) { return info.param.label; });

TEST_F(CurlUploaderTest, StopsWaitingForAnAnswerWhenAskedTo) {
    server.holdAnswers();
    // Declared before the thread: the jthread joins in its destructor, which runs first, so the
    // promise outlives the lambda that uses it.
    std::promise<void> finished;
    auto outcome = finished.get_future();
    std::jthread uploading([&](std::stop_token stop) {
        try {
            static_cast<void>(uploader->upload("[]", server.url("/v2/track"), stop));
            finished.set_value();
        } catch (...) {
            // An exception leaving the thread function would end the process, so it is carried to
            // the test through the future.
            finished.set_exception(std::current_exception());
        }
    });
    ASSERT_TRUE(server.waitForRequest());
    // A wait of zero seconds just polls: the request has arrived, yet the upload must still be
    // pending for the stop to mean anything.
    ASSERT_EQ(outcome.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    uploading.request_stop();

    // Shorter than the uploader's own time-out, so that only the stop can end the wait in time.
    if (outcome.wait_for(CurlTelemetryUploader::timeout / 2) != std::future_status::ready) {
        // FAIL returns from the test, and the jthread then joins; the held answer has to be let go
        // first or that join would wait for the upload's own time-out.
        server.releaseAnswers();
        FAIL() << "the upload went on after the stop request";
    }
    EXPECT_THROW(outcome.get(), TelemetryError);
}

TEST_F(CurlUploaderTest, DoesNotFollowARedirectToPlainHttp) {
    LoopbackServer plain;
    // A 307 asks the client to repeat the same method and body at the new address, so a followed
    // redirect would show up as a request at the plain server.
    server.answer(307, plain.url("/v2/track"));

    EXPECT_EQ(uploader->upload("[]", server.url("/v2/track"), {}), 307);
    EXPECT_EQ(server.requests().size(), 1U);
    EXPECT_TRUE(plain.requests().empty());
}

} // namespace
} // namespace keystrel
