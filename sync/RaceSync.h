#pragma once

#include "api/auth/AuthSession.h"
#include "api/races/PulledRace.h"
#include "api/races/RaceUpload.h"
#include "api/signing/RaceSigner.h"
#include "data/AppDatabase.h"
#include "sync/PagedPull.h"
#include "sync/SingleFlight.h"
#include "sync/SyncHealth.h"
#include "sync/SyncLog.h"

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace keystrel {

// Keeps the finished races of the local database and those of the service in step: the pull brings in the
// races the account recorded elsewhere, page by page from a cursor kept per account; the push sends the
// local races the service does not hold yet, signed, in batches of up to 99, and settles each by the
// service's answer. A run pulls first and pushes only when its pull got through.
class RaceSync {
public:
    struct Report {
        int64_t pulled = 0;
        int64_t onServer = 0;
        int64_t refused = 0;
        SyncHealth health;

        Report& operator+=(const Report& later) {
            pulled += later.pulled;
            onServer += later.onServer;
            refused += later.refused;
            health += later.health;
            return *this;
        }
        friend bool operator==(const Report&, const Report&) = default;
    };

    static constexpr int64_t batchSize = 99;

    // Without a signer nothing is pushed and the races stay waiting. `languageName` names the language of
    // each upload.
    RaceSync(std::shared_ptr<AppDatabase> database, AuthSession& session, std::optional<RaceSigner> signer,
             std::function<std::string(const std::string&)> languageName, SyncLog log = {},
             RetryWait wait = sleepingRetryWait());

    // A pull and then a push.
    std::shared_future<Report> sync() { return flight_.sync(); }
    std::shared_future<Report> push() { return flight_.push(); }
    [[nodiscard]] std::optional<std::shared_future<Report>> running() const { return flight_.running(); }
    void whenFinished(std::function<void()> done) { flight_.whenFinished(std::move(done)); }
    void stop() { flight_.stop(); }

    // Called on the worker after a pull that stored races. Set before the first request.
    void setOnImported(std::function<void()> onImported) { onImported_ = std::move(onImported); }
    // Hears each pass's report, on the worker.
    void setPassEnded(std::function<void(const Report&)> passEnded) {
        flight_.setPassEnded(std::move(passEnded));
    }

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

    SingleFlight<Report>::Pass pass(bool pull, std::stop_token stop);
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
    // Last, so that its worker stops before anything it uses goes away.
    SingleFlight<Report> flight_;
};

} // namespace keystrel
