#pragma once

#include "data/db/Date.h"
#include "tools/fake-service/SelfSignedCertificate.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace keystrel::testing {

// One part of a multipart form as the service read it.
struct RecordedFile {
    std::string fieldName;
    std::string fileName;
    std::string contentType;
    std::string content;
};

// One request as it reached the service.
struct RecordedRequest {
    std::string method;
    // As sent, percent escapes kept, without the leading "/" and the query.
    std::string path;
    // The query as sent, and its items decoded, in order.
    std::string rawQuery;
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<std::pair<std::string, std::string>> headers;
    // Empty for a multipart form, whose parts are in `files`.
    std::string body;
    std::vector<RecordedFile> files;
    // The client's end of the connection: two requests from one port came over one connection.
    int remotePort = 0;

    // The first header of that name, in any letter case.
    [[nodiscard]] std::optional<std::string> header(std::string_view name) const;
};

// What the next request to a path meets instead of, or before, the service's own answer.
struct Fault {
    // Non-zero: answer with this status and `body` (and a Location header, when given) rather than serve
    // the request.
    int status = 0;
    std::string body;
    std::string location;
    std::chrono::milliseconds delay{0};
    // Wait until `FakeService::releaseHeld` (or the service stops) before going on.
    bool held = false;
    // Close the connection after the headers of a 200 answer.
    bool dropped = false;
    // Serve the request first, so that what it writes is kept, and then drop the connection unanswered.
    bool servedBeforeDrop = false;
    // Answer 200 with this many bytes of filler, with or without a Content-Length.
    std::size_t oversizedBytes = 0;
    bool chunked = false;

    [[nodiscard]] static Fault answer(int status, std::string body = {});
    [[nodiscard]] static Fault malformedJson(int status = 200);
    [[nodiscard]] static Fault redirect(std::string location);
    [[nodiscard]] static Fault hold();
    [[nodiscard]] static Fault slow(std::chrono::milliseconds delay);
    [[nodiscard]] static Fault droppedConnection();
    [[nodiscard]] static Fault droppedAfterServing();
    [[nodiscard]] static Fault oversized(std::size_t bytes, bool chunked);
};

// The token-shaped text of a JSON Web Token with these claims and an unchecked signature.
[[nodiscard]] std::string accessTokenText(const nlohmann::json& claims);

// A stand-in for the Keystrel service on a loopback port of its own, for tests (in-process) and for runs by
// hand (tools/fake-service/main.cpp). It speaks the authentication endpoints and one authorized echo
// endpoint ("api/v1/echo/..." with any method), issues token-shaped texts with set lifetimes, records every
// request, and meets each path's scripted faults in order. It serves https with a certificate made for it
// (for 127.0.0.1 and localhost), or plain http when asked.
class FakeService {
public:
    struct Options {
        bool https = true;
        // The names the certificate is made for.
        std::string certificateNames = "IP:127.0.0.1,DNS:localhost";
        // 0: a free port.
        int port = 0;
        std::chrono::seconds accessTokenLifetime{3600};
        std::chrono::seconds refreshTokenLifetime{30 * 24 * 3600};
        Clock now = systemNow;
        // Told one line per answered request (method, path, status) and the password-reset codes; never a
        // password or a token.
        std::function<void(const std::string&)> log{};
        // Told after each answered request that may have changed what the service holds (any but a GET).
        std::function<void()> changed{};
        // A certificate and its key made before (`certificatePem`, `certificateKeyPem`); none: a new one.
        std::string certificatePem{};
        std::string certificateKeyPem{};
    };

    explicit FakeService(Options options);
    FakeService();
    ~FakeService();

    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    // "https://127.0.0.1:<port>".
    [[nodiscard]] std::string baseURL() const;
    [[nodiscard]] std::string certificatePem() const;
    [[nodiscard]] std::string certificateKeyPem() const;

    void setClock(Clock now);
    void setTokenLifetimes(std::chrono::seconds access, std::chrono::seconds refresh);

    // The next requests to `path` (as `RecordedRequest::path`) meet these faults, one each, in order.
    void script(const std::string& path, Fault fault);
    void releaseHeld();

