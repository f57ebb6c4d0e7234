/*
 * Claims queued rewards one at a time and, when asked, reads back the rewards the service holds. A
 * pass pushes first and pulls second, and the two results land in separate fields of the report,
 * so a failed push does not hold up the pull. Errors from the database and the service are logged
 * and turned into a bool, and both halves leave quietly when nobody is signed in.
 */
#include "sync/EntitlementSync.h"

#include "core/Cancelled.h"

#include <stdexcept>

namespace keystrel {

EntitlementSync::EntitlementSync(std::shared_ptr<AppDatabase> database, AuthSession& session,
                                 std::optional<RaceSigner> signer,
                                 std::optional<RewardPayloadMarkers> markers, SyncLog log)
    : database_(std::move(database)), session_(session), signer_(std::move(signer)),
      markers_(std::move(markers)), log_(std::move(log)) {}

SingleFlight<EntitlementSync::Report>::Pass EntitlementSync::pass(bool pull, std::stop_token stop) {
    Report report;
    // `pushClaims` returns true for a clean run while `outcome` takes the failure flag, hence the
    // negation.
    report.health.push = SyncHealth::outcome(!pushClaims(stop));
    if (pull && !stop.stop_requested()) {
        report.health.pull = SyncHealth::outcome(!pullEntitlements(stop));
    }
    return {report};
}

bool EntitlementSync::pushClaims(const std::stop_token& stop) {
    const auto account = session_.account();
    if (!account) {
        return true;
    }
    std::vector<EntitlementToPush> queue;
    try {
        database_->syncAs(account->userId);
        queue = database_->entitlementsToPush();
    } catch (const std::exception& error) {
        log_.failure("Reading the entitlements to push failed", error);
        return false;
    }
    if (queue.empty()) {
        return true;
    }
    // Tested only after the queue is known not to be empty, so the log line appears only when
    // rewards are waiting; a missing key is no failure.
    if (!signer_ || !markers_) {
        log_.info("No signing key: " + std::to_string(queue.size()) +
                  " earned avatars stay on this computer.");
        return true;
    }
    bool clean = true;
    std::vector<EntitlementToPush> sent;
    std::vector<int64_t> refused;
    for (const EntitlementToPush& item : queue) {
        const UserEntitlement& reward = item.entitlement;
        const auto claim = EntitlementClaim::make(*signer_, *markers_, reward.itemType, reward.itemId,
                                                  reward.source, reward.unlockedAt);
        if (!claim) {
            log_.error("Signing an entitlement failed.");
            clean = false;
            break;
        }
        try {
            session_.claimEntitlement(*claim, stop);
            sent.push_back(item);
            continue;
        } catch (const Cancelled&) {
            // Stopping is not a failure: `clean` keeps its value, and the claims answered before
            // the stop are still recorded below.
            break;
        } catch (const APIError& error) {
            switch (claimOutcome(error)) {
            case ClaimOutcome::held:
                sent.push_back(item);
                continue;
            case ClaimOutcome::refused:
                log_.failure("The server refused an entitlement", error);
                refused.push_back(item.queueID);
                clean = false;
                continue;
            case ClaimOutcome::pending:
                log_.failure("Pushing an entitlement failed", error);
                // Leaves only the switch; control goes on to `clean = false` and the second
                // `break`, which ends the loop. With three rewards queued and the second pending,
                // the first is recorded and the third is not tried in this pass.
                break;
            }
        } catch (const std::invalid_argument& error) {
            // Its texts cannot be written, so no later push could send it either.
            log_.failure("The server refused an entitlement", error);
            refused.push_back(item.queueID);
            clean = false;
            continue;
        } catch (const std::exception& error) {
            log_.failure("Pushing an entitlement failed", error);
        }
        clean = false;
        break;
    }
    if (sent.empty() && refused.empty()) {
        return clean;
    }
    try {
        // One call settles both lists after the loop, whether it ran through or broke off; when it
        // throws, the push counts as failed even if claims went through.
        database_->markEntitlementsPushed(sent, refused);
    } catch (const std::exception& error) {
        log_.failure("Recording the entitlement push failed", error);
        return false;
    }
    return clean;
}

bool EntitlementSync::pullEntitlements(const std::stop_token& stop) {
    if (!session_.account()) {
        return true;
    }
    try {
        std::vector<RemoteEntitlement> entries;
        for (const ServerEntitlement& reward : session_.fetchEntitlements(stop)) {
            if (auto entry = remoteEntitlement(reward)) {
                entries.push_back(std::move(*entry));
            }
        }
        // Only a merge that returns something triggers the callback. It runs inside the `try`, so
        // a `std::exception` thrown by it is logged as a failed pull, though the merge is done.
        if (!database_->mergeRemoteEntitlements(entries).empty() && onPulled_) {
            onPulled_();
        }
        return true;
    } catch (const Cancelled&) {
        return true;
    } catch (const std::exception& error) {
        log_.failure("Pulling the entitlements failed", error);
        return false;
    }
}

std::optional<RemoteEntitlement> EntitlementSync::remoteEntitlement(const ServerEntitlement& reward) {
    if (!reward.itemId || reward.itemId->empty()) {
        return std::nullopt;
    }
    const bool hasType = reward.itemType && !reward.itemType->empty();
    return RemoteEntitlement{hasType ? *reward.itemType : UserEntitlement::avatarItemType, *reward.itemId,
                             reward.source.value_or(""), reward.unlockedAt};
}

} // namespace keystrel
