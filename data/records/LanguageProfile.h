#pragma once

#include "data/db/RecordMapping.h"

#include <string>

namespace keystrel {

// One user's running speed figures and totals in one practice language, practice runs and ranked races
// kept apart. Writers keep totalSessions = totalPracticeSessions + totalRankedSessions.
struct LanguageProfile {
    static constexpr const char* tableName = "languageProfile";
    static constexpr std::array primaryKey{"userId", "languageCode"};

    struct Columns {
        static constexpr const char* userId = "userId";
        static constexpr const char* languageCode = "languageCode";
    };

    Uuid userId;
    std::string languageCode;
    float wpm = 0;
    float cpm = 0;
    float recentWpm = 0;
    float recentCpm = 0;
    float practiceTotalSpeed = 0;
    float rankedTotalSpeed = 0;
    float rankedWpm = 0;
    float rankedCpm = 0;
    float rankedRecentWpm = 0;
    float rankedRecentCpm = 0;
    int64_t totalSessions = 0;
    int64_t totalPracticeSessions = 0;
    int64_t totalRankedSessions = 0;
    int64_t totalWordsTyped = 0;
    int64_t totalCharactersTyped = 0;
    Date updatedAt;

    // The profile of a language with no runs yet: every figure and count 0.
    [[nodiscard]] static LanguageProfile empty(const Uuid& userId, std::string languageCode, Date updatedAt);

    [[nodiscard]] std::vector<ColumnValue> columnValues() const;
    [[nodiscard]] static LanguageProfile fromRow(const Row& row);

    friend bool operator==(const LanguageProfile&, const LanguageProfile&) = default;
};

} // namespace keystrel
