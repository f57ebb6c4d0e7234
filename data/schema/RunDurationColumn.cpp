#include "data/schema/RunDurationColumn.h"

#include "data/db/Json.h"
#include "data/records/TypingRace.h"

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
    for (const Row& row : db.fetchAll("SELECT rowid, roundTiming, totalTimeTicks FROM typingRace\n"
                                      "WHERE roundTiming IS NOT NULL")) {
        db.run("UPDATE typingRace SET durationTicks = ? WHERE rowid = ?",
               TypingRace::durationTicksOf(decodedTiming(row.optional<std::string>("roundTiming")),
                                           row.optional<int64_t>("totalTimeTicks")),
               row.get<int64_t>("rowid"));
    }
    db.executeScript("DROP INDEX \"typingRace_practice\";"
                     "CREATE INDEX \"typingRace_practice\" ON \"typingRace\"(\"userId\", \"languageCode\", "
                     "\"isOffline\", \"status\", \"finishedAt\", \"wpm\", \"durationTicks\");");
}

} // namespace keystrel
