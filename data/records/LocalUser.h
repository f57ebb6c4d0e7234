#pragma once

#include "data/db/RecordMapping.h"

namespace keystrel {

// The one person using this installation, with the totals and day streaks of all their practice.
struct LocalUser {
    static constexpr const char* tableName = "localUser";
    static constexpr std::array primaryKey{"id"};

    Uuid id;
    Date createdAt;
    int64_t currentDaysStreak = 0;
    int64_t longestDaysStreak = 0;
    std::optional<Date> lastSessionDate;
    int64_t totalSessions = 0;
    int64_t totalWordsTyped = 0;
    int64_t totalCharactersTyped = 0;

    // A user with every counter 0 and no session yet.
    [[nodiscard]] static LocalUser fresh(const Uuid& id, Date createdAt);

    [[nodiscard]] std::vector<ColumnValue> columnValues() const;
    [[nodiscard]] static LocalUser fromRow(const Row& row);

    friend bool operator==(const LocalUser&, const LocalUser&) = default;
};

} // namespace keystrel
