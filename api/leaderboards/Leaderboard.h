#pragma once

#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// Which board a page is read from: ranked or practice races.
enum class LeaderboardMode { ranked, practice };
inline constexpr std::array allLeaderboardModes{LeaderboardMode::ranked, LeaderboardMode::practice};
[[nodiscard]] std::string_view rawText(LeaderboardMode mode);
[[nodiscard]] std::optional<LeaderboardMode> leaderboardMode(std::string_view rawText);

// The time window of a board; its code is sent as "TimerFilter".
enum class LeaderboardPeriod { hour, day, month };
inline constexpr std::array allLeaderboardPeriods{LeaderboardPeriod::hour, LeaderboardPeriod::day,
                                                  LeaderboardPeriod::month};

// The leaderboard records are read strictly: a member of another JSON kind than its field's fails the
// record, and with it the whole answer, with DecodingError. Only the joining date is lenient.

// One racer's row of a board; known by its user id.
struct LeaderboardEntry {
    Uuid userId;
    std::string displayName;
    std::optional<std::string> profilePicture;
    // Lower case.
    std::string country;
    int64_t rank = 0;
    float rankedRecentWpm = 0;
    std::optional<Date> joinedDate;
    int64_t totalRankedSessions = 0;
    int64_t totalPracticeSessions = 0;
    float bestRankedWpm = 0;
    float bestPracticeWpm = 0;
    int64_t totalWordsTyped = 0;
    bool isPublic = true;
    std::optional<std::string> avatarId;
    // The racer's card style as JSON text, kept as received.
    std::optional<std::string> cardStyleJson;

    // "Not a user id" for a "userId" text that is not a UUID.
    [[nodiscard]] static LeaderboardEntry decode(const nlohmann::json& json);

    friend bool operator==(const LeaderboardEntry&, const LeaderboardEntry&) = default;
};

// One page of a board, numbered from 1.
struct LeaderboardPage {
    // Every entry must read.
    std::vector<LeaderboardEntry> items;
    // The signed-in user's own entry.
    std::optional<LeaderboardEntry> userItem;
    int64_t pageNumber = 1;
    int64_t totalPages = 0;

    [[nodiscard]] static LeaderboardPage decode(const nlohmann::json& json);

    friend bool operator==(const LeaderboardPage&, const LeaderboardPage&) = default;
};

// One of the latest top ranked races of a language, with its racer.
struct SessionLeaderboardEntry {
    Uuid userId;
    std::string displayName;
    std::optional<std::string> profilePicture;
    // Lower case.
    std::string country;
    std::optional<std::string> avatarId;
    std::optional<std::string> cardStyleJson;
    int64_t rank = 0;
    double wpm = 0;
    std::optional<Uuid> typingTextId;
    std::string typingTextTitle;
    std::optional<Date> joinedDate;
    int64_t totalRankedSessions = 0;
    int64_t totalPracticeSessions = 0;
    float bestRankedWpm = 0;
    float bestPracticeWpm = 0;
    int64_t totalWordsTyped = 0;
    bool isPublic = true;

    // The racer's details are under "userDetails"; "Not a user id" when it or its "userId" is missing or
    // that is not a UUID.
    [[nodiscard]] static SessionLeaderboardEntry decode(const nlohmann::json& json);

    // The rank, the user id and the text id (none: nothing) joined by hyphens, ids in upper case.
    [[nodiscard]] std::string id() const;

    // The race as a board entry, its speed as the recent ranked speed; the text is dropped.
    [[nodiscard]] LeaderboardEntry leaderboardEntry() const;

    friend bool operator==(const SessionLeaderboardEntry&, const SessionLeaderboardEntry&) = default;
};

struct SessionLeaderboard {
    std::vector<SessionLeaderboardEntry> topRaces;

    [[nodiscard]] static SessionLeaderboard decode(const nlohmann::json& json);

    friend bool operator==(const SessionLeaderboard&, const SessionLeaderboard&) = default;
};

} // namespace keystrel
