/*
 * Passes leaderboard and profile requests on to the authentication session with their arguments
 * unchanged; results and exceptions come back to the caller as the session gives them.
 */
#include "api/leaderboards/AuthSessionLeaderboards.h"

#include "api/auth/AuthSession.h"

namespace keystrel {

LeaderboardPage
AuthSessionLeaderboards::leaderboardPage(LeaderboardMode mode, const std::string& languageCode,
                                         LeaderboardPeriod period, const std::optional<std::string>& country,
                                         int64_t pageNumber, int64_t pageSize, std::stop_token stop) {
    return session_->fetchLeaderboard(mode, languageCode, period, country, pageNumber, pageSize,
                                      std::move(stop));
}

std::string AuthSessionLeaderboards::profileCountry(std::stop_token stop) {
    // The text that fetchProfile returns is handed on as it is.
    return session_->fetchProfile(std::move(stop));
}

} // namespace keystrel
