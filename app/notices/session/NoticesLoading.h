#pragma once

#include "api/notices/ServerNotices.h"

#include <stop_token>
#include <vector>

namespace keystrel {

// How the notices model reaches the service; the authentication session serves it with its calls of the
// same names. Calls block and run away from the main thread; they throw APIError, and stop early when
// `stop` is requested.
class NoticesLoading {
public:
    virtual ~NoticesLoading() = default;
    [[nodiscard]] virtual std::vector<ServerAlert> fetchAlerts(std::stop_token stop) = 0;
    [[nodiscard]] virtual std::vector<ServerAnnouncement> fetchAnnouncements(std::stop_token stop) = 0;
};

} // namespace keystrel
