#include "api/auth/AuthSession.h"

namespace keystrel {

using Method = APIClient::Method;

std::vector<ServerAlert> AuthSession::fetchAlerts(std::stop_token stop) {
    // Every user is shown the alerts, also one the service does not know yet: no token is asked for or sent,
    // and a refusal is not answered with a renewal.
    return client().send(Method::get, "api/v1/Alerts", {}, std::nullopt, std::nullopt,
                         ServerAlert::decodeList, std::move(stop));
}

std::vector<ServerAnnouncement> AuthSession::fetchAnnouncements(std::stop_token stop) {
    return authorizedSend(Method::get, "api/v1/Announcements", {}, std::nullopt,
                          ServerAnnouncement::decodeList, std::move(stop));
}

} // namespace keystrel
