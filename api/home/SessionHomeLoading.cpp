/*
 * Forwards the home page's requests to the authentication session and returns its answers. Nothing
 * is cached or caught here, so each call reaches the session and its exceptions go straight to the
 * caller.
 */
#include "api/home/SessionHomeLoading.h"

#include <utility>

namespace keystrel {

SessionHomeLoading::SessionHomeLoading(std::shared_ptr<AuthSession> session) : session_(std::move(session)) {}

std::vector<AlbumReference> SessionHomeLoading::newestAlbums(const std::string& languageCode, int64_t count,
                                                             std::stop_token stop) {
    return session_->newestAlbums(languageCode, count, std::move(stop));
}

std::vector<SessionLeaderboardEntry> SessionHomeLoading::latestTopSessions(const std::string& languageCode,
                                                                           std::stop_token stop) {
    // Only the list of races is taken from the decoded board, in the order it has there.
    return session_->fetchSessionLeaderboard(languageCode, std::move(stop)).topRaces;
}

AlbumReference SessionHomeLoading::defaultAlbum(const std::string& languageCode, std::stop_token stop) {
    return session_->defaultAlbums(languageCode, std::move(stop));
}

} // namespace keystrel
