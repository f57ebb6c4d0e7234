#pragma once

#include "api/home/HomeOnlineLoading.h"
#include "app/notices/session/NoticesLoading.h"

namespace keystrel {

// A stand-in for the service that answers at once: eight newest albums, a starter album and five top
// sessions for the home page, one alert and one announcement for the notices.
class PreviewService final : public HomeOnlineLoading, public NoticesLoading {
public:
    [[nodiscard]] std::vector<AlbumReference> newestAlbums(const std::string& languageCode, int64_t count,
                                                           std::stop_token stop) override;
    [[nodiscard]] std::vector<SessionLeaderboardEntry> latestTopSessions(const std::string& languageCode,
                                                                         std::stop_token stop) override;
    [[nodiscard]] AlbumReference defaultAlbum(const std::string& languageCode, std::stop_token stop) override;
    [[nodiscard]] std::vector<ServerAlert> fetchAlerts(std::stop_token stop) override;
    [[nodiscard]] std::vector<ServerAnnouncement> fetchAnnouncements(std::stop_token stop) override;
};

} // namespace keystrel
