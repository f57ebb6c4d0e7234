/*
 * Posts a session rating to an endpoint taken from the secrets. The address is checked once,
 * before a sender exists, so a missing or refused one gives no sender at all. Sending then either
 * returns after a 2xx status or throws SessionRatingError.
 */
#include "app/results/model/HTTPSessionRatingSender.h"

#include "app/results/model/SessionRatingError.h"
#include "telemetry/CurlPost.h"
#include "telemetry/SecretsFile.h"

#include <curl/curl.h>

namespace keystrel {

namespace {

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// curl allocates the returned text, so it is copied before curl_free releases it. A part the URL
// lacks gives nothing.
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

} // namespace

HTTPSessionRatingSender::HTTPSessionRatingSender(std::string endpoint, Options options)
    : endpoint_(std::move(endpoint)), options_(std::move(options)) {}

bool HTTPSessionRatingSender::isAcceptedEndpoint(const std::string& text, const Options& options) {
    Url url(curl_url(), curl_url_cleanup);
    // Without flags curl does not guess a scheme, so a bare host name fails here.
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

// A null result means that ratings cannot be sent with these secrets and options.
std::unique_ptr<HTTPSessionRatingSender> HTTPSessionRatingSender::fromSecrets(const Secrets& secrets,
                                                                              Options options) {
    const auto endpoint = secrets.value(secretKey);
    if (!endpoint || !isAcceptedEndpoint(*endpoint, options)) {
        return nullptr;
    }
    return std::unique_ptr<HTTPSessionRatingSender>(
        new HTTPSessionRatingSender(*endpoint, std::move(options)));
}

void HTTPSessionRatingSender::send(const SessionRatingSubmission& submission) {
    CurlPost post{endpoint_,
                  encodeSessionRating(submission),
                  timeout,
                  options_.allowsLoopbackHttp ? "http,https" : "https",
                  options_.certificateAuthorities,
                  options_.closing};
    const CurlPost::Answer answer = post.perform();
    // No status means that no HTTP answer came, so the transfer's own error becomes the reason.
    if (!answer.status) {
        throw SessionRatingError(answer.error);
    }
    // Only the endpoint's own acceptance counts: a redirect, which is not followed, is refused like any
    // other status.
    if (*answer.status < 200 || *answer.status > 299) {
        throw SessionRatingError("the server answered with status " + std::to_string(*answer.status));
    }
}

} // namespace keystrel
