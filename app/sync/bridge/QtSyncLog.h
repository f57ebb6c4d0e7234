#pragma once

#include "sync/SyncLog.h"

namespace keystrel {

// The synchronisers' log in the application: the "sync" category, and failures reported to the shared
// telemetry client.
[[nodiscard]] SyncLog qtSyncLog();

} // namespace keystrel
