#include "data/schema/RunTimeIndex.h"

#include "data/schema/IndexMigrations.h"

namespace keystrel {

void keepRunDurationStep(Connection&) {}

void restorePracticeIndex(Connection& db) {
    const bool namesDuration = db.row("SELECT COUNT(*) AS n FROM pragma_index_info('typingRace_practice') "
                                      "WHERE name = 'durationTicks'")
                                   ->get<int64_t>("n") > 0;
    if (namesDuration) {
        widenPracticeIndex(db);
    }
}

} // namespace keystrel
