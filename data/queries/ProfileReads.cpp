/*
 * Reads what is known of the user's dealings with a text or a language: times, runs, profile and
 * account row. Best and last times come from the TextUserRace row that saveRace maintains, while
 * run counts and lists are queried from typingRace.
 */
#include "data/AppDatabase.h"
#include "data/records/TextUserRace.h"

namespace keystrel {

namespace {

// Finished runs of every user count, as they all ran the same text.
constexpr const char* finishedRunsOfText = "typingTextId = ? AND status = ?";

} // namespace

TypingText AppDatabase::storeTextIfMissing(const TypingText& text) const {
    return writer().write([&](Connection& db) {
        // The stored copy wins over the one passed in, so callers should go on with the returned
        // text.
        if (auto stored = fetchRecord<TypingText>(db, text.id)) {
            return *stored;
        }
        insertRecord(db, text);
        return text;
    });
}

TextTimings AppDatabase::textTimings(const Uuid& textID) const {
    return writer().read([&](Connection& db) {
        TextTimings timings;
        // Without such a row, best and last stay empty, yet `runs` can still be above zero because
        // it counts other users' runs too.
        if (const auto times = fetchRecord<TextUserRace>(db, textID, userID())) {
            timings.best = times->fastestTime;
            timings.last = times->lastRaceTime;
        }
        // COUNT without GROUP BY yields one row even when nothing matches, so the result is
        // dereferenced unchecked.
        timings.runs =
            db.row(std::string("SELECT COUNT(*) AS runs FROM typingRace WHERE ") + finishedRunsOfText, textID,
                   RaceStatus::finished)
                ->get<int64_t>("runs");
        return timings;
    });
}

std::optional<TypingRace> AppDatabase::fastestRun(const Uuid& textID) const {
    return writer().read([&](Connection& db) -> std::optional<TypingRace> {
        const auto times = fetchRecord<TextUserRace>(db, textID, userID());
        if (!times) {
            return std::nullopt;
        }
        return fetchRecord<TypingRace>(db, times->typingRaceId);
    });
}

std::vector<TypingRace> AppDatabase::textRuns(const Uuid& textID, int64_t limit) const {
    return writer().read([&](Connection& db) {
        // SQLite takes a negative LIMIT as no limit, so the clamp makes a negative request return
        // no runs.
        return fetchRecords<TypingRace>(
            db,
            std::string("SELECT * FROM typingRace WHERE ") + finishedRunsOfText +
                " ORDER BY finishedAt DESC LIMIT ?",
            {toSql(textID), toSql(RaceStatus::finished), toSql(std::max<int64_t>(limit, 0))});
    });
}

std::optional<LanguageProfile> AppDatabase::languageProfile(const std::string& languageCode) const {
    return writer().read(
        [&](Connection& db) { return fetchRecord<LanguageProfile>(db, userID(), languageCode); });
}

LocalUser AppDatabase::localUser() const {
    return writer().read([&](Connection& db) {
        // A missing user is answered with a fresh one that is not stored here; recordUserTotals
        // saves the row with the first finished run.
        if (auto user = fetchRecord<LocalUser>(db, userID())) {
            return *user;
        }
        return LocalUser::fresh(userID(), systemNow());
    });
}

} // namespace keystrel
