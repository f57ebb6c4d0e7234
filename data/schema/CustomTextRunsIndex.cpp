/*
 * Adds one covering index on "typingRace", keyed by text and status, then finish time.
 */
#include "data/schema/CustomTextRunsIndex.h"

namespace keystrel {

void addCustomTextRunsIndex(Connection& db) {
    db.executeScript("CREATE INDEX \"typingRace_textRuns\" ON \"typingRace\"(\"typingTextId\", \"status\", "
                     "\"finishedAt\", \"wpm\");");
}

} // namespace keystrel
