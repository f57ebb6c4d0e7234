/*
 * Runs APIClient against an in-memory transport, so what is checked is the request the client
 * builds and the result or error it makes of an answer. A test sets the transport's response or
 * failure, calls the client, then reads the last recorded request or the thrown error. Calls
 * without a result go through failureOf, which turns the outcome into a value that tables can
 * compare. Calls with a result pass a reader that receives the envelope's data member. Language
 * lookups are counted by the fixture, which shares its transport with the client.
 */
#include "api/client/APIClient.h"
#include "api/client/AnswerBounds.h"
#include "core/Cancelled.h"

#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <utility>

namespace keystrel {
namespace {

using Method = APIClient::Method;

// Answers every request with the set response (or the set failure) and keeps the requests.
class RecordingTransport final : public HTTPTransport {
public:
    HTTPResponse send(const HTTPRequest& request, std::stop_token) override {
        // The lock covers the recording and the answer. The tests themselves read requests without
        // it, so they must do so only after the call has returned.
        std::scoped_lock guard(mutex_);
        requests.push_back(request);
        // Runs after the request has been recorded, so a failing send still shows up in requests.
        // A failure that returns without throwing lets the normal response through.
        if (failure) {
            failure();
        }
        return response;
    }

    HTTPResponse response{200, R"({"data": {}})"};
    std::function<void()> failure;
    std::vector<HTTPRequest> requests;

private:
    std::mutex mutex_;
};

class APIClientTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingTransport> transport = std::make_shared<RecordingTransport>();
    int languageCalls = 0;
    // Has to stay declared after transport and languageCalls: members are initialised in
    // declaration order, and this one copies the transport pointer and captures this for the
    // counter.
    APIClient client{APIEnvironment::production("https://service.example"), transport, [this] {
                         ++languageCalls;
                         return std::string("de-DE");
                     }};

    // Needs at least one recorded request, since back() on an empty vector is undefined.
    [[nodiscard]] const HTTPRequest& last() const { return transport->requests.back(); }

