#pragma once

#include "app/progress/model/RaceHistoryFilter.h"
#include "app/progress/model/UserCalendar.h"
#include "data/AppDatabase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace keystrel {

inline constexpr int64_t exportLimit = 5000;

// The exported race history and the name the save dialog suggests for it.
struct RaceHistoryFile {
    std::string text;
    std::string suggestedName;

    friend bool operator==(const RaceHistoryFile&, const RaceHistoryFile&) = default;
};

// The newest `exportLimit` finished runs of the language under the filter as the file's text, with dates
// in the calendar's time zone; none when there is no run to export. Throws DatabaseError.
[[nodiscard]] std::optional<RaceHistoryFile> exportRaceHistory(const AppDatabase& database,
                                                               const std::string& languageCode,
                                                               RaceHistoryFilter filter, Date now,
                                                               const UserCalendar& calendar);

} // namespace keystrel
