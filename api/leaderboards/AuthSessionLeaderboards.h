#pragma once

#include "api/leaderboards/LeaderboardLoading.h"

namespace keystrel {

class AuthSession;

// The leaderboard model's view of the service session: its leaderboard page and profile calls, unchanged.
class AuthSessionLeaderboards final : public LeaderboardLoading {
public:
    // `session` must outlive this object.
    explicit AuthSessionLeaderboards(AuthSession& session) : session_(session) {}

    [[nodiscard]] LeaderboardPage leaderboardPage(LeaderboardMode mode, const std::string& languageCode,
                                                  LeaderboardPeriod period,
                                                  const std::optional<std::string>& country,
                                                  int64_t pageNumber, int64_t pageSize,
                                                  std::stop_token stop) override;
    [[nodiscard]] std::string profileCountry(std::stop_token stop) override;

private:
    AuthSession& session_;
};

} // namespace keystrel
