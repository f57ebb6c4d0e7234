#include "sync/SyncState.h"

namespace keystrel {

SyncState SyncState::of(const SyncFacts& facts) {
    if (!facts.isEnabled) {
        return {Kind::off};
    }
    if (facts.runningJobs > 0) {
        return {Kind::syncing};
    }
    if (!facts.isOnServer) {
        return {Kind::notOnServer};
    }
    if (!facts.isOnline) {
        return {Kind::offline};
    }
    if (facts.hasFailures) {
        return {Kind::failed};
    }
    if (facts.pending < 1) {
        return {Kind::synced};
    }
    return {Kind::waiting, facts.pending};
}

bool isResyncDue(std::optional<Date> lastSynced, Date now) {
    return !lastSynced || now - *lastSynced > resyncAfterReconnect;
}

} // namespace keystrel
