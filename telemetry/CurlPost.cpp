/*
 * Sends one JSON body as a blocking POST and reduces the outcome to a status or an error text.
 * Locals own the libcurl handles and the header list, and `performStoppably` runs the transfer so
 * that the stop token can end it. A reply such as 503 is still an answer with a status; the error
 * text covers failed set-up, a stop and libcurl's own errors.
 */
#include "telemetry/CurlPost.h"

#include "telemetry/CurlTransfer.h"

#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace keystrel {

namespace {

std::size_t ignoreBody(char*, std::size_t size, std::size_t count, void*) {
    // Claims the whole chunk as consumed; a smaller count would make libcurl fail the transfer
    // with a write error.
    return size * count;
}

} // namespace

CurlPost::Answer CurlPost::perform() const {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        return {std::nullopt, "the HTTP client could not be created"};
    }
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    // An empty "Expect:" keeps libcurl from adding its own header and waiting for a go-ahead on large bodies.
    curl_slist_append(headers.get(), "Expect:");
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols.c_str());
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (certificateAuthorities) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, certificateAuthorities->c_str());
    }
    // Bounds the whole transfer, connecting included; 0 would mean no limit.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps libcurl from using signals for its timeouts, which is unsafe with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying the bytes, so `body` must stay unchanged until
    // the transfer ends.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, ignoreBody);

    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi) {
        return {std::nullopt, "the HTTP client could not be created"};
    }
    const auto result = performStoppably(multi.get(), handle, stop);
    if (!result) {
        return {std::nullopt, "the transfer was stopped"};
    }
    if (*result != CURLE_OK) {
        return {std::nullopt, curl_easy_strerror(*result)};
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), {}};
}

} // namespace keystrel
