#pragma once

#include "api/notices/ServerNotices.h"

#include <stop_token>
#include <vector>

namespace keystrel {

// How the notices model reaches the service; the authentication session implements it. Calls block and run
// away from the main thread; they throw APIError, and stop early when `stop` is requested.
class NoticesLoading {
public:
    virtual ~NoticesLoading() = default;
    [[nodiscard]] virtual std::vector<ServerAlert> alerts(std::stop_token stop) = 0;
    [[nodiscard]] virtual std::vector<ServerAnnouncement> announcements(std::stop_token stop) = 0;
};

} // namespace keystrel
