#include "app/results/model/HTTPSessionRatingSender.h"

#include "app/results/model/SessionRatingError.h"
#include "telemetry/SecretsFile.h"

#include <curl/curl.h>
#include <mutex>

namespace keystrel {

namespace {

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::optional<std::string> part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || text == nullptr) {
        return std::nullopt;
    }
    std::string value(text);
    curl_free(text);
    return value;
}

bool isLoopbackHost(const std::string& host) {
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

std::size_t ignoreBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

} // namespace

HTTPSessionRatingSender::HTTPSessionRatingSender(std::string endpoint, Options options)
    : endpoint_(std::move(endpoint)), options_(std::move(options)) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HTTPSessionRatingSender::isAcceptedEndpoint(const std::string& text, const Options& options) {
    Url url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return false;
    }
    const auto scheme = part(url.get(), CURLUPART_SCHEME);
    const auto host = part(url.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty()) {
        return false;
    }
    return *scheme == "https" || (options.allowsLoopbackHttp && *scheme == "http" && isLoopbackHost(*host));
}

std::unique_ptr<HTTPSessionRatingSender>
HTTPSessionRatingSender::fromSecrets(const std::optional<std::filesystem::path>& secretsFile,
                                     Options options) {
    if (!secretsFile) {
        return nullptr;
    }
    const auto endpoint = readSecret(*secretsFile, secretKey);
    if (!endpoint || !isAcceptedEndpoint(*endpoint, options)) {
        return nullptr;
    }
    return std::unique_ptr<HTTPSessionRatingSender>(
        new HTTPSessionRatingSender(*endpoint, std::move(options)));
}

void HTTPSessionRatingSender::send(const SessionRatingSubmission& submission) {
    const std::string body = encodeSessionRating(submission);
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        throw SessionRatingError("the HTTP client could not be created");
    }
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    curl_slist_append(headers.get(), "Expect:");
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, endpoint_.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, options_.allowsLoopbackHttp ? "http,https" : "https");
    // A redirect may move the endpoint but never off https.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (options_.certificateAuthorities) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, options_.certificateAuthorities->c_str());
    }
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count() * 1000));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, ignoreBody);

    if (auto result = curl_easy_perform(handle); result != CURLE_OK) {
        throw SessionRatingError(curl_easy_strerror(result));
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // 0 is an answer that is not HTTP, which counts as accepted.
    if (status != 0 && (status < 200 || status > 299)) {
        throw SessionRatingError("the server answered with status " + std::to_string(status));
    }
}

} // namespace keystrel
