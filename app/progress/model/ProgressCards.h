#pragma once

#include "app/keyboard/model/KeyboardLayout.h"
#include "app/progress/model/KeyboardSpeeds.h"
#include "app/progress/model/KeystrokeAnalysis.h"
#include "app/progress/model/SpeedProgress.h"
#include "app/progress/model/TrainingDay.h"
#include "app/progress/model/UserCalendar.h"
#include "app/progress/model/WeeklyPractice.h"
#include "data/AppDatabase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace keystrel {

// The reads and figures of each card of the progress page, for one practice language. Each runs all of
// its queries before it builds anything and throws the DatabaseError of the first that fails, so a card
// that fails keeps what it showed. Synchronous and free of shared state: they may run on any thread,
// each with its own UserCalendar.

inline constexpr int64_t keystrokeRunLimit = 15;
inline constexpr int64_t historyLimit = 200;

// The weekly practice card for the UTC week that starts at `weekStart`, and whether a finished run of
// either mode lies before it.
struct WeekCard {
    WeeklyPractice weekly;
    bool canGoToPreviousWeek = false;

    friend bool operator==(const WeekCard&, const WeekCard&) = default;
};

// The tests-by-time-of-day card for the day of the user's calendar that starts at `day`, and whether a
// finished practice run lies before it.
struct DayCard {
    TrainingDay trainingDay;
    bool canGoToPreviousDay = false;

    friend bool operator==(const DayCard&, const DayCard&) = default;
};

// The five keystroke widgets, measured on the latest practice runs that have a keystroke log.
struct KeystrokeData {
    int64_t runs = 0;
    std::vector<ProgressItem> slowestCharacters;
    std::vector<ProgressItem> slowestPairs;
    std::vector<KeystrokeAnalysis::WordDrop> wordDrops;
    KeystrokeAnalysis::HandSpeeds hands;
    std::vector<KeystrokeAnalysis::RowSpeed> rows;

    friend bool operator==(const KeystrokeData&, const KeystrokeData&) = default;
};

[[nodiscard]] WeekCard loadWeek(const AppDatabase& database, const std::string& languageCode, Date weekStart,
                                Date now);
[[nodiscard]] DayCard loadDay(const AppDatabase& database, const std::string& languageCode, Date day,
                              const UserCalendar& calendar);
[[nodiscard]] SpeedProgress loadSpeedProgress(const AppDatabase& database, const std::string& languageCode,
                                              Date now, const UserCalendar& calendar);
[[nodiscard]] KeystrokeData loadKeystrokeWidgets(const AppDatabase& database, const std::string& languageCode,
                                                 const KeyboardLayout& layout);
// The newest finished runs of both modes, at most `historyLimit`.
[[nodiscard]] std::vector<RaceHistoryEntry> loadRaceHistory(const AppDatabase& database,
                                                            const std::string& languageCode);

} // namespace keystrel
