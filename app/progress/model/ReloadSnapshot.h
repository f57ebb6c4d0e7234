#pragma once

#include "app/progress/model/ProgressCards.h"

#include <optional>

namespace keystrel {

// Every card of the progress page computed in one go, for the page's first fill off the main thread. A
// card whose queries failed is absent, and the snapshot then says that something failed.
struct ReloadSnapshot {
    std::optional<WeekCard> week;
    std::optional<DayCard> day;
    std::optional<SpeedProgress> speed;
    std::optional<KeystrokeData> keystrokes;
    std::optional<std::vector<RaceHistoryEntry>> history;
    bool failedToLoad = false;

    friend bool operator==(const ReloadSnapshot&, const ReloadSnapshot&) = default;
};

// The current UTC week, today in the user's calendar, the speed progress, the keystroke widgets and the
// race history, all as of `now`. A failing card does not stop the later ones; the failure itself is
// dropped, since the page offers "Retry" and the reload logs what fails.
[[nodiscard]] ReloadSnapshot makeSnapshot(const AppDatabase& database, const std::string& languageCode,
                                          const KeyboardLayout& layout, Date now,
                                          const UserCalendar& calendar);

} // namespace keystrel
