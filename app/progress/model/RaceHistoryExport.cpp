/*
 * Fetches the runs newest first up to the limit and hands one calendar's time zone to both the CSV
 * text and the file name, so the dates in the two agree.
 */
#include "app/progress/model/RaceHistoryExport.h"

#include "app/progress/model/RaceHistoryCsv.h"

namespace keystrel {

std::optional<RaceHistoryFile> exportRaceHistory(const AppDatabase& database, const std::string& languageCode,
                                                 RaceHistoryFilter filter, Date now,
                                                 const UserCalendar& calendar) {
    const auto entries = database.raceHistory(languageCode, rankedFlag(filter), exportLimit);
    if (entries.empty()) {
        return std::nullopt;
    }
    return RaceHistoryFile{raceHistoryCSV(entries, calendar.timeZoneID()),
                           raceHistoryFileName(now, calendar.timeZoneID(), languageCode)};
}

} // namespace keystrel
