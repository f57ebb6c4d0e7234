#pragma once

#include "data/db/Connection.h"

namespace keystrel {

// "syncQueueAccount": each waiting change names the service account it was recorded under, so that a
// change is only ever pushed to that account. "syncAccount" holds the one account that the last sync
// pass ran as; a new queue row takes it when it is written. Rows from before (and rows written before any
// account) name none: the first account that syncs takes them.
void addSyncQueueAccount(Connection& db);

} // namespace keystrel
