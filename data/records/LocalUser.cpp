/*
 * Creates the user of this installation and converts the record to and from its table row; streaks
 * and totals pass through unchanged.
 */
#include "data/records/LocalUser.h"

namespace keystrel {

// Sets the id and the date alone, leaving the counters and the missing last session to the
// in-class defaults.
LocalUser LocalUser::fresh(const Uuid& id, Date createdAt) {
    LocalUser user;
    user.id = id;
    user.createdAt = createdAt;
    return user;
}

std::vector<ColumnValue> LocalUser::columnValues() const {
    return {{"id", toSql(id)},
            {"createdAt", toSql(createdAt)},
            {"currentDaysStreak", toSql(currentDaysStreak)},
            {"longestDaysStreak", toSql(longestDaysStreak)},
            {"lastSessionDate", toSql(lastSessionDate)},
            {"totalSessions", toSql(totalSessions)},
            {"totalWordsTyped", toSql(totalWordsTyped)},
            {"totalCharactersTyped", toSql(totalCharactersTyped)}};
}

LocalUser LocalUser::fromRow(const Row& row) {
    LocalUser user;
    user.id = row.get<Uuid>("id");
    user.createdAt = row.get<Date>("createdAt");
    user.currentDaysStreak = row.get<int64_t>("currentDaysStreak");
    user.longestDaysStreak = row.get<int64_t>("longestDaysStreak");
    // Optional because a fresh user has no last session; reading it as a required date would leave
    // that case without a value to return.
    user.lastSessionDate = row.optional<Date>("lastSessionDate");
    user.totalSessions = row.get<int64_t>("totalSessions");
    user.totalWordsTyped = row.get<int64_t>("totalWordsTyped");
    user.totalCharactersTyped = row.get<int64_t>("totalCharactersTyped");
    return user;
}

} // namespace keystrel
