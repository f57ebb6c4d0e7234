/*
 * Fills the cards one after another, each from its own load function, with one failure flag shared
 * by all of them. Every card is computed from the same `now`, language and calendar where it needs
 * them.
 */
#include "app/progress/model/ReloadSnapshot.h"

namespace keystrel {

namespace {

// Assigns the part after the load has returned, so a throw leaves it empty. The flag is set and
// never cleared here; exceptions other than DatabaseError pass through.
template <class Card, class Load> void loadPart(std::optional<Card>& part, bool& failed, Load&& load) {
    try {
        part = load();
    } catch (const DatabaseError&) {
        failed = true;
    }
}

} // namespace

ReloadSnapshot makeSnapshot(const AppDatabase& database, const std::string& languageCode,
                            const KeyboardLayout& layout, Date now, const UserCalendar& calendar) {
    ReloadSnapshot snapshot;
    bool& failed = snapshot.failedToLoad;
    loadPart(snapshot.week, failed,
             [&] { return loadWeek(database, languageCode, WeeklyPractice::weekStartOf(now), now); });
    loadPart(snapshot.day, failed,
             [&] { return loadDay(database, languageCode, calendar.startOfDay(now), calendar); });
    loadPart(snapshot.speed, failed,
             [&] { return loadSpeedProgress(database, languageCode, now, calendar); });
    loadPart(snapshot.keystrokes, failed,
             [&] { return loadKeystrokeWidgets(database, languageCode, layout); });
    loadPart(snapshot.history, failed, [&] { return loadRaceHistory(database, languageCode); });
    return snapshot;
}

} // namespace keystrel
