#pragma once

#include <curl/curl.h>
#include <optional>
#include <stop_token>

namespace keystrel {

// Runs `easy` on `multi` (which it is added to for the transfer alone) until the transfer ends; a stop
// request on `stop` or `closing` ends it at once, whatever it waits for (a connection, a handshake, an answer
// that never comes), and gives none. Otherwise libcurl's result for the transfer. Both HTTP clients share it.
[[nodiscard]] std::optional<CURLcode> performStoppably(CURLM* multi, CURL* easy, const std::stop_token& stop,
                                                       const std::stop_token& closing = {});

} // namespace keystrel
