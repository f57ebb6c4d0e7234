#pragma once

#include "core/RoundTiming.h"
#include "data/db/RecordMapping.h"

namespace keystrel {

// The round timing of one user's fastest and latest finished run on one text, which a new run is compared
// with. One row per text and user.
struct TextUserRace {
    static constexpr const char* tableName = "typingTextUserRace";
    static constexpr std::array primaryKey{"typingTextId", "userId"};

    struct Columns {
        static constexpr const char* typingTextId = "typingTextId";
        static constexpr const char* userId = "userId";
    };

    Uuid typingTextId;
    Uuid userId;
    Uuid typingRaceId; // the run that set the fastest time
    RoundTiming fastestTime;
    Date fastestTimeAt;
    RoundTiming lastRaceTime;
    Date lastRaceTimeAt;
    Date createdAt;

    [[nodiscard]] std::vector<ColumnValue> columnValues() const;
    [[nodiscard]] static TextUserRace fromRow(const Row& row);

    friend bool operator==(const TextUserRace&, const TextUserRace&) = default;
};

} // namespace keystrel
