/*
 * Reduces a snapshot of sync facts to one display state by early returns, so a test that holds
 * hides those after it, and works out the retry and resync timing.
 */
#include "sync/SyncState.h"

namespace keystrel {

SyncState SyncState::of(const SyncFacts& facts) {
    if (!facts.isEnabled) {
        return {Kind::off};
    }
    if (facts.runningJobs > 0) {
        return {Kind::syncing};
    }
    if (facts.isKeyringLocked) {
        return {Kind::keyringLocked};
    }
    if (facts.isUnreachable) {
        return {Kind::unreachable};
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

std::chrono::milliseconds retryDelay(int attempt) {
    constexpr std::chrono::milliseconds first = std::chrono::seconds(15);
    constexpr std::chrono::milliseconds longest = std::chrono::minutes(10);
    std::chrono::milliseconds delay = first;
    // Attempt 5 gives 15 s * 32 = 480 s; attempt 6 reaches 960 s and is cut to 600 s. Testing
    // `delay` as well ends the loop there, so a large `attempt` cannot overflow it.
    for (int i = 0; i < attempt && delay < longest; ++i) {
        delay *= 2;
    }
    return delay < longest ? delay : longest;
}

bool isResyncDue(std::optional<Date> lastSynced, Date now) {
    // A gap of exactly 120 s is not due yet.
    return !lastSynced || now - *lastSynced > resyncAfterReconnect;
}

} // namespace keystrel
