#pragma once

#include "data/db/Date.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace keystrel {

// What the sync status knows at one moment.
struct SyncFacts {
    bool isEnabled = true;
    int64_t runningJobs = 0;
    bool isOnServer = false;
    bool isOnline = true;
    // A synchroniser's pull or push failed in its last pass and has not run clean since.
    bool hasFailures = false;
    int64_t pending = 0;
    // The last sync could not reach the service (offline, timed out, busy or failing); it is tried again.
    bool isUnreachable = false;
    // The keyring that holds the account's sign-in is locked or not there: nothing can reach the service
    // until the user unlocks it.
    bool isKeyringLocked = false;
};

// The display state of the sync status: the first case whose test holds, in this order.
struct SyncState {
    enum class Kind {
        off,
        syncing,
        keyringLocked,
        unreachable,
        notOnServer,
        offline,
        failed,
        synced,
        waiting
    };

    Kind kind = Kind::synced;
    // The changes waiting to be pushed, for `waiting`.
    int64_t waiting = 0;

    [[nodiscard]] static SyncState of(const SyncFacts& facts);

    friend bool operator==(const SyncState&, const SyncState&) = default;
};

// When the network comes back, everything syncs if the last sync ended more than this long ago (or never).
inline constexpr std::chrono::seconds resyncAfterReconnect{120};

[[nodiscard]] bool isResyncDue(std::optional<Date> lastSynced, Date now);

// How long to wait before trying again after `attempt` syncs in a row (0 for the first) that could not
// reach the service or left the account off it: 15 s, doubling, at most 10 min.
[[nodiscard]] std::chrono::milliseconds retryDelay(int attempt);

} // namespace keystrel
