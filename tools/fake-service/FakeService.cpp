/*
 * Runs a local HTTP or HTTPS server whose handler records a request, applies the next scripted
 * fault for its path and then, unless the fault answers instead, looks for a published file, an
 * added endpoint and a built-in endpoint, in that order. The sign-in endpoints keep accounts by
 * e-mail address and issue pairs of access and refresh tokens; the echo endpoint and added
 * endpoints check an access token against the ones issued. Server threads and callers share the
 * maps and counters under one mutex, and a condition variable wakes held requests and waiting
 * tests. The helpers called with that mutex held must not lock it again, since it is not
 * recursive.
 */
#include "tools/fake-service/FakeService.h"

#include "data/db/Uuid.h"
#include "tools/fake-service/PasswordDigest.h"

#include <algorithm>
#include <httplib.h>
#include <random>
#include <stdexcept>

namespace keystrel::testing {

namespace {

using namespace std::chrono;

// The 8 KiB is the HTTP library's own limit for form bodies and is not set in this code, so this
// text has to change if the library is built with another limit.
constexpr auto formBodyTooLarge =
    "A form body (as curl -d sends it) is refused over 8 KiB: send the JSON as JSON, "
    "with curl --json or -H 'Content-Type: application/json'.";

// Collects bytes in `buffer` and emits a letter for every six bits; bits left at the end are
// padded with zero bits on the right, and no "=" is added. The single byte 0x4D (01001101) gives
// 010011, "T", and then 01 padded to 010000, "Q": "TQ".
std::string base64URL(std::string_view bytes) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char byte : bytes) {
        // High bits that fall off the 32-bit buffer are spent already: at most five bits wait when
        // a byte comes in.
        buffer = (buffer << 8U) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text += alphabet[(buffer >> static_cast<unsigned>(bits)) & 0x3FU];
        }
    }
    if (bits > 0) {
        text += alphabet[(buffer << static_cast<unsigned>(6 - bits)) & 0x3FU];
    }
    return text;
}

// As the service writes its dates: seven digits of fraction and "Z".
std::string dotNetDateText(Date date) {
    // Relies on `dateText` giving a ten-character date, one separator at index 10 and a fraction
    // of three digits, which the four zeros extend to seven.
    std::string text = dateText(date);
    text[10] = 'T';
    return text + "0000Z";
}

std::string randomHex(std::size_t digits) {
    // One generator per thread, seeded once, so that server threads need no lock for it. Each
    // digit takes the low four bits of a draw.
    thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < digits; ++i) {
        text += hex[random() & 0xFU];
    }
    return text;
}

// The query as the service reads it: "+" stays a plus, as the client encodes a space as %20.
std::string percentDecoded(std::string_view text) {
    return httplib::detail::decode_url(std::string(text), false);
}

// Splits at "&" and "=" before decoding, so that an escaped %26 or %3D stays inside its name or
// value. Order, duplicates and empty items are kept: "a=1&&b" gives ("a", "1"), ("", "") and ("b",
// "").
std::vector<std::pair<std::string, std::string>> queryItems(std::string_view raw) {
    std::vector<std::pair<std::string, std::string>> items;
    while (!raw.empty()) {
        const auto end = std::min(raw.find('&'), raw.size());
        const auto item = raw.substr(0, end);
        const auto equals = item.find('=');
        items.emplace_back(percentDecoded(item.substr(0, equals)),
                           equals == std::string_view::npos ? "" : percentDecoded(item.substr(equals + 1)));
        // The last item has no "&" after it, so `end + 1` would go one past the text; removing
        // more than a view holds is undefined.
        raw.remove_prefix(std::min(end + 1, raw.size()));
    }
    return items;
}

// Changes ASCII letters only and ignores the locale, which is enough for header names and UUID
// texts.
std::string lowerCased(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    });
    return result;
}

nlohmann::json message(std::string_view text) {
    return {{"errorMessage", text}};
}

