#include "data/AppDatabase.h"
#include "data/queries/Streak.h"

#include <algorithm>
#include <numeric>

namespace keystrel {

namespace {

struct SpeedRow {
    Date finishedAt;
    double wpm;
};

// Finished practice runs with a time and a speed, oldest first.
std::vector<SpeedRow> speedRows(Connection& db, const Uuid& userID, const std::string& languageCode,
                                std::optional<Date> start, std::optional<int64_t> limit) {
    std::string sql = "SELECT finishedAt, wpm FROM typingRace\n"
                      "WHERE userId = ? AND languageCode = ? AND isOffline = 1 AND status = ?\n"
                      "  AND finishedAt IS NOT NULL AND wpm IS NOT NULL";
    std::vector<SqlValue> arguments{toSql(userID), toSql(languageCode), toSql(RaceStatus::finished)};
    if (start) {
        sql += " AND finishedAt >= ?";
        arguments.push_back(toSql(*start));
    }
    sql += " ORDER BY finishedAt DESC";
    if (limit) {
        sql += " LIMIT " + std::to_string(*limit);
    }
    std::vector<SpeedRow> rows;
    for (const Row& row : db.fetchAll(sql, arguments)) {
        rows.push_back({row.get<Date>("finishedAt"), row.get<double>("wpm")});
    }
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// The start of every slot of the chart, oldest first; the last one holds today.
std::vector<Date> bucketStarts(SpeedRange range, Date today) {
    std::vector<Date> starts;
    if (range == SpeedRange::year) {
        const Date current = Streak::calendar.monthStart(today);
        for (int64_t k = 0; k < 12; ++k) {
            starts.push_back(Streak::calendar.addMonths(current, k - 11));
        }
        return starts;
    }
    const int64_t step = range == SpeedRange::week ? 1 : 7;
    const int64_t count = range == SpeedRange::week ? 7 : 4;
    const Date current = Streak::calendar.addDays(today, 1 - step);
    for (int64_t k = 0; k < count; ++k) {
        starts.push_back(Streak::calendar.addDays(current, (k - (count - 1)) * step));
    }
    return starts;
}

} // namespace

std::string_view rawValue(SpeedRange range) noexcept {
    switch (range) {
    case SpeedRange::lastTenRuns:
        return "lastTenRuns";
    case SpeedRange::week:
        return "week";
    case SpeedRange::month:
        return "month";
    case SpeedRange::year:
        return "year";
    }
    return {};
}

std::optional<SpeedRange> speedRangeFromRaw(std::string_view raw) noexcept {
    for (const SpeedRange range : allSpeedRanges) {
        if (rawValue(range) == raw) {
            return range;
        }
    }
    return std::nullopt;
}

int64_t PracticeCalendar::totalCount() const {
    return std::accumulate(days.begin(), days.end(), int64_t{0},
                           [](int64_t sum, const auto& day) { return sum + day.second; });
}

int64_t PracticeCalendar::count(Date day) const {
    const auto found = days.find(day);
    return found == days.end() ? 0 : found->second;
}

HomeStats AppDatabase::homeStats(const std::string& languageCode) const {
    const Date moment = now();
    return writer().read([&](Connection& db) {
        const LocalUser user =
            fetchRecord<LocalUser>(db, userID()).value_or(LocalUser::fresh(userID(), moment));
        const auto profile = fetchRecord<LanguageProfile>(db, userID(), languageCode);
        const auto best = db.row("SELECT MAX(wpm) AS best FROM typingRace\n"
                                 "WHERE userId = ? AND languageCode = ? AND isOffline = 1 AND status = ?",
                                 userID(), languageCode, RaceStatus::finished)
                              ->optional<double>("best");
        HomeStats stats;
        stats.practiceSessions = user.totalSessions;
        stats.typedWords = user.totalWordsTyped;
        stats.currentStreak = Streak::current(user, moment);
        stats.longestStreak = user.longestDaysStreak;
        stats.bestWpm = best.value_or(0);
        stats.lastSessionDate = user.lastSessionDate;
        if (profile) {
            stats.recentWpm = profile->recentWpm;
            stats.languageSessions = profile->totalPracticeSessions;
            stats.rankedSessions = profile->totalRankedSessions;
            stats.rankedRecentWpm = profile->rankedRecentWpm;
            stats.languageWordsTyped = profile->totalWordsTyped;
        }
        return stats;
    });
}

PracticeCalendar AppDatabase::practiceCalendar() const {
    const Date today = Streak::calendar.dayStart(now());
    PracticeCalendar calendar{Streak::calendar.yearBefore(today), today, {}};
    // A year holds tens of thousands of runs, so SQLite counts each day through the index by finishing time
    // and only the counts come back. The days are stepped in the stored date text, which is UTC and whose
    // text order is time order; today's count is open-ended and takes in runs after now too. Its bound is a
    // date text, not a short one like '9': the DATETIME column would turn that into the number 9, which sorts
    // below every text, so today would count nothing.
    writer().read([&](Connection& db) {
        for (const Row& row : db.rows(
                 "WITH RECURSIVE day(start) AS (\n"
                 "    SELECT ? UNION ALL\n"
                 "    SELECT strftime('%Y-%m-%d 00:00:00.000', start, '+1 day') FROM day WHERE start < ?)\n"
                 "SELECT start, (SELECT COUNT(*) FROM typingRace\n"
                 "    WHERE userId = ? AND status = ? AND finishedAt IS NOT NULL AND finishedAt >= start\n"
                 "      AND finishedAt < CASE WHEN start < ? THEN strftime('%Y-%m-%d 00:00:00.000', start, "
                 "'+1 day') ELSE '9999-12-31 23:59:59.999' END) AS runs\n"
                 "FROM day",
                 calendar.firstDay, today, userID(), RaceStatus::finished, today)) {
            if (const auto runs = row.get<int64_t>("runs"); runs > 0) {
                calendar.days[row.get<Date>("start")] = runs;
            }
        }
    });
    return calendar;
}

SpeedHistory AppDatabase::speedHistory(const std::string& languageCode, SpeedRange range) const {
    const Date today = Streak::calendar.dayStart(now());
    SpeedHistory history{range, {}, {}};
    if (range == SpeedRange::lastTenRuns) {
        const auto rows = writer().read(
            [&](Connection& db) { return speedRows(db, userID(), languageCode, std::nullopt, 10); });
        for (const SpeedRow& row : rows) {
            history.points.push_back({row.finishedAt, row.wpm, 1});
        }
        return history;
    }
    history.buckets = bucketStarts(range, today);
    const auto rows = writer().read([&](Connection& db) {
        return speedRows(db, userID(), languageCode, history.buckets.front(), std::nullopt);
    });
    // At most twelve slots, the year's months.
    struct Slot {
        double sum = 0;
        int64_t runs = 0;
    };
    std::array<Slot, 12> slots{};
    for (const SpeedRow& row : rows) {
        // A run later than the last slot's end still belongs to the last slot.
        for (size_t k = history.buckets.size(); k-- > 0;) {
            if (history.buckets[k] <= row.finishedAt) {
                slots[k].sum += row.wpm;
                ++slots[k].runs;
                break;
            }
        }
    }
    for (size_t k = 0; k < history.buckets.size(); ++k) {
        if (slots[k].runs > 0) {
            history.points.push_back(
                {history.buckets[k], slots[k].sum / static_cast<double>(slots[k].runs), slots[k].runs});
        }
    }
    return history;
}

} // namespace keystrel
