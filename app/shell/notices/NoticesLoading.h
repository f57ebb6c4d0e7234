#pragma once

#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace keystrel {

// A message the service publishes for every user, valid inside its date window; every field may be absent.
struct ServerAlert {
    std::optional<Uuid> id;
    std::optional<std::string> text;
    std::optional<std::string> ctaText;
    std::optional<std::string> ctaUrl;
    std::optional<std::string> severity;
    std::optional<Date> startDate;
    std::optional<Date> endDate;
    bool operator==(const ServerAlert&) const = default;
};

// A card the service publishes for every user; the notices model reads its five texts.
struct ServerAnnouncement {
    std::optional<std::string> title;
    std::optional<std::string> content;
    std::optional<std::string> imageURL;
    std::optional<std::string> actionButtonName;
    std::optional<std::string> actionUrl;
    bool operator==(const ServerAnnouncement&) const = default;
};

// How the notices model reaches the service; the authentication session implements it. Calls block and run
// away from the main thread; they throw APIError, and stop early when `stop` is requested.
class NoticesLoading {
public:
    virtual ~NoticesLoading() = default;
    [[nodiscard]] virtual std::vector<ServerAlert> alerts(std::stop_token stop) = 0;
    [[nodiscard]] virtual std::vector<ServerAnnouncement> announcements(std::stop_token stop) = 0;
};

} // namespace keystrel
