#include "data/schema/IndexMigrations.h"

namespace keystrel {

void addRaceHistoryIndexes(Connection& db) {
    db.executeScript(
        // The history and the daily counts of one language, both kinds, newest first.
        "CREATE INDEX \"typingRace_history\" ON \"typingRace\"(\"userId\", \"languageCode\", \"status\", "
        "\"finishedAt\", \"isOffline\");"
        // The practice series and keystroke logs; with the speed it answers the speed chart by itself.
        "CREATE INDEX \"typingRace_practice\" ON \"typingRace\"(\"userId\", \"languageCode\", \"isOffline\", "
        "\"status\", \"finishedAt\", \"wpm\");"
        // Every language: the practice calendar and the first run of a day.
        "CREATE INDEX \"typingRace_days\" ON \"typingRace\"(\"userId\", \"status\", \"finishedAt\");");
}

void addBestPracticeSpeedIndex(Connection& db) {
    db.executeScript("CREATE INDEX \"typingRace_bestSpeed\" ON \"typingRace\"(\"userId\", \"languageCode\", "
                     "\"isOffline\", \"status\", \"wpm\");");
}

void widenPracticeIndex(Connection& db) {
    db.executeScript(
        "DROP INDEX \"typingRace_practice\";"
        "CREATE INDEX \"typingRace_practice\" ON \"typingRace\"(\"userId\", \"languageCode\", "
        "\"isOffline\", \"status\", \"finishedAt\", \"wpm\", \"totalTimeTicks\", \"roundTiming\");");
}

} // namespace keystrel
