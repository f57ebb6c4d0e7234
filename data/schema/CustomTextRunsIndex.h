#pragma once

#include "data/db/Connection.h"

namespace keystrel {

// "customTextRunsIndex": every text's runs by status and finish time with their speed, so that the list of
// the user's own texts finds the figures of each text (runs, best and last speed, last run) in the index
// alone, by a seek per text, instead of reading the row of every run.
void addCustomTextRunsIndex(Connection& db);

} // namespace keystrel
