#pragma once

#include "data/db/Connection.h"

namespace keystrel {

// "runDurationTicks": each run stores the total time its summaries give it ("durationTicks"), and the
// practice index holds that number instead of the round timing's JSON and the ticks, so that the progress
// page's summaries of every practice run are read from the index without a JSON parse or a .NET time text
// per run. Existing runs get the value their timing and ticks gave; a timing that does not decode counts
// as none, as it did for every other reader of the row.
void addRunDurationColumn(Connection& db);

} // namespace keystrel
