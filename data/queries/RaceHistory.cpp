/*
 * Answers questions about the user's past runs in one language: counts per day, series for charts,
 * keystroke logs and history lines. Each method filters typingRace by user, language and finished
 * status, then turns rows into small structs. Where filters are optional, the SQL text and its
 * argument list grow side by side and must stay in the same order. Time ranges include their lower
 * end and exclude their upper end.
 */
#include "data/AppDatabase.h"
#include "data/queries/Streak.h"

#include <algorithm>

namespace keystrel {

std::map<Date, int64_t> AppDatabase::dailyRunCounts(const std::string& languageCode, Date firstDay,
                                                    Date lastDay) const {
    const Date lower = Streak::calendar.dayStart(firstDay);
    // The upper bound is the start of the day after lastDay, so all of lastDay counts. For 3 to 5
    // March the range runs from the start of the 3rd up to, but not including, the start of the
    // 6th.
    const Date upper = Streak::calendar.addDays(Streak::calendar.dayStart(lastDay), 1);
    return writer().read([&](Connection& db) {
        std::map<Date, int64_t> counts;
        for (const Row& row : db.rows("SELECT finishedAt FROM typingRace\n"
                                      "WHERE userId = ? AND languageCode = ? AND status = ?\n"
                                      "  AND finishedAt >= ? AND finishedAt < ?",
                                      userID(), languageCode, RaceStatus::finished, lower, upper)) {
            // Runs are grouped under the start of their day. A day without runs gets no entry, so
            // callers must read a missing key as zero.
            ++counts[Streak::calendar.dayStart(row.get<Date>("finishedAt"))];
        }
        return counts;
    });
}

bool AppDatabase::hasRunsBefore(const std::string& languageCode, Date date, bool practiceOnly) const {
    std::string sql = "SELECT EXISTS(SELECT 1 FROM typingRace\n"
                      "WHERE userId = ? AND languageCode = ? AND status = ? AND finishedAt < ?\n";
    // This condition has to land inside the EXISTS subquery, which is why the closing parenthesis
    // is added only afterwards.
    if (practiceOnly) {
        sql += "AND isOffline = 1";
    }
    sql += ") AS found";
    return writer().read([&](Connection& db) {
        // SELECT EXISTS yields one row holding 0 or 1, so there is a row to dereference even with
        // no earlier run.
        return db.row(sql, userID(), languageCode, RaceStatus::finished, date)->get<bool>("found");
    });
}

std::vector<RunSummary> AppDatabase::runSummaries(const std::string& languageCode, std::optional<Date> lower,
                                                  std::optional<Date> upper) const {
    // Every practice run of a language can be asked for, so the practice index, which holds each run's
    // total time, answers the whole read.
    std::string sql = "SELECT finishedAt, wpm, totalTimeTicks FROM typingRace\n"
                      "WHERE userId = ? AND languageCode = ? AND isOffline = 1 AND status = ?\n"
                      "  AND finishedAt IS NOT NULL";
    // The first three arguments match the fixed placeholders; each optional bound below adds its
    // condition and its argument together.
    std::vector<SqlValue> arguments{toSql(userID()), toSql(languageCode), toSql(RaceStatus::finished)};
    if (lower) {
        sql += " AND finishedAt >= ?";
        arguments.push_back(toSql(*lower));
    }
    if (upper) {
        sql += " AND finishedAt < ?";
        arguments.push_back(toSql(*upper));
    }
    sql += " ORDER BY finishedAt";
    return writer().read([&](Connection& db) {
        std::vector<RunSummary> summaries;
        db.eachRow(sql, arguments, [&summaries](const Row& row) {
            // A missing total time becomes zero, and the max below lifts a negative one to zero,
            // which keeps the promise RunSummary makes about duration.
            const TimeSpan duration{row.optional<int64_t>("totalTimeTicks").value_or(0)};
            const auto wpm = row.optional<float>("wpm");
            // A missing speed stays empty, so that it can't be mistaken for a run at 0 wpm.
            summaries.push_back({row.get<Date>("finishedAt"), std::max(duration, TimeSpan::zero()),
                                 wpm ? std::optional<double>(*wpm) : std::nullopt});
        });
        return summaries;
    });
}

std::vector<RunKeystrokes> AppDatabase::recentKeystrokes(const std::string& languageCode,
                                                         int64_t limit) const {
    return writer().read([&](Connection& db) {
        std::vector<RunKeystrokes> logs;
        // Newest runs come first, and the limit counts only runs that have a log. Clamping it at
        // zero matters because SQLite reads a negative LIMIT as unlimited.
        for (const Row& row :
             db.rows("SELECT operations, textContent, textCharactersCount, wpm FROM typingRace\n"
                     "WHERE userId = ? AND languageCode = ? AND isOffline = 1 AND status = ?\n"
                     "  AND operations IS NOT NULL\n"
                     "ORDER BY finishedAt DESC LIMIT ?",
                     userID(), languageCode, RaceStatus::finished, std::max<int64_t>(limit, 0))) {
            // Unlike in runSummaries, a missing speed turns into 0 here, as RunKeystrokes has no
            // empty state for it.
            logs.push_back({row.optionalJson<std::vector<TypingOperation>>("operations")
                                .value_or(std::vector<TypingOperation>{}),
                            row.get<std::string>("textContent"), row.get<int64_t>("textCharactersCount"),
                            row.optional<float>("wpm").value_or(0.0F)});
        }
        return logs;
    });
}

std::vector<RaceHistoryEntry> AppDatabase::raceHistory(const std::string& languageCode,
                                                       std::optional<bool> ranked, int64_t limit) const {
    std::string sql = "SELECT id, typingTextId, textTitle, isOffline, finishedAt, wpm, cpm, maxWpm, minWpm,\n"
                      "       accuracy, totalTimeTicks, mistakes FROM typingRace\n"
                      "WHERE userId = ? AND languageCode = ? AND status = ? AND finishedAt IS NOT NULL";
    std::vector<SqlValue> arguments{toSql(userID()), toSql(languageCode), toSql(RaceStatus::finished)};
    // An empty `ranked` lists both kinds of run. The column stores the opposite sense, so ranked =
    // true binds isOffline = 0.
    if (ranked) {
        sql += " AND isOffline = ?";
        arguments.push_back(toSql(!*ranked));
    }
    // LIMIT comes after the optional condition, so its argument must be pushed last.
    sql += " ORDER BY finishedAt DESC LIMIT ?";
    arguments.push_back(toSql(std::max<int64_t>(limit, 0)));
    return writer().read([&](Connection& db) {
        std::vector<RaceHistoryEntry> entries;
        for (const Row& row : db.fetchAll(sql, arguments)) {
            // The fields are filled by position. Several neighbours share the type
            // optional<float>, so a swapped pair would still compile and show wrong figures.
            entries.push_back(
                {row.get<Uuid>("id"), row.get<Uuid>("typingTextId"), row.get<std::string>("textTitle"),
                 row.get<bool>("isOffline"), row.get<Date>("finishedAt"), row.optional<float>("wpm"),
                 row.optional<float>("cpm"), row.optional<float>("maxWpm"), row.optional<float>("minWpm"),
                 row.optional<float>("accuracy"), row.optional<int64_t>("totalTimeTicks"),
                 row.optionalJson<std::vector<Mistake>>("mistakes")});
        }
        return entries;
    });
}

} // namespace keystrel
