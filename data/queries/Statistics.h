#pragma once

#include "data/db/Date.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace keystrel {

// The figures of the home and statistics pages. The first four and the last cover every language; the
// others belong to the one language asked for.
struct HomeStats {
    int64_t practiceSessions = 0;
    int64_t typedWords = 0;
    int64_t currentStreak = 0;
    int64_t longestStreak = 0;
    double recentWpm = 0;
    double bestWpm = 0;
    int64_t languageSessions = 0;
    int64_t rankedSessions = 0;
    double rankedRecentWpm = 0;
    int64_t languageWordsTyped = 0;
    std::optional<Date> lastSessionDate;

    friend bool operator==(const HomeStats&, const HomeStats&) = default;
};

// One day of the practice calendar with its number of finished runs.
struct PracticeDay {
    Date day;
    int64_t count = 0;

    friend bool operator==(const PracticeDay&, const PracticeDay&) = default;
};

// Finished runs per UTC day over the last year; days without runs have no entry.
struct PracticeCalendar {
    Date firstDay;
    Date lastDay;
    std::map<Date, int64_t> days;

    [[nodiscard]] int64_t totalCount() const;
    // The count stored under exactly that day start; any other moment finds 0.
    [[nodiscard]] int64_t count(Date day) const;

    friend bool operator==(const PracticeCalendar&, const PracticeCalendar&) = default;
};

// The range of the speed chart; the raw values are kept in the preferences.
enum class SpeedRange { lastTenRuns, week, month, year };

inline constexpr std::array allSpeedRanges{SpeedRange::lastTenRuns, SpeedRange::week, SpeedRange::month,
                                           SpeedRange::year};

[[nodiscard]] std::string_view rawValue(SpeedRange range) noexcept;
[[nodiscard]] std::optional<SpeedRange> speedRangeFromRaw(std::string_view raw) noexcept;

struct SpeedPoint {
    Date date;
    double wpm = 0;
    int64_t runs = 0;

    friend bool operator==(const SpeedPoint&, const SpeedPoint&) = default;
};

// The points of the speed chart, oldest first, and the start of every slot of the chart (none for the
// last ten runs).
struct SpeedHistory {
    SpeedRange range = SpeedRange::lastTenRuns;
    std::vector<SpeedPoint> points;
    std::vector<Date> buckets;

    friend bool operator==(const SpeedHistory&, const SpeedHistory&) = default;
};

} // namespace keystrel
