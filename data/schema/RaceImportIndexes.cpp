/*
 * Adds one index on "typingRace" that narrows by text, user and status before the times.
 */
#include "data/schema/RaceImportIndexes.h"

namespace keystrel {

void addRaceImportIndexes(Connection& db) {
    db.executeScript("CREATE INDEX \"typingRace_textTimes\" ON \"typingRace\"(\"typingTextId\", \"userId\", "
                     "\"status\", \"id\", \"finishedAt\", \"roundTiming\");");
}

} // namespace keystrel
