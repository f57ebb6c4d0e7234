/*
 * Declares the adapter through which leaderboard code reaches the authentication session by an
 * abstract loading interface.
 */
#pragma once

#include "api/leaderboards/LeaderboardLoading.h"

#include <memory>

namespace keystrel {

// A forward declaration is enough here, because a shared_ptr can be held and moved while its type
// is incomplete; the source file that calls the session includes the full header.
class AuthSession;

// The leaderboard model's view of the service session: its leaderboard page and profile calls, unchanged.
class AuthSessionLeaderboards final : public LeaderboardLoading {
public:
    // The session must not be null: both calls dereference it untested.
    explicit AuthSessionLeaderboards(std::shared_ptr<AuthSession> session) : session_(std::move(session)) {}

    [[nodiscard]] LeaderboardPage leaderboardPage(LeaderboardMode mode, const std::string& languageCode,
                                                  LeaderboardPeriod period,
                                                  const std::optional<std::string>& country,
                                                  int64_t pageNumber, int64_t pageSize,
                                                  std::stop_token stop) override;
    [[nodiscard]] std::string profileCountry(std::stop_token stop) override;

private:
    std::shared_ptr<AuthSession> session_;
};

} // namespace keystrel
