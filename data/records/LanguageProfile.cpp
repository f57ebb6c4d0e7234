/*
 * Creates, stores and reads back the speed figures of one user in one language. A profile starts
 * from `empty`, goes to the table through `columnValues` and returns through `fromRow`. The code
 * here only carries the figures and computes none of them, so their consistency rests with whoever
 * updates a profile.
 */
#include "data/records/LanguageProfile.h"

namespace keystrel {

// Sets just the two key fields and the date; the zeros come from the struct's in-class defaults,
// so a figure added there without a default would be left out of that promise.
LanguageProfile LanguageProfile::empty(const Uuid& userId, std::string languageCode, Date updatedAt) {
    LanguageProfile profile;
    profile.userId = userId;
    profile.languageCode = std::move(languageCode);
    profile.updatedAt = updatedAt;
    return profile;
}

// The first two columns form the primary key together, so a user has one row for each language.
std::vector<ColumnValue> LanguageProfile::columnValues() const {
    return {{"userId", toSql(userId)},
            {"languageCode", toSql(languageCode)},
            {"wpm", toSql(wpm)},
            {"cpm", toSql(cpm)},
            {"recentWpm", toSql(recentWpm)},
            {"recentCpm", toSql(recentCpm)},
            {"practiceTotalSpeed", toSql(practiceTotalSpeed)},
            {"rankedTotalSpeed", toSql(rankedTotalSpeed)},
            {"rankedWpm", toSql(rankedWpm)},
            {"rankedCpm", toSql(rankedCpm)},
            {"rankedRecentWpm", toSql(rankedRecentWpm)},
            {"rankedRecentCpm", toSql(rankedRecentCpm)},
            {"totalSessions", toSql(totalSessions)},
            {"totalPracticeSessions", toSql(totalPracticeSessions)},
            {"totalRankedSessions", toSql(totalRankedSessions)},
            {"totalWordsTyped", toSql(totalWordsTyped)},
            {"totalCharactersTyped", toSql(totalCharactersTyped)},
            {"updatedAt", toSql(updatedAt)}};
}

LanguageProfile LanguageProfile::fromRow(const Row& row) {
    LanguageProfile profile;
    profile.userId = row.get<Uuid>("userId");
    profile.languageCode = row.get<std::string>("languageCode");
    profile.wpm = row.get<float>("wpm");
    profile.cpm = row.get<float>("cpm");
    profile.recentWpm = row.get<float>("recentWpm");
    profile.recentCpm = row.get<float>("recentCpm");
    profile.practiceTotalSpeed = row.get<float>("practiceTotalSpeed");
    profile.rankedTotalSpeed = row.get<float>("rankedTotalSpeed");
    profile.rankedWpm = row.get<float>("rankedWpm");
    profile.rankedCpm = row.get<float>("rankedCpm");
    profile.rankedRecentWpm = row.get<float>("rankedRecentWpm");
    profile.rankedRecentCpm = row.get<float>("rankedRecentCpm");
    // The total is read as stored and not rebuilt from its parts: with 9 practice and 3 ranked
    // sessions, it is 12 only if the writer stored 12.
    profile.totalSessions = row.get<int64_t>("totalSessions");
    profile.totalPracticeSessions = row.get<int64_t>("totalPracticeSessions");
    profile.totalRankedSessions = row.get<int64_t>("totalRankedSessions");
    profile.totalWordsTyped = row.get<int64_t>("totalWordsTyped");
    profile.totalCharactersTyped = row.get<int64_t>("totalCharactersTyped");
    profile.updatedAt = row.get<Date>("updatedAt");
    return profile;
}

} // namespace keystrel
