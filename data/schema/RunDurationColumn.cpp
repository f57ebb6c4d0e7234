#include "data/schema/RunDurationColumn.h"

#include "data/db/Json.h"
#include "data/records/TypingRace.h"

#include <optional>
#include <utility>
#include <vector>

namespace keystrel {

namespace {

std::optional<RoundTiming> decodedTiming(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    try {
        return decodeStoredJson<RoundTiming>(*text, "Column roundTiming");
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

} // namespace

void addRunDurationColumn(Connection& db) {
    db.executeScript("ALTER TABLE \"typingRace\" ADD COLUMN \"durationTicks\" INTEGER;"
                     "UPDATE \"typingRace\" SET \"durationTicks\" = \"totalTimeTicks\" "
                     "WHERE \"roundTiming\" IS NULL;");
    // Only the outcome of each run is kept while the timings are read, so that a long history costs a few
    // bytes a run rather than every timing at once; the rows change after the read, not under it.
    std::vector<std::pair<int64_t, std::optional<int64_t>>> durations;
    db.eachRow("SELECT rowid, roundTiming, totalTimeTicks FROM typingRace WHERE roundTiming IS NOT NULL", {},
               [&](const Row& row) {
                   durations.emplace_back(
                       row.get<int64_t>("rowid"),
                       TypingRace::durationTicksOf(decodedTiming(row.optional<std::string>("roundTiming")),
                                                   row.optional<int64_t>("totalTimeTicks")));
               });
    // One argument list reused for every row: GCC 12 reads a fresh list of variants as maybe uninitialized.
    std::vector<SqlValue> arguments(2);
    for (const auto& [rowid, ticks] : durations) {
        arguments[0] = toSql(ticks);
        arguments[1] = rowid;
        db.execute("UPDATE typingRace SET durationTicks = ? WHERE rowid = ?", arguments);
    }
    db.executeScript("DROP INDEX \"typingRace_practice\";"
                     "CREATE INDEX \"typingRace_practice\" ON \"typingRace\"(\"userId\", \"languageCode\", "
                     "\"isOffline\", \"status\", \"finishedAt\", \"wpm\", \"durationTicks\");");
}

} // namespace keystrel
