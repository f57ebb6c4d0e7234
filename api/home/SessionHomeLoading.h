/*
 * Declares the adapter that lets the home page load its online extras through an authentication
 * session, by way of the abstract loading interface.
 */
#pragma once

#include "api/auth/AuthSession.h"
#include "api/home/HomeOnlineLoading.h"

#include <memory>

namespace keystrel {

// The home page's online extras through the session's album and leaderboard endpoints.
class SessionHomeLoading final : public HomeOnlineLoading {
public:
    // The session must not be null, since the calls dereference it without a test.
    explicit SessionHomeLoading(std::shared_ptr<AuthSession> session);

    [[nodiscard]] std::vector<AlbumReference> newestAlbums(const std::string& languageCode, int64_t count,
                                                           std::stop_token stop) override;
    [[nodiscard]] std::vector<SessionLeaderboardEntry> latestTopSessions(const std::string& languageCode,
                                                                         std::stop_token stop) override;
    [[nodiscard]] AlbumReference defaultAlbum(const std::string& languageCode, std::stop_token stop) override;

private:
    // Shared ownership keeps the session alive as long as this object.
    std::shared_ptr<AuthSession> session_;
};

} // namespace keystrel
