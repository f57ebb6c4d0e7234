/*
 * Stores a user's fastest and latest timing on a text as a table row and reads them back.
 */
#include "data/records/TextUserRace.h"

namespace keystrel {

// Each timing is a whole structure packed into one column as JSON text, with its date in a column
// of its own.
std::vector<ColumnValue> TextUserRace::columnValues() const {
    return {
        {"typingTextId", toSql(typingTextId)},     {"userId", toSql(userId)},
        {"typingRaceId", toSql(typingRaceId)},     {"fastestTime", toSql(encodeStoredJson(fastestTime))},
        {"fastestTimeAt", toSql(fastestTimeAt)},   {"lastRaceTime", toSql(encodeStoredJson(lastRaceTime))},
        {"lastRaceTimeAt", toSql(lastRaceTimeAt)}, {"createdAt", toSql(createdAt)}};
}

TextUserRace TextUserRace::fromRow(const Row& row) {
    TextUserRace timing;
    timing.typingTextId = row.get<Uuid>("typingTextId");
    timing.userId = row.get<Uuid>("userId");
    timing.typingRaceId = row.get<Uuid>("typingRaceId");
    // Both timings are read as required values, so a row needs a latest timing as well as a
    // fastest one.
    timing.fastestTime = row.json<RoundTiming>("fastestTime");
    timing.fastestTimeAt = row.get<Date>("fastestTimeAt");
    timing.lastRaceTime = row.json<RoundTiming>("lastRaceTime");
    timing.lastRaceTimeAt = row.get<Date>("lastRaceTimeAt");
    timing.createdAt = row.get<Date>("createdAt");
    return timing;
}

} // namespace keystrel
