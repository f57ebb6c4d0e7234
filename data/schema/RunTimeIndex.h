#pragma once

#include "data/db/Connection.h"

namespace keystrel {

// "runDurationTicks" once stored each run's timing total in a column of its own ("durationTicks") by
// rewriting every row. A run has one time, its "totalTimeTicks", which the practice index holds already, so
// the step now changes nothing; it stays registered so that a database which ran it still opens, and such a
// database keeps that column unread.
void keepRunDurationStep(Connection& db);

// "practiceIndexRunTime": a database that ran the earlier step indexes its practice runs by that column;
// its practice index is built again as "practiceSummaryIndex" left it, which reads each row once. Every
// other database has that index already and is left as it is.
void restorePracticeIndex(Connection& db);

} // namespace keystrel
