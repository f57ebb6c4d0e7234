/*
 * Drives one easy handle on the calling thread, alternating between moving the transfer on and
 * sleeping until there is activity, a wake-up or a second has passed. Stop callbacks only wake the
 * sleeper; the loop itself then sees the request and gives up.
 */
#include "telemetry/CurlTransfer.h"

namespace keystrel {

std::optional<CURLcode> performStoppably(CURLM* multi, CURL* easy, const std::stop_token& stop,
                                         const std::stop_token& closing) {
    const auto stopped = [&] { return stop.stop_requested() || closing.stop_requested(); };
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    bool abandoned = false;
    CURLcode result = CURLE_OK;
    {
        // Wake the wait below at once rather than at its next one-second turn.
        const auto wake = [multi] { curl_multi_wakeup(multi); };
        // A stop requested before this point runs the callback right here, and the loop's first
        // check catches it.
        std::stop_callback wakeOnStop(stop, wake);
        std::stop_callback wakeOnClosing(closing, wake);
        int running = 1;
        while (running > 0) {
            if (stopped()) {
                abandoned = true;
                break;
            }
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                break;
            }
            if (running > 0 && curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                break;
            }
        }
        int left = 0;
        // `curl_multi_perform` reports only failures of the multi handle; the transfer's own
        // result arrives in its done message.
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE) {
                result = message->data.result;
            }
        }
    }
    curl_multi_remove_handle(multi, easy);
    if (abandoned) {
        return std::nullopt;
    }
    return result;
}

} // namespace keystrel
