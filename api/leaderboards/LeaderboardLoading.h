#pragma once

#include "api/leaderboards/Leaderboard.h"

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

namespace keystrel {

// The service operations that the leaderboard model uses; `AuthSessionLeaderboards` gives them over the
// service session. Every call blocks, so the model runs it on its worker, and throws `APIError`, or
// `Cancelled` once `stop` is requested.
class LeaderboardLoading {
public:
    virtual ~LeaderboardLoading() = default;

    // One page of a board, counted from 1; no country (or an empty one) is the whole world.
    [[nodiscard]] virtual LeaderboardPage
    leaderboardPage(LeaderboardMode mode, const std::string& languageCode, LeaderboardPeriod period,
                    const std::optional<std::string>& country, int64_t pageNumber, int64_t pageSize,
                    std::stop_token stop) = 0;
    // The country of the signed-in user's profile, possibly empty.
    [[nodiscard]] virtual std::string profileCountry(std::stop_token stop) = 0;
};

} // namespace keystrel
