#pragma once

#include "api/leaderboards/Leaderboard.h"
#include "app/leaderboard/style/LeaderboardStyleCatalog.h"

#include <QLocale>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// One racer ready for display: the service's entry kept whole, with its card style already read and
// resolved, the speed as a whole number, the rank as the card shows it and the country as a flag. Rows are
// built once, when a page arrives (on any thread), and the cards only read them.
struct LeaderboardRow {
    LeaderboardEntry entry;
    // Absent: the racer designed no (readable) card style, and the card is drawn plain.
    std::optional<LeaderboardStyleCatalog::Resolved> style;
    // The recent ranked speed rounded half away from zero; 0 for a speed that is no finite 64-bit figure.
    int64_t wpm = 0;
    // The rank in the locale's integer format, or "N/A" (translated) for a racer without one.
    std::string rankText;
    // The regional indicators of the upper-cased country; absent for an empty country.
    std::optional<std::string> flag;

    // Never fails; `locale` formats the rank.
    [[nodiscard]] static LeaderboardRow make(const LeaderboardEntry& entry,
                                             const QLocale& locale = QLocale());

    [[nodiscard]] const Uuid& id() const noexcept { return entry.userId; }

    friend bool operator==(const LeaderboardRow&, const LeaderboardRow&) = default;
};

// The profile card's seven lifetime figures as it shows them, in the locale's formats: "—" for a date that
// is absent and for a speed that is no finite 64-bit figure; the total of the sessions saturates.
struct ProfileFigures {
    std::string joined;
    std::string rankedSessions;
    std::string practiceSessions;
    std::string totalSessions;
    std::string bestRankedWpm;
    std::string bestPracticeWpm;
    std::string wordsTyped;

    [[nodiscard]] static ProfileFigures of(const LeaderboardEntry& entry, const QLocale& locale = QLocale());

    friend bool operator==(const ProfileFigures&, const ProfileFigures&) = default;
};

// A figure rounded half away from zero; none when it is not finite or leaves the 64-bit range.
[[nodiscard]] std::optional<int64_t> roundedFigure(double value) noexcept;

} // namespace keystrel
