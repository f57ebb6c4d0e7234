#pragma once

#include "api/auth/AuthSession.h"
#include "api/customization/EntitlementClaim.h"
#include "api/signing/RaceSigner.h"
#include "data/AppDatabase.h"
#include "sync/SingleFlight.h"
#include "sync/SyncHealth.h"
#include "sync/SyncLog.h"

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace keystrel {

// Carries the user's earned rewards between the local database and the service: the push claims each
// queued reward with a signed claim, one request each; the pull reads every reward the service holds for
// the account and adds those missing here. There is no cursor.
class EntitlementSync {
public:
    struct Report {
        SyncHealth health;

        Report& operator+=(const Report& later) {
            health += later.health;
            return *this;
        }
        friend bool operator==(const Report&, const Report&) = default;
    };

    // Without a signer or the claim's markers nothing is claimed and the rewards stay queued.
    EntitlementSync(std::shared_ptr<AppDatabase> database, AuthSession& session,
                    std::optional<RaceSigner> signer, std::optional<RewardPayloadMarkers> markers,
                    SyncLog log = {});

    // A push and then a pull.
    std::shared_future<Report> sync() { return flight_.sync(); }
    std::shared_future<Report> push() { return flight_.push(); }
    [[nodiscard]] std::optional<std::shared_future<Report>> running() const { return flight_.running(); }
    void whenFinished(std::function<void()> done) { flight_.whenFinished(std::move(done)); }
    void stop() { flight_.stop(); }

    // Called on the worker after a pull that added rewards. Set before the first request.
    void setOnPulled(std::function<void()> onPulled) { onPulled_ = std::move(onPulled); }
    // Hears each pass's report, on the worker.
    void setPassEnded(std::function<void(const Report&)> passEnded) {
        flight_.setPassEnded(std::move(passEnded));
    }

    // The reward as the merge takes it: none without an item id; "avatar" for a missing item type.
    [[nodiscard]] static std::optional<RemoteEntitlement> remoteEntitlement(const ServerEntitlement& reward);

private:
    SingleFlight<Report>::Pass pass(bool pull, std::stop_token stop);
    // Each is true when it ran clean.
    [[nodiscard]] bool pushClaims(const std::stop_token& stop);
    [[nodiscard]] bool pullEntitlements(const std::stop_token& stop);

    std::shared_ptr<AppDatabase> database_;
    AuthSession& session_;
    std::optional<RaceSigner> signer_;
    std::optional<RewardPayloadMarkers> markers_;
    SyncLog log_;
    std::function<void()> onPulled_;
    // Last, so that its worker stops before anything it uses goes away.
    SingleFlight<Report> flight_;
};

} // namespace keystrel
