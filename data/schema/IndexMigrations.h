#pragma once

#include "data/db/Connection.h"

namespace keystrel {

// "v7": indexes for the race history, statistics and calendar reads, whose filters and orders (by the
// finish time) the indexes of "v1" do not cover, so that each reads only the entries it returns.
void addRaceHistoryIndexes(Connection& db);

// "bestPracticeSpeedIndex": the user's best practice speed per language, which the home page reads at every
// load, found by one seek instead of a pass over every practice run of the language.
void addBestPracticeSpeedIndex(Connection& db);

// "practiceSummaryIndex": the practice index of "v7" widened by the duration columns, so that it answers the
// run summaries of the progress page (every practice run of a language) by itself instead of reading each
// run's row.
void widenPracticeIndex(Connection& db);

} // namespace keystrel
