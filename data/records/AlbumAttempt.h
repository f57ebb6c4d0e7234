#pragma once

#include "data/db/RecordMapping.h"

namespace keystrel {

// One finished practice run on an album step, with that run's figures (0 where the run has none).
struct AlbumAttempt {
    static constexpr const char* tableName = "albumAttempt";
    static constexpr std::array primaryKey{"id"};

    Uuid id;
    Uuid runId;
    Uuid stepId;
    Uuid userId;
    Uuid raceId;
    float wpm = 0;
    float cpm = 0;
    float maxWpm = 0;
    float maxCpm = 0;
    float minWpm = 0;
    float minCpm = 0;
    float accuracy = 0;
    Date raceDate;
    Date createdAt;
    bool isSynced = false;

    [[nodiscard]] std::vector<ColumnValue> columnValues() const;
    [[nodiscard]] static AlbumAttempt fromRow(const Row& row);

    friend bool operator==(const AlbumAttempt&, const AlbumAttempt&) = default;
};

} // namespace keystrel