// The refusal of a malformed field differs from `message`: it has a title and puts the problem
// under the field's name.
nlohmann::json validation(std::string_view field, std::string_view problem) {
    return {{"title", "One or more validation errors occurred."}, {"errors", {{field, {problem}}}}};
}

// The texts `keys` of a request body; none (with the answer to give) when one is missing.
std::optional<std::vector<std::string>>
fields(const nlohmann::json& body, std::initializer_list<const char*> keys, nlohmann::json& refusal) {
    // The values come back in the order of `keys`, and callers pick them by position, so a key
    // added in the middle of a list shifts the indexes after it.
    std::vector<std::string> values;
    for (const auto* key : keys) {
        const auto found = body.find(key);
        // A null or a number counts as missing, while an empty string passes. The first key that
        // fails ends the search, so the refusal names one field even if several are missing.
        if (found == body.end() || !found->is_string()) {
            refusal = validation(key, std::string("The ") + key + " field is required.");
            return std::nullopt;
        }
        values.push_back(found->get<std::string>());
    }
    return values;
}

} // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    const auto wanted = lowerCased(name);
    for (const auto& [key, value] : headers) {
        if (lowerCased(key) == wanted) {
            return value;
        }
    }
    return std::nullopt;
}

// The signature part is the same in every token, so two tokens differ only through their claims.
// `liveToken` looks the whole text up instead of decoding it.
std::string accessTokenText(const nlohmann::json& claims) {
    return base64URL(R"({"alg":"none","typ":"JWT"})") + "." + base64URL(claims.dump()) + "." +
           base64URL("fake-signature");
}

FakeService::Answer FakeService::refusal(int status, std::string_view message) {
    return {status, {{"errorMessage", message}}};
}

FakeService::FakeService() : FakeService(Options{}) {}