    // What a result-less call gives for an answer: "ok" or the error's case and status.
    [[nodiscard]] std::optional<APIError> failureOf(int status, std::string body) {
        // Replaces the response only. A failure set earlier stays in force and wins over it, which
        // the cancellation test relies on when it passes a plain 200.
        transport->response = {status, std::move(body)};
        try {
            client.send(Method::post, "api/v1/thing", std::nullopt, std::nullopt, {});
            return std::nullopt;
        } catch (const APIError& error) {
            // Only APIError becomes a value. Anything else, Cancelled included, escapes and fails
            // the calling test.
            return error;
        }
    }
};

TEST_F(APIClientTest, BuildsTheUrlFromThePathAndTheQueryInOrder) {
    client.send(Method::get, "api/v1/Alerts", std::nullopt, std::nullopt, {});
    EXPECT_EQ(last().url, "https://service.example/api/v1/Alerts");

    // The names b, a, all are deliberately unsorted to show that the given order is kept. An item
    // without a value is written as its bare name, so "all" gets no equals sign.
    static_cast<void>(client.perform(Method::get, "api/v1/leaderboard/",
                                     {{"b", "2"}, {"a", "1"}, {"all", std::nullopt}}, std::nullopt,
                                     std::nullopt, std::nullopt, {}));
    EXPECT_EQ(last().url, "https://service.example/api/v1/leaderboard/?b=2&a=1&all");
    EXPECT_EQ(last().method, "GET");
    EXPECT_EQ(last().timeout, std::chrono::seconds(60));
}

TEST_F(APIClientTest, SendsTheStandardHeadersInOrder) {
    // With neither token nor body, the Authorization and Content-Type headers are left out rather
    // than sent empty. The vector comparison also fixes the order of the headers.
    client.send(Method::remove, "api/v1/reviews/x", std::nullopt, std::nullopt, {});
    using Headers = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(last().headers, (Headers{{"Accept", "application/json"}, {"X-Api-Localization", "de-DE"}}));
    EXPECT_FALSE(last().hasBody);
    EXPECT_EQ(last().method, "DELETE");

    client.send(Method::put, "api/v1/reviews", nlohmann::json{{"rating", 5}}, "t0k3n", {});
    EXPECT_EQ(last().headers, (Headers{{"Accept", "application/json"},
                                       {"X-Api-Localization", "de-DE"},
                                       {"Authorization", "Bearer t0k3n"},
                                       {"Content-Type", "application/json"}}));
    EXPECT_TRUE(last().hasBody);
    EXPECT_EQ(last().body, R"({"rating":5})");
    // Two sends, two lookups: the language is asked for again on each request instead of being
    // kept from the first one.
    EXPECT_EQ(languageCalls, 2);
}

TEST_F(APIClientTest, SendsABareTextAsAJsonString) {
    client.send(Method::patch, "api/v1/usersprofile/name", nlohmann::json("Ada \"A\""), "t", {});
    EXPECT_EQ(last().body, R"("Ada \"A\"")");
}

TEST_F(APIClientTest, RefusesABodyItCannotEncodeBeforeSendingAnything) {
    // The JSON library writes NaN as null, which the service would receive as a missing number.
    // The client must therefore notice it before dumping, and it reports std::invalid_argument
    // because no answer is involved.
    EXPECT_THROW(client.send(Method::post, "api/v1/races", nlohmann::json{{"wpm", std::nan("")}}, "t", {}),
                 std::invalid_argument);
    EXPECT_TRUE(transport->requests.empty());
}

TEST_F(APIClientTest, MapsEveryRefusalToTheServiceError) {
    struct Case {
        int status;
        std::string body;
        std::optional<APIError> expected;
    };
    // An errorMessage that is a text wins over title even when empty, while null falls through to
    // title. Without either text the answer is an invalidResponse, even if it lists errors. Error
    // lists held in an object come out in key order, so b:[y], a:[x,z] gives x, z, y. A malformed
    // errors member is dropped and the message kept. Any text passes for a 2xx here because
    // nothing is read from it.
    const std::vector<Case> cases{
        {200, "", std::nullopt},
        {204, "", std::nullopt},
        {299, "not json", std::nullopt},
        {401, R"({"errorMessage": "Token expired."})", APIError::unauthorized()},
        {500, R"({"title": "Busy"})", APIError::server(500, "Busy", {})},
        {400, R"({"errorMessage": "", "title": "Ignored"})", APIError::server(400, "", {})},
        {400, R"({"errorMessage": null, "title": "Used"})", APIError::server(400, "Used", {})},
        {400, R"({"errors": {"b": ["y"], "a": ["x", "z"]}})", APIError::invalidResponse(400)},
        {400, R"({"title": "Invalid", "errors": {"b": ["y"], "a": ["x", "z"]}})",
         APIError::server(400, "Invalid", {"x", "z", "y"})},
        {422, R"({"errorMessage": "No.", "errors": ["first", "second"]})",
         APIError::server(422, "No.", {"first", "second"})},
        {422, R"({"errorMessage": "No.", "errors": 7})", APIError::server(422, "No.", {})},
        {422, R"({"errorMessage": "No.", "errors": {"a": [1]}})", APIError::server(422, "No.", {})},
        {422, R"({"errorMessage": 7})", APIError::invalidResponse(422)},
        {404, "<html><body>Not Found</body></html>", APIError::invalidResponse(404)},
        {503, "", APIError::invalidResponse(503)},
        {302, "", APIError::invalidResponse(302)},
    };
    for (const auto& given : cases) {
        EXPECT_EQ(failureOf(given.status, given.body), given.expected) << given.status << " " << given.body;
    }
}

TEST_F(APIClientTest, ReadsTheEnvelopeOfAnAnswerWithAValue) {
    // Throws a JSON exception when data is null or name is not a text. The client has to turn that
    // into an APIError, as the loop below expects.
    const auto readName = [](const nlohmann::json& data) { return data.at("name").get<std::string>(); };
    transport->response = {201, R"({"data": {"name": "Ada"}, "traceId": "x"})"};
    EXPECT_EQ(client.send(Method::get, "api/v1/me", {}, std::nullopt, "t", readName, {}), "Ada");
    for (const auto* body : {"", R"({"data": null})", R"({})", R"({"data": {"name": 3}})"}) {
        transport->response = {204, body};
        try {
            static_cast<void>(client.send(Method::get, "api/v1/me", {}, std::nullopt, "t", readName, {}));
            ADD_FAILURE() << "read " << body;
        } catch (const APIError& error) {
            // The transport answers 204 here, yet the error carries 200: an accepted answer that
            // cannot be read is reported under 200, not under its own status.
            EXPECT_EQ(error, APIError::invalidResponse(200)) << body;
        }
    }
}

// A page of ten million empty objects is well under the byte cap; read whole it would take gigabytes.
TEST_F(APIClientTest, RefusesAnAnswerOfMoreValuesThanAnyPageBeforeReadingIt) {
    // Builds a body with exactly the given number of JSON values. For 4 and "0" the loop adds two
    // elements, giving {"data":[0,0, and the last comma then becomes the closing bracket. It needs
    // at least 3, because with 2 the opening bracket itself would be overwritten.
    const auto answerOf = [](std::size_t values, std::string_view element) {
        // The envelope and its array are two of the values.
        std::string answer = R"({"data":[)";
        for (std::size_t i = 2; i < values; ++i) {
            answer += element;
            answer += ',';
        }
        answer.back() = ']';
        return answer + '}';
    };
    // Counts the reader's calls. Zero after a refusal proves that the answer was turned down
    // before its data was handed on.
    int reads = 0;
    const auto count = [&](const nlohmann::json& data) {
        ++reads;
        return data.size();
    };
    // Exactly at the limit is still accepted. The array holds two fewer elements than the limit
    // because the envelope and the array count too.
    transport->response = {200, answerOf(mostAnswerValues, "0")};
    EXPECT_EQ(client.send(Method::get, "api/v1/texts", {}, std::nullopt, "t", count, {}),
              mostAnswerValues - 2);

    // The bodies are one value over the limit, far over it, nested too deep without ever closing,
    // and an error answer. The last has a usable title, but it is not read: the result is
    // invalidResponse(500), not a server error saying "Busy".
    for (auto [status, body] :
         {std::pair{200, answerOf(mostAnswerValues + 1, "0")},
          {200, answerOf(10'000'000, "{}")},
          {200, std::string(mostAnswerValues + 1, '[')},
          {500, R"({"title":"Busy","errors":)" + answerOf(mostAnswerValues, "\"x\"") + "}"}}) {
        reads = 0;
        transport->response = {status, body};
        try {
            static_cast<void>(client.send(Method::get, "api/v1/texts", {}, std::nullopt, "t", count, {}));
            ADD_FAILURE() << "read an answer of " << body.size() << " bytes";
        } catch (const APIError& error) {
            EXPECT_EQ(error, APIError::invalidResponse(status)) << body.size();
            EXPECT_EQ(error.errorDescription(), "Something went wrong on our side. Please try again.");
        }
        EXPECT_EQ(reads, 0);
        // The limit holds for calls without a result as well, although those accept a short 2xx
        // body that is not JSON at all.
        EXPECT_EQ(failureOf(status, body), APIError::invalidResponse(status));
    }
}

TEST_F(APIClientTest, TellsACancellationApartFromAMissingConnection) {
    // Three outcomes of a throwing transport: Cancelled passes through as it is, an unknown
    // exception becomes offline, and an APIError keeps its own case instead of being wrapped as
    // offline.
    transport->failure = [] { throw Cancelled(); };
    EXPECT_THROW(client.send(Method::get, "api/v1/me", std::nullopt, std::nullopt, {}), Cancelled);
    transport->failure = [] { throw std::runtime_error("socket trouble"); };
    EXPECT_EQ(failureOf(200, ""), APIError::offline());
    transport->failure = [] { throw APIError::invalidResponse(0); };
    EXPECT_EQ(failureOf(200, ""), APIError::invalidResponse(0));
}

TEST_F(APIClientTest, UploadsOneFileAsAMultipartForm) {
    transport->response = {200, R"({"data": "https://cdn.example/p.png"})"};
    const auto url = client.sendMultipart(
        Method::post, "api/v1/usersprofile/picture", {"file", "p.png", "image/png", "PNG"}, "t",
        [](const nlohmann::json& data) { return data.get<std::string>(); }, {});
    EXPECT_EQ(url, "https://cdn.example/p.png");
    const auto& headers = last().headers;
    ASSERT_EQ(headers.back().first, "Content-Type");
    // The client picks the boundary itself, so it is cut out of the header that was sent and used
    // to rebuild the expected body. Header and body must agree on it or the form cannot be split.
    const auto boundary = headers.back().second.substr(std::string("multipart/form-data; boundary=").size());
    EXPECT_TRUE(boundary.starts_with("Keystrel-"));
    EXPECT_EQ(last().body, multipartBody({"file", "p.png", "image/png", "PNG"}, boundary).bytes);
}

} // namespace
} // namespace keystrel
