/*
 * Reads the database for one practice language and hands the rows to the builders of each card.
 * The functions keep no state between calls, so each load reflects the database at that moment.
 */
#include "app/progress/model/ProgressCards.h"

#include "data/queries/Streak.h"

namespace keystrel {

WeekCard loadWeek(const AppDatabase& database, const std::string& languageCode, Date weekStart, Date now) {
    // The range reaches from 30 days before the week to its last day: a week starting on 31
    // January reads 1 January to 6 February.
    const auto dailyRuns = database.dailyRunCounts(languageCode, Streak::calendar.addDays(weekStart, -30),
                                                   Streak::calendar.addDays(weekStart, 6));
    const bool earlierRuns = database.hasRunsBefore(languageCode, weekStart, false);
    return {WeeklyPractice::build(weekStart, dailyRuns, now), earlierRuns};
}

DayCard loadDay(const AppDatabase& database, const std::string& languageCode, Date day,
                const UserCalendar& calendar) {
    const auto summaries = database.runSummaries(languageCode, day, calendar.addDays(day, 1));
    // True limits the check to practice runs, while the week card passes false to count both
    // modes.
    const bool earlierRuns = database.hasRunsBefore(languageCode, day, true);
    return {TrainingDay::build(day, summaries, calendar), earlierRuns};
}

SpeedProgress loadSpeedProgress(const AppDatabase& database, const std::string& languageCode, Date now,
                                const UserCalendar& calendar) {
    const double recentWpm = database.homeStats(languageCode).recentWpm;
    // Both bounds are left open, so the summaries are not limited to a period.
    const auto summaries = database.runSummaries(languageCode, std::nullopt, std::nullopt);
    return SpeedProgress::build(summaries, now, calendar, recentWpm);
}

KeystrokeData loadKeystrokeWidgets(const AppDatabase& database, const std::string& languageCode,
                                   const KeyboardLayout& layout) {
    const auto runs = database.recentKeystrokes(languageCode, keystrokeRunLimit);
    // The values follow the member order of KeystrokeData. The first two lists share a type, so
    // swapping them would still compile. All analyses use the same runs, which keeps the widgets
    // consistent with the run count.
    return {static_cast<int64_t>(runs.size()),
            KeystrokeAnalysis::slowestCharacters(runs),
            KeystrokeAnalysis::slowestPairs(runs),
            KeystrokeAnalysis::wordDrops(runs),
            KeystrokeAnalysis::handSpeeds(runs, layout.characters),
            KeystrokeAnalysis::rowSpeeds(runs, layout.keys, layout.characters)};
}

std::vector<RaceHistoryEntry> loadRaceHistory(const AppDatabase& database, const std::string& languageCode) {
    return database.raceHistory(languageCode, std::nullopt, historyLimit);
}

} // namespace keystrel
