/*
 * Performs HTTP exchanges with libcurl on handles that are pooled between calls. send checks the
 * stop tokens and the URL, builds the header list, takes an idle Connection or makes one, sets
 * every option afresh and runs the transfer through performStoppably. The body arrives in collect,
 * which enforces the size limit. The handle goes back to the pool before the outcome is turned
 * into an answer or an exception. The mutex guards only the pool, so transfers on different
 * handles run side by side.
 */
#include "api/client/CurlTransport.h"

#include "api/APIError.h"
#include "api/client/URLParts.h"
#include "core/Cancelled.h"
#include "telemetry/CurlTransfer.h"

#include <curl/curl.h>
#include <stdexcept>
#include <string_view>

namespace keystrel {

namespace {

// Idle handles kept for reuse; each holds its open connections.
constexpr std::size_t keptConnections = 8;

// The state that collect shares with send; overLimit keeps the reason for an abort that libcurl
// reports only as a write error.
struct Answer {
    std::string body;
    std::size_t limit = 0;
    bool overLimit = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    auto& answer = *static_cast<Answer*>(target);
    const std::size_t length = size * count;
    // Checked before appending, so the body never grows past the limit; a piece that ends exactly
    // on it is still taken. Returning less than the offered length makes libcurl abort the
    // transfer.
    if (answer.body.size() + length > answer.limit) {
        answer.overLimit = true;
        return 0;
    }
    answer.body.append(data, length);
    return length;
}

// The explicit length keeps the NUL in the set: without it the view would end there. A NUL in a
// header would cut the line short at c_str().
constexpr std::string_view lineBreaks{"\r\n\0", 3};

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void append(HeaderList& list, const std::string& line) {
    curl_slist* grown = curl_slist_append(list.get(), line.c_str());
    if (grown == nullptr) {
        throw std::bad_alloc();
    }
    // The grown list contains the old entries, so ownership is released first; a reset alone would
    // free the entries still in use. When the append fails, the old list is untouched and still
    // owned.
    list.release();
    list.reset(grown);
}

HeaderList headerList(const HTTPRequest& request) {
    HeaderList list(nullptr, curl_slist_free_all);
    bool namesContentType = false;
    for (const auto& [name, value] : request.headers) {
        // A line break would let a value start headers of its own.
        if ((name + value).find_first_of(lineBreaks) != std::string::npos) {
            throw std::invalid_argument("a request header holds a line break");
        }
        // The comparison is exact, so a caller must spell the name "Content-Type" for its header
        // to count here.
        namesContentType = namesContentType || name == "Content-Type";
        append(list, name + ": " + value);
    }
    // libcurl would otherwise add a form content type of its own to a body it sends, and wait for a go-ahead
    // before large ones.
    if (!namesContentType) {
        // A name with nothing after the colon tells libcurl to leave out its own header of that
        // name.
        append(list, "Content-Type:");
    }
    append(list, "Expect:");
    return list;
}

// A POST, PUT, PATCH or DELETE without a body still counts, which makes libcurl announce a length
// of zero.
bool sendsBody(const HTTPRequest& request) {
    return request.hasBody || (request.method != "GET" && request.method != "HEAD");
}

} // namespace

struct CurlTransport::Connection {
    // The multi handle keeps the connection cache, so both live and are reused together.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    // Declared after the multi handle and so destroyed before it.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};

    Connection() {
        if (!multi || !easy) {
            throw std::bad_alloc();
        }
    }
};

CurlTransport::CurlTransport(Options options) : options_(std::move(options)) {
    static std::once_flag initialised;
    // The global set-up must happen once per process, before the first handle is made, however
    // many transports are constructed.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransport::CurlTransport() : CurlTransport(Options{}) {}

CurlTransport::~CurlTransport() = default;

std::unique_ptr<CurlTransport::Connection> CurlTransport::takeConnection() {
    {
        // The lock covers only the list; a new Connection is made outside it so that other threads
        // need not wait.
        std::scoped_lock guard(mutex_);
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
    }
    return std::make_unique<Connection>();
}

void CurlTransport::returnConnection(std::unique_ptr<Connection> connection) {
    std::scoped_lock guard(mutex_);
    // With eight handles already idle, the returned one is destroyed and its open connections
    // close.
    if (idle_.size() < keptConnections) {
        idle_.push_back(std::move(connection));
    }
}

HTTPResponse CurlTransport::send(const HTTPRequest& request, std::stop_token stop) {
    if (stop.stop_requested() || options_.closing.stop_requested()) {
        throw Cancelled();
    }
    const auto target = urlParts(request.url);
    if (!target) {
        throw APIError::offline();
    }
    const bool plainAllowed = options_.allowsPlainLoopback && isLoopbackHost(target->host);
    auto headers = headerList(request);
    auto connection = takeConnection();
    CURL* easy = connection->easy.get();
    // A reset keeps the handle's open connections, its DNS cache and its TLS sessions.
    curl_easy_reset(easy);
    Answer answer;
    answer.limit = options_.maximumAnswerBytes;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, plainAllowed ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (options_.certificateAuthorities) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, options_.certificateAuthorities->c_str());
    }
    // Keeps libcurl from using signals for its time-outs, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
    // Fewer than one byte per second throughout idleTimeout ends the transfer as timed out,
    // separately from the limit on the whole exchange.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options_.idleTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Replaces only the method's name in the request; whether a body is sent is decided by the
    // options below.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (sendsBody(request)) {
        // libcurl keeps this pointer without copying, so the request must outlive the transfer.
        // The size is given separately because the body may contain NUL bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    // Refuses an answer whose announced length is too large before its body is read; collect
    // covers those that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maximumAnswerBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);

    const auto result = performStoppably(connection->multi.get(), easy, stop, options_.closing);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // The status must be read before this, since another thread may take and reset the handle at
    // once. The idle handle still points at this call's locals until the reset at its next use.
    returnConnection(std::move(connection));

    if (!result) {
        throw Cancelled();
    }
    // Must precede the general check: an abort by collect is also a failed result and would
    // otherwise be reported as offline.
    if (answer.overLimit || *result == CURLE_FILESIZE_EXCEEDED) {
        throw APIError::invalidResponse(static_cast<int>(status));
    }
    if (*result != CURLE_OK) {
        throw APIError::offline(*result == CURLE_OPERATION_TIMEDOUT);
    }
    return {static_cast<int>(status), std::move(answer.body)};
}

} // namespace keystrel
