#pragma once

#include "sync/SyncLog.h"

namespace keystrel {

class SyncStatus;

// The synchronisers' log in the application: the "sync" category, and failures reported to the shared
// telemetry client. A failure that says the service cannot be reached for now is also told to `status`,
// on the main thread, which tries again later.
[[nodiscard]] SyncLog qtSyncLog(SyncStatus* status = nullptr);

} // namespace keystrel