// Members are initialized in their declared order: `options_` first, then the certificate that
// reads it, then the server that needs both. The initializers must read `options_`, as the
// parameter has been moved from. The certificate is made for plain http too.
FakeService::FakeService(Options options)
    : options_(std::move(options)),
      certificate_(options_.certificatePem.empty()
                       ? SelfSignedCertificate(options_.certificateNames.c_str())
                       : SelfSignedCertificate(options_.certificatePem, options_.certificateKeyPem)),
      server_(options_.https
                  ? std::make_unique<httplib::SSLServer>(certificate_.certificate(), certificate_.key())
                  : std::make_unique<httplib::Server>()) {
    if (!server_->is_valid()) {
        throw std::runtime_error("Starting the fake service failed: its TLS set-up was refused");
    }
    // Held answers each keep a worker; the library's default pool is as small as the machine.
    server_->new_task_queue = [] { return new httplib::ThreadPool(64); };
    // Lets one connection carry up to 1000 requests; a lower limit could close a connection whose
    // reuse a test reads from `remotePort`.
    server_->set_keep_alive_max_count(1000);
    // The HTTP library refuses a form body over 8 KiB (what `curl -d` sends) before any endpoint sees it,
    // with a bare 413: the refusal says why and how to send it instead.
    server_->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&,
                                                                       httplib::Response& response) {
        // A 413 that already has a body, such as a scripted one, is left as it is.
        if (response.status != 413 || !response.body.empty()) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        response.set_content(nlohmann::json{{"errorMessage", formBodyTooLarge}}.dump(), "application/json");
        return httplib::Server::HandlerResponse::Handled;
    }));
    // One handler takes all paths of the five methods; choosing the endpoint is left to `serve`,
    // so that faults and recording apply to unknown paths as well.
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Patch(".*", handler);
    server_->Delete(".*", handler);
    // Binding comes before the listening thread starts, so the port is known once the constructor
    // returns. A failure leaves `port_` at zero or below in both branches, and throwing at that
    // point leaves no thread to join.
    if (options_.port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else if (server_->bind_to_port("127.0.0.1", options_.port)) {
        port_ = options_.port;
    }
    if (port_ <= 0) {
        throw std::runtime_error("Starting the fake service failed: no port could be bound");
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping a server that has not begun listening would leave it listening for ever.
    while (!server_->is_running()) {
        std::this_thread::yield();
    }
}

FakeService::~FakeService() {
    {
        // Held and delayed requests must be woken before the join: the listening thread ends only
        // after its workers have, and a worker with a held request would otherwise wait for a
        // release that never comes.
        std::scoped_lock guard(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    thread_.join();
}

std::string FakeService::baseURL() const {
    return std::string(options_.https ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

std::string FakeService::certificatePem() const {
    return certificate_.pem();
}

std::string FakeService::certificateKeyPem() const {
    return certificate_.keyPem();
}

void FakeService::setClock(Clock now) {
    // Tokens store the instant they expire, which is compared with this clock at each check, so
    // moving the clock forward expires tokens that are already out.
    std::scoped_lock guard(mutex_);
    options_.now = std::move(now);
}

void FakeService::setTokenLifetimes(seconds access, seconds refresh) {
    // Counts for tokens issued from now on; earlier ones keep the instant they were given.
    std::scoped_lock guard(mutex_);
    options_.accessTokenLifetime = access;
    options_.refreshTokenLifetime = refresh;
}

void FakeService::script(const std::string& path, Fault fault) {
    std::scoped_lock guard(mutex_);
    faults_[path].push_back(std::move(fault));
}

void FakeService::releaseHeld() {
    {
        std::scoped_lock guard(mutex_);
        // A counter instead of a flag, so that one call frees the requests held now and none that
        // come later. A request held at 0 goes on when this becomes 1; the next held request notes
        // 1 and waits for 2.
        ++releases_;
    }
    changed_.notify_all();
}

std::vector<RecordedRequest> FakeService::requests() const {
    // Returns a copy made under the lock, as server threads may append to the list at any moment.
    std::scoped_lock guard(mutex_);
    return requests_;
}

std::vector<RecordedRequest> FakeService::requests(std::string_view path) const {
    std::scoped_lock guard(mutex_);
    std::vector<RecordedRequest> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [&](const RecordedRequest& request) { return request.path == path; });
    return found;
}

bool FakeService::waitForRequests(std::string_view path, std::size_t count, milliseconds timeout) const {
    std::unique_lock guard(mutex_);
    // Counts all requests to the path since the service started, not since this call, so a second
    // wait needs the running total. Gives false if the timeout passes first.
    return changed_.wait_for(guard, timeout, [&] {
        return static_cast<std::size_t>(std::ranges::count_if(
                   requests_, [&](const RecordedRequest& request) { return request.path == path; })) >= count;
    });
}

void FakeService::addUser(const std::string& email, const std::string& password) {
    // The address also serves as user name and display name. Adding an address that exists
    // replaces its account, with a new user id.
    std::scoped_lock guard(mutex_);
    accounts_[email] = {
        lowerCased(Uuid::random().text()), email, email, email, "US", passwordDigest(password),
        lowerCased(Uuid::random().text()), false};
}

std::optional<bool> FakeService::knowsGuest(const std::string& email) const {
    // An empty result means no such account. Testing the result itself therefore asks whether the
    // account exists; its value says whether it is a guest's.
    std::scoped_lock guard(mutex_);
    const auto found = accounts_.find(email);
    return found == accounts_.end() ? std::nullopt : std::optional(found->second.isGuest);
}

std::size_t FakeService::accountCount() const {
    std::scoped_lock guard(mutex_);
    return accounts_.size();
}

std::optional<std::string> FakeService::resetCode(const std::string& email) const {
    std::scoped_lock guard(mutex_);
    const auto found = resetCodes_.find(email);
    return found == resetCodes_.end() ? std::nullopt : std::optional(found->second);
}

// Runs on a server thread for each request, so several calls overlap. The lock covers recording
// and the fault's waiting; the answer is made after it is released, since `serve` and
// `publishedFile` take it themselves.
void FakeService::handle(const httplib::Request& request, httplib::Response& response) {
    RecordedRequest recorded;
    recorded.method = request.method;
    // Takes the raw target, as the library's own path is already decoded. "/api/v1/echo/a%2Fb?x=1"
    // gives the path "api/v1/echo/a%2Fb" and the raw query "x=1"; faults, files and endpoints are
    // matched against that undecoded path.
    std::string_view target = request.target;
    if (target.starts_with('/')) {
        target.remove_prefix(1);
    }
    const auto question = target.find('?');
    recorded.path = std::string(target.substr(0, question));
    if (question != std::string_view::npos) {
        recorded.rawQuery = std::string(target.substr(question + 1));
        recorded.query = queryItems(recorded.rawQuery);
    }
    for (const auto& [name, value] : request.headers) {
        recorded.headers.emplace_back(name, value);
    }
    recorded.body = request.body;
    for (const auto& [field, file] : request.files) {
        recorded.files.push_back({file.name, file.filename, file.content_type, file.content});
    }
    recorded.remotePort = request.remote_port;

    std::optional<Fault> fault;
    {
        std::unique_lock guard(mutex_);
        // Recorded before any waiting, so that `waitForRequests` sees a request that is still
        // held.
        requests_.push_back(recorded);
        if (auto found = faults_.find(recorded.path); found != faults_.end() && !found->second.empty()) {
            // Taken off the queue before the wait, so that a second request to the path meets the
            // next fault even while this one is held.
            fault = std::move(found->second.front());
            found->second.pop_front();
        }
        changed_.notify_all();
        if (fault && fault->held) {
            // Read under the same lock that `releaseHeld` takes, so no release can slip in
            // between. Waiting gives the lock up, and other requests go on meanwhile.
            const auto release = releases_;
            changed_.wait(guard, [&] { return stopping_ || releases_ != release; });
        }
        if (fault && fault->delay.count() > 0) {
            changed_.wait_for(guard, fault->delay, [&] { return stopping_; });
        }
    }

    if (fault && fault->servedBeforeDrop) {
        // Keeps what the request changes and discards the answer. The drop itself comes from
        // `dropped`: without that flag the request would go on to the branches below and could be
        // served a second time.
        static_cast<void>(serve(recorded));
    }
    if (fault && fault->dropped) {
        // Promises 100 bytes and then fails to provide them, which makes the library close the
        // connection once the headers are out.
        response.set_content_provider(100, "application/json",
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    } else if (fault && fault->oversizedBytes > 0) {
        // The providers below run after `handle` has returned, so they may not refer to its
        // locals: the filler is static and the total is copied into the lambda.
        static const std::string filler(64 * 1024, ' ');
        const auto total = fault->oversizedBytes;
        if (fault->chunked) {
            response.set_chunked_content_provider(
                "application/json", [total](std::size_t offset, httplib::DataSink& sink) {
                    // `offset` is what has been sent so far. For 100000 bytes the calls write
                    // 65536 and then 34464, and the next one ends the body.
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    return sink.write(filler.data(), std::min(filler.size(), total - offset));
                });
        } else {
            response.set_content_provider(
                total, "application/json", [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                    // `length` is what remains of the promised total, so the library calls again
                    // until that is used up.
                    return sink.write(filler.data(), std::min(filler.size(), length));
                });
        }
    } else if (fault && fault->status != 0) {
        // A fault whose status is 0, such as a plain hold or delay, does not come here and gets
        // the service's normal answer after its wait.
        response.status = fault->status;
        response.set_content(fault->body, "application/json");
        if (!fault->location.empty()) {
            response.set_header("Location", fault->location);
        }
    } else if (auto file = publishedFile(recorded)) {
        response.status = 200;
        response.set_content(file->bytes, file->contentType);
    } else {
        const Answer answer = serve(recorded);
        response.status = answer.status;
        // A null body sends the status alone, as for a 204, instead of the text "null".
        if (!answer.body.is_null()) {
            response.set_content(answer.body.dump(), "application/json");
        }
    }
    if (options_.log) {
        options_.log(recorded.method + " /" + recorded.path + " -> " + std::to_string(response.status));
    }
    // Called outside the lock, so it may call back into the service, and before the library sends
    // the response: what it does is finished when the client reads the answer.
    if (options_.changed && recorded.method != "GET") {
        options_.changed();
    }
}

void FakeService::addEndpoint(Endpoint endpoint) {
    std::scoped_lock guard(mutex_);
    endpoints_.push_back(std::move(endpoint));
}

bool FakeService::isAuthorized(const RecordedRequest& request) const {
    // Takes the lock itself, which suits added endpoints, as they run outside it. Code that
    // already holds the lock has to use `liveToken`.
    std::scoped_lock guard(mutex_);
    return liveToken(request) != nullptr;
}

void FakeService::publishFile(const std::string& path, std::string bytes, std::string contentType) {
    std::scoped_lock guard(mutex_);
    files_[path] = {std::move(bytes), std::move(contentType)};
}

std::optional<FakeService::PublishedFile> FakeService::publishedFile(const RecordedRequest& request) const {
    std::scoped_lock guard(mutex_);
    const auto found = files_.find(request.path);
    // Other methods on a published path go on to `serve`.
    if (request.method != "GET" || found == files_.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Points into `accessTokens_`, so the result may be used only while the caller keeps the lock. The
// scheme must read exactly "Bearer " with its space, seven characters, and the rest must equal an
// issued text.
const FakeService::Issued* FakeService::liveToken(const RecordedRequest& request) const {
    const auto authorization = request.header("Authorization");
    const auto token = authorization && authorization->starts_with("Bearer ")
                           ? accessTokens_.find(authorization->substr(7))
                           : accessTokens_.end();
    // The instant of expiry itself counts as expired: a token issued at 12:00:00 for 3600 seconds
    // is refused from 13:00:00 on.
    return token == accessTokens_.end() || token->second.expires <= options_.now() ? nullptr : &token->second;
}

FakeService::Answer FakeService::serve(const RecordedRequest& request) {
    std::vector<Endpoint> added;
    {
        std::scoped_lock guard(mutex_);
        // Copied so that the endpoints run without the lock; one that calls `isAuthorized` would
        // otherwise block on it for ever.
        added = endpoints_;
    }
    for (const auto& endpoint : added) {
        if (auto answer = endpoint(request)) {
            return std::move(*answer);
        }
    }
    // Matches by prefix and for any method, so it comes before the table, which wants the exact
    // path and a POST. `echo` locks for itself.
    if (request.path.starts_with("api/v1/echo")) {
        return echo(request);
    }
    using Endpoint = Answer (FakeService::*)(const nlohmann::json&);
    // These handlers change accounts and tokens without locking: `serve` holds the lock around
    // them.
    static const std::map<std::string, Endpoint, std::less<>> endpoints{
        {"api/v2/auth/login", &FakeService::login},
        {"api/v2/auth/register/guest", &FakeService::registerGuest},
        {"api/v2/auth/register/user", &FakeService::registerUser},
        {"api/v2/auth/refresh-token", &FakeService::refreshToken},
        {"api/v2/auth/password/reset/code", &FakeService::requestReset},
        {"api/v2/auth/password/reset", &FakeService::reset},
    };
    const auto endpoint = endpoints.find(request.path);
    if (endpoint == endpoints.end() || request.method != "POST") {
        return {404, nullptr};
    }
    // With exceptions turned off, broken JSON gives a discarded value, which is no object, so it
    // gets the same 400 as an array or a number.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object()) {
        return {400, {{"title", "The request body is not a JSON object."}}};
    }
    Answer answer;
    {
        // Held through the whole handler, so that checking for an account and adding it are one
        // step for simultaneous registrations.
        std::scoped_lock guard(mutex_);
        answer = (this->*endpoint->second)(body);
    }
    // Comes after the lock is released. Refused registrations are not told.
    if (answer.status == 200 && request.path.starts_with("api/v2/auth/register/")) {
        tellRegistered(answer);
    }
    return answer;
}

FakeService::Answer FakeService::authenticated(const ServiceAccount& account) {
    const Date now = options_.now();
    // Goes into the "jti" claim and keeps apart two tokens issued to one account within the same
    // second, whose claims would otherwise be equal and share one entry in `accessTokens_`.
    const auto number = ++issuedCount_;
    const Date accessExpires = now + options_.accessTokenLifetime;
    const nlohmann::json claims{
        {"nameid", account.userId},
        {"email", account.email},
        {"upn", account.username},
        {"unique_name", account.displayName},
        {"IsGuest", account.isGuest ? "True" : "False"},
        {"DeviceId", account.deviceId},
        {"Country", account.country},
        {"jti", std::to_string(number)},
        {"exp", duration_cast<seconds>(accessExpires.time_since_epoch()).count()},
    };
    const std::string access = accessTokenText(claims);
    const std::string refresh = "refresh-" + randomHex(32);
    const Date refreshExpires = now + options_.refreshTokenLifetime;
    // Tokens name their account by e-mail address, not by pointer, as accounts can be replaced or
    // erased while tokens are out. Earlier tokens of the account stay valid.
    accessTokens_[access] = {account.email, accessExpires};
    refreshTokens_[refresh] = {account.email, refreshExpires};
    return {200,
            {{"data",
              {{"userId", account.userId},
               {"token", access},
               {"refreshToken", refresh},
               {"refreshTokenExpires", dotNetDateText(refreshExpires)},
               {"profilePicture", nullptr}}}}};
}

FakeService::Answer FakeService::login(const nlohmann::json& body) {
    nlohmann::json refusal;
    const auto given = fields(body, {"email", "password"}, refusal);
    if (!given) {
        return {400, refusal};
    }
    // The address is matched exactly, letter case included.
    const auto found = accounts_.find((*given)[0]);
    if (found == accounts_.end()) {
        return {404, message("No account uses this e-mail address.")};
    }
    if (!matchesDigest(found->second.passwordDigest, (*given)[1])) {
        return {400, message("The e-mail address or the password is wrong.")};
    }
    return authenticated(found->second);
}

FakeService::Answer FakeService::registerGuest(const nlohmann::json& body) {
    nlohmann::json refusal;
    const auto given =
        fields(body, {"userId", "username", "displayName", "country", "deviceId", "sourcePlatform"}, refusal);
    if (!given) {
        return {400, refusal};
    }
    const auto& values = *given;
    if (!Uuid::parse(values[0])) {
        return {400, validation("userId", "The user id is not a UUID.")};
    }
    // A guest is known by its generated e-mail address, sent as its user name; its password is its device id.
    if (const auto found = accounts_.find(values[1]);
        found != accounts_.end() && found->second.deviceId != values[4]) {
        return {409, message("That name is taken.")};
    }
    // Reached for a new name or for a repeat from the same device, which replaces the stored guest
    // with the values sent now. "sourcePlatform" is required but not kept.
    ServiceAccount guest{values[0], values[1], values[1], values[2], values[3], passwordDigest(values[4]),
                         values[4], true};
    accounts_[guest.email] = guest;
    return authenticated(guest);
}

FakeService::Answer FakeService::registerUser(const nlohmann::json& body) {
    nlohmann::json refusal;
    const auto given = fields(
        body, {"username", "email", "password", "confirmPassword", "displayName", "country", "deviceId"},
        refusal);
    if (!given) {
        return {400, refusal};
    }
    const auto& values = *given;
    if (values[2] != values[3]) {
        return {400, validation("confirmPassword", "The passwords differ.")};
    }
    // Checked before the guest is looked for, so that a refused registration leaves the guest
    // account in place.
    if (accounts_.contains(values[1])) {
        return {409, message("An account already uses this e-mail address.")};
    }
    // The guest of this device becomes the user and keeps its id.
    std::string userId = lowerCased(Uuid::random().text());
    const auto guest = std::ranges::find_if(accounts_, [&](const auto& entry) {
        return entry.second.isGuest && entry.second.deviceId == values[6];
    });
    if (guest != accounts_.end()) {
        // The id is copied before the erase, which invalidates `guest`. Refresh tokens of the
        // guest's own address find no account afterwards, and `refreshToken` refuses them.
        userId = guest->second.userId;
        accounts_.erase(guest);
    }
    ServiceAccount user{userId,    values[1], values[0], values[4], values[5], passwordDigest(values[2]),
                        values[6], false};
    accounts_[user.email] = user;
    return authenticated(user);
}

FakeService::Answer FakeService::refreshToken(const nlohmann::json& body) {
    nlohmann::json refusal;
    const auto given = fields(body, {"token"}, refusal);
    if (!given) {
        return {400, refusal};
    }
    const auto found = refreshTokens_.find((*given)[0]);
    if (found == refreshTokens_.end() || found->second.expires <= options_.now()) {
        return {400, message("The refresh token is not valid.")};
    }
    const auto account = accounts_.find(found->second.email);
    // A refresh token works once: it is removed here and `authenticated` issues a new pair. The
    // account is looked up first because the address is read from this entry.
    refreshTokens_.erase(found);
    if (account == accounts_.end()) {
        return {400, message("The refresh token is not valid.")};
    }
    return authenticated(account->second);
}

FakeService::Answer FakeService::requestReset(const nlohmann::json& body) {
    nlohmann::json refusal;
    const auto given = fields(body, {"email"}, refusal);
    if (!given) {
        return {400, refusal};
    }
    // Unknown addresses get the same answer, so that the call tells nobody which addresses have accounts.
    if (accounts_.contains((*given)[0])) {
        // The remainder is 0 to 899999, so the code always has six digits: a draw of 1234567
        // leaves 334567 and gives 434567. A new code replaces the address's earlier one.
        const std::string code = std::to_string(100000 + std::random_device{}() % 900000);
        resetCodes_[(*given)[0]] = code;
        if (options_.log) {
            // Runs with the lock held, unlike the line logged for each request, so the log
            // function must not call back into the service.
            options_.log("Reset code for " + (*given)[0] + ": " + code);
        }
    }
    return {204, nullptr};
}

FakeService::Answer FakeService::reset(const nlohmann::json& body) {
    nlohmann::json refusal;
    const auto given = fields(body, {"email", "resetCode", "newPassword"}, refusal);
    if (!given) {
        return {400, refusal};
    }
    const auto code = resetCodes_.find((*given)[0]);
    const auto account = accounts_.find((*given)[0]);
    // The ends are tested before the entries are read. A wrong code, an address without a code and
    // an unknown account all get the same answer.
    if (code == resetCodes_.end() || code->second != (*given)[1] || account == accounts_.end()) {
        return {400, message("The reset code is wrong or has expired.")};
    }
    // A code is spent by the reset that succeeds; a failed attempt leaves it usable.
    resetCodes_.erase(code);
    account->second.passwordDigest = passwordDigest((*given)[2]);
    return {204, nullptr};
}

FakeService::Answer FakeService::echo(const RecordedRequest& request) {
    std::scoped_lock guard(mutex_);
    const Issued* token = liveToken(request);
    if (token == nullptr) {
        return {401, nullptr};
    }
    // Starts as an array so that no query gives [] and not null. Items are pairs in an array, as
    // an object would lose order and repeats: "a=1&a=2" gives [["a","1"],["a","2"]].
    nlohmann::json query = nlohmann::json::array();
    for (const auto& [name, value] : request.query) {
        query.push_back({name, value});
    }
    nlohmann::json files = nlohmann::json::array();
    for (const auto& file : request.files) {
        files.push_back({{"fieldName", file.fieldName},
                         {"fileName", file.fileName},
                         {"contentType", file.contentType},
                         {"content", file.content}});
    }
    return {200,
            {{"data",
              {{"method", request.method},
               {"files", files},
               {"path", request.path},
               {"query", query},
               {"body", request.body},
               {"contentType", request.header("Content-Type").value_or("")},
               {"email", token->email}}}}};
}

} // namespace keystrel::testing