    // What a request meets: a status and a JSON body, none when the body is null.
    struct Answer {
        int status = 200;
        nlohmann::json body;
    };
    // The service's refusal with its message: {"errorMessage": message}.
    [[nodiscard]] static Answer refusal(int status, std::string_view message);
    // Endpoints of other files (tools/fake-service/ContentEndpoints.h): each answers the requests it knows
    // and gives none for the rest. They are asked in the order added, after the scripted faults and before
    // the service's own endpoints, on the server's threads and outside the service's lock.
    using Endpoint = std::function<std::optional<Answer>(const RecordedRequest&)>;
    void addEndpoint(Endpoint endpoint);
    // Whether the request carries an access token that this service issued and that has not expired.
    [[nodiscard]] bool isAuthorized(const RecordedRequest& request) const;
    // The account whose live access token the request carries.
    struct AccountView {
        std::string userId;
        std::string email;
        std::string displayName;
        std::string country;
        bool isGuest = true;
    };
    [[nodiscard]] std::optional<AccountView> accountOf(const RecordedRequest& request) const;
    // Changes the name or the country of the account with this id, as a profile change does: the tokens
    // issued later and the boards carry them.
    void setAccountDetails(const std::string& userId, const std::optional<std::string>& displayName,
                           const std::optional<std::string>& country);
    // Told of the account that a registration made or changed (a guest that registers keeps its id), once
    // the answer is made and outside the service's lock.
    void onRegistered(std::function<void(const AccountView&)> told);
    // Serves these bytes to anyone who GETs `path` (as `RecordedRequest::path`), from now on.
    void publishFile(const std::string& path, std::string bytes, std::string contentType);

    [[nodiscard]] std::vector<RecordedRequest> requests() const;
    [[nodiscard]] std::vector<RecordedRequest> requests(std::string_view path) const;
    // Waits until `count` requests to `path` have arrived (not necessarily been answered).
    [[nodiscard]] bool waitForRequests(std::string_view path, std::size_t count,
                                       std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    // A registered user who can sign in.
    void addUser(const std::string& email, const std::string& password);
    // Whether the service knows an account with this e-mail address, and whether it is a guest's.
    [[nodiscard]] std::optional<bool> knowsGuest(const std::string& email) const;
    [[nodiscard]] std::size_t accountCount() const;
    // The id of the account with this e-mail address.
    [[nodiscard]] std::optional<std::string> userIdOf(const std::string& email) const;
    // The accounts and the tokens issued to them, to start a later service with (`restore`), which then
    // knows whoever this one knew.
    [[nodiscard]] nlohmann::json saved() const;
    void restore(const nlohmann::json& saved);
    // The last reset code sent to this address.
    [[nodiscard]] std::optional<std::string> resetCode(const std::string& email) const;

private:
    struct ServiceAccount {
        std::string userId;
        std::string email;
        std::string username;
        std::string displayName;
        std::string country;
        // `passwordDigest`: never the password itself.
        std::string passwordDigest;
        std::string deviceId;
        bool isGuest = true;
    };
    struct Issued {
        std::string email;
        Date expires;
    };
    void handle(const httplib::Request& request, httplib::Response& response);
    Answer serve(const RecordedRequest& request);
    Answer authenticated(const ServiceAccount& account);
    Answer login(const nlohmann::json& body);
    Answer registerGuest(const nlohmann::json& body);
    Answer registerUser(const nlohmann::json& body);
    Answer refreshToken(const nlohmann::json& body);
    Answer requestReset(const nlohmann::json& body);
    Answer reset(const nlohmann::json& body);
    Answer echo(const RecordedRequest& request);
    struct PublishedFile {
        std::string bytes;
        std::string contentType;
    };
    [[nodiscard]] std::optional<PublishedFile> publishedFile(const RecordedRequest& request) const;
    // The live access token the request carries; the caller holds the lock.
    [[nodiscard]] const Issued* liveToken(const RecordedRequest& request) const;
    // Tells `onRegistered` of the account that this registration's answer signed in.
    void tellRegistered(const Answer& answer) const;

    Options options_;
    SelfSignedCertificate certificate_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::uint64_t releases_ = 0;
    std::uint64_t issuedCount_ = 0;
    std::vector<RecordedRequest> requests_;
    std::map<std::string, std::deque<Fault>, std::less<>> faults_;
    std::map<std::string, ServiceAccount, std::less<>> accounts_;
    std::map<std::string, Issued, std::less<>> accessTokens_;
    std::map<std::string, Issued, std::less<>> refreshTokens_;
    std::map<std::string, std::string, std::less<>> resetCodes_;
    std::vector<Endpoint> endpoints_;
    std::vector<std::function<void(const AccountView&)>> registeredTold_;
    std::map<std::string, PublishedFile, std::less<>> files_;

    std::thread thread_;
};

} // namespace keystrel::testing
