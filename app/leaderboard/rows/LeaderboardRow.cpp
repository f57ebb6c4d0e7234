/*
 * Prepares a service entry for display. `LeaderboardRow::make` does the work for the list card
 * once, including parsing and resolving the card style, while `ProfileFigures::of` formats the
 * lifetime figures on demand from the entry kept in the row. Both pass speeds through
 * `roundedFigure`, so a value that fits no 64-bit integer is caught before it is formatted.
 */
#include "app/leaderboard/rows/LeaderboardRow.h"

#include "app/support/TextConversion.h"
#include "app/ui/rules/FlagScalars.h"
#include "core/CheckedCast.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <cmath>
#include <limits>

namespace keystrel {

namespace {

// Upper-cases first, then goes through UTF-32 because the flag rule works on code points: "de" is
// handed over as U+0044 U+0045. The result returns to UTF-8.
std::string flagOf(const std::string& country) {
    const QList<uint> upper = QString::fromStdString(country).toUpper().toUcs4();
    const std::u32string scalars = ui::flagScalars(std::u32string(upper.begin(), upper.end()));
    return QString::fromUcs4(scalars.data(), static_cast<qsizetype>(scalars.size())).toStdString();
}

int64_t saturatingSum(int64_t first, int64_t second) {
    int64_t sum = 0;
    if (__builtin_add_overflow(first, second, &sum)) {
        // A sum overflows only when both terms have the same sign, so the first one tells which
        // end was passed.
        return first > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

} // namespace

// Halves go away from zero: 86.5 gives 87 and -2.5 gives -3.
std::optional<int64_t> roundedFigure(double value) noexcept {
    return checkedInt64(std::round(value));
}

LeaderboardRow LeaderboardRow::make(const LeaderboardEntry& entry, const QLocale& locale) {
    LeaderboardRow row;
    row.entry = entry;
    // Without a parsed style `row.style` stays absent; the rest of the row is still built.
    if (const auto style = LeaderboardCardStyle::parse(entry.cardStyleJson)) {
        row.style = LeaderboardStyleCatalog::resolve(*style);
    }
    row.wpm = roundedFigure(entry.rankedRecentWpm).value_or(0);
    // Ranks start at 1, so 0 and below count as unranked. "N/A" comes from the application's
    // translators and does not follow `locale`.
    row.rankText = entry.rank >= 1 ? stdText(locale.toString(static_cast<qlonglong>(entry.rank)))
                                   : stdText(QCoreApplication::translate("LeaderboardRow", "N/A"));
    if (!entry.country.empty()) {
        row.flag = flagOf(entry.country);
    }
    return row;
}

ProfileFigures ProfileFigures::of(const LeaderboardEntry& entry, const QLocale& locale) {
    const std::string dash = "\u2014";
    const auto whole = [&](int64_t value) { return stdText(locale.toString(static_cast<qlonglong>(value))); };
    const auto speed = [&](float value) {
        const auto rounded = roundedFigure(value);
        return rounded ? whole(*rounded) : dash;
    };
    ProfileFigures figures;
    figures.joined = dash;
    if (entry.joinedDate) {
        // The count is passed on as milliseconds without a conversion, so the entry's time point
        // must tick in them. The date is that of the local time zone, which can move a joining
        // near midnight into the neighbouring month.
        const QDate date =
            QDateTime::fromMSecsSinceEpoch(entry.joinedDate->time_since_epoch().count()).date();
        if (date.isValid()) {
            figures.joined = stdText(locale.toString(date, QStringLiteral("MMM yyyy")));
        }
    }
    figures.rankedSessions = whole(entry.totalRankedSessions);
    figures.practiceSessions = whole(entry.totalPracticeSessions);
    figures.totalSessions = whole(saturatingSum(entry.totalRankedSessions, entry.totalPracticeSessions));
    figures.bestRankedWpm = speed(entry.bestRankedWpm);
    figures.bestPracticeWpm = speed(entry.bestPracticeWpm);
    figures.wordsTyped = whole(entry.totalWordsTyped);
    return figures;
}

} // namespace keystrel
