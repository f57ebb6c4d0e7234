#pragma once

#include "api/albums/AlbumCatalog.h"
#include "api/leaderboards/Leaderboard.h"

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

namespace keystrel {

// The service operations of the home page's online extras; `SessionHomeLoading` serves them through the
// authentication session. Every call blocks, so the home model runs it on a worker, and throws `APIError`,
// or `Cancelled` once `stop` is requested.
class HomeOnlineLoading {
public:
    virtual ~HomeOnlineLoading() = default;

    // The first `count` albums of the store in the language, newest first.
    [[nodiscard]] virtual std::vector<AlbumReference> newestAlbums(const std::string& languageCode,
                                                                   int64_t count, std::stop_token stop) = 0;
    // The latest top ranked sessions of the language.
    [[nodiscard]] virtual std::vector<SessionLeaderboardEntry>
    latestTopSessions(const std::string& languageCode, std::stop_token stop) = 0;
    // The language's starter album.
    [[nodiscard]] virtual AlbumReference defaultAlbum(const std::string& languageCode,
                                                      std::stop_token stop) = 0;
};

} // namespace keystrel
