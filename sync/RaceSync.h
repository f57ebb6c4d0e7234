#pragma once

#include "api/auth/AuthSession.h"
#include "api/races/PulledRace.h"
#include "api/races/RaceUpload.h"
#include "api/signing/RaceSigner.h"
#include "data/AppDatabase.h"
#include "sync/PagedPull.h"
#include "sync/SyncHealth.h"
#include "sync/SyncLog.h"
#include "sync/Synchroniser.h"

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace keystrel {

// What one run of the race sync did.
struct RaceSyncReport {
    int64_t pulled = 0;
    int64_t onServer = 0;
    int64_t refused = 0;
    SyncHealth health;

    RaceSyncReport& operator+=(const RaceSyncReport& later) {
        pulled += later.pulled;
        onServer += later.onServer;
        refused += later.refused;
        health += later.health;
        return *this;
    }
    friend bool operator==(const RaceSyncReport&, const RaceSyncReport&) = default;
};

// Keeps the finished races of the local database and those of the service in step: the pull brings in the
// races the account recorded elsewhere, page by page from a cursor kept per account; the push sends the
// local races the service does not hold yet, signed, in batches of up to 99, and settles each by the
// service's answer. A run pulls first and pushes only when its pull got through.
class RaceSync final : public Synchroniser<RaceSyncReport> {
public:
    using Report = RaceSyncReport;

    static constexpr int64_t batchSize = 99;

    // Without a signer nothing is pushed and the races stay waiting. `languageName` names the language of
    // each upload.
    RaceSync(std::shared_ptr<AppDatabase> database, AuthSession& session, std::optional<RaceSigner> signer,
             std::function<std::string(const std::string&)> languageName, SyncLog log = {},
             RetryWait wait = sleepingRetryWait());
    ~RaceSync() override { stop(); }

    // Called on the worker after a pull that stored races. Set before the first request.
    void setOnImported(std::function<void()> onImported) { onImported_ = std::move(onImported); }

    // Whether the race can be uploaded at all: finished, with its finish time, speed and round timing.
    [[nodiscard]] static bool isUploadable(const TypingRace& race);
    // The upload of an uploadable race with its signature.
    [[nodiscard]] static RaceUpload makeUpload(const TypingRace& race, const std::string& languageName,
                                               std::string signature);
    // The local race of a pulled one; none for a status that is no race status or a race without any date.
    [[nodiscard]] static std::optional<TypingRace> makeRace(const PulledRace& pulled);

private:
    struct PushOutcome {
        int64_t onServer = 0;
        int64_t refused = 0;
        bool failed = false;
    };

    SingleFlight<Report>::Pass pass(bool pull, std::stop_token stop) override;
    [[nodiscard]] PullOutcome pullChanges(const std::stop_token& stop);
    [[nodiscard]] PushOutcome pushChanges(const std::stop_token& stop);
    [[nodiscard]] int64_t storePage(const SyncPage<PulledRace>& page);

    std::shared_ptr<AppDatabase> database_;
    AuthSession& session_;
    std::optional<RaceSigner> signer_;
    std::function<std::string(const std::string&)> languageName_;
    SyncLog log_;
    RetryWait wait_;
    std::function<void()> onImported_;
};

} // namespace keystrel
