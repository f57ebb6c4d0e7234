#pragma once

#include "api/auth/AuthSession.h"
#include "api/customization/EntitlementClaim.h"
#include "api/signing/RaceSigner.h"
#include "data/AppDatabase.h"
#include "sync/SyncHealth.h"
#include "sync/SyncLog.h"
#include "sync/Synchroniser.h"

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace keystrel {

// Carries the user's earned rewards between the local database and the service: the push claims each
// queued reward with a signed claim, one request each; the pull reads every reward the service holds for
// the account and adds those missing here. There is no cursor.
class EntitlementSync final : public Synchroniser<SyncHealthReport> {
public:
    using Report = SyncHealthReport;

    // Without a signer or the claim's markers nothing is claimed and the rewards stay queued.
    EntitlementSync(std::shared_ptr<AppDatabase> database, AuthSession& session,
                    std::optional<RaceSigner> signer, std::optional<RewardPayloadMarkers> markers,
                    SyncLog log = {});
    ~EntitlementSync() override { stop(); }

    // Called on the worker after a pull that added rewards. Set before the first request.
    void setOnPulled(std::function<void()> onPulled) { onPulled_ = std::move(onPulled); }

    // The reward as the merge takes it: none without an item id; "avatar" for a missing item type.
    [[nodiscard]] static std::optional<RemoteEntitlement> remoteEntitlement(const ServerEntitlement& reward);

private:
    SingleFlight<Report>::Pass pass(bool pull, std::stop_token stop) override;
    // Each is true when it ran clean.
    [[nodiscard]] bool pushClaims(const std::stop_token& stop);
    [[nodiscard]] bool pullEntitlements(const std::stop_token& stop);

    std::shared_ptr<AppDatabase> database_;
    AuthSession& session_;
    std::optional<RaceSigner> signer_;
    std::optional<RewardPayloadMarkers> markers_;
    SyncLog log_;
    std::function<void()> onPulled_;
};

} // namespace keystrel
