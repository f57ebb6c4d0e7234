#pragma once

#include "api/albums/AlbumProgress.h"
#include "api/auth/AuthSession.h"
#include "data/AppDatabase.h"
#include "sync/SyncHealth.h"
#include "sync/SyncLog.h"
#include "sync/Synchroniser.h"

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace keystrel {

// Carries the user's album progress between the local database and the service: the push sends each
// queued album attempt with the state of its step and run, one request each; the pull reads the progress
// of every album with an active local run and merges it. There is no cursor.
class AlbumSync final : public Synchroniser<SyncHealthReport> {
public:
    using Report = SyncHealthReport;

    AlbumSync(std::shared_ptr<AppDatabase> database, AuthSession& session, SyncLog log = {});
    ~AlbumSync() override { stop(); }

    // Called on the worker after every pull of all albums, also when none has a run. Set before the first
    // request.
    void setOnPulled(std::function<void()> onPulled) { onPulled_ = std::move(onPulled); }

    // Pulls and merges one album's progress on the caller's thread, outside the runs. A 404 with the
    // service's error body means it knows no progress; every other failure is logged, never thrown.
    void pullProgress(const Uuid& albumId, std::stop_token stop);

    [[nodiscard]] static AlbumAttemptUpload makeUpload(const AlbumAttemptToPush& item,
                                                       const std::string& deviceId);
    // The service's progress as the merge takes it; none without a run state. Steps that are not
    // `isMergeable` are left out.
    [[nodiscard]] static std::optional<RemoteAlbumProgress> remoteProgress(const AlbumProgress& progress);
    // Whether the step's figures are in range: no negative count or figure, and an accuracy of at most 100.
    [[nodiscard]] static bool isMergeable(const AlbumProgress::Step& step);

private:
    SingleFlight<Report>::Pass pass(bool pull, std::stop_token stop) override;
    [[nodiscard]] bool pushAttempts(const std::stop_token& stop);
    [[nodiscard]] bool pullAll(const std::stop_token& stop);
    // True when the pull failed.
    [[nodiscard]] bool pullOne(const Uuid& albumId, const std::stop_token& stop);

    std::shared_ptr<AppDatabase> database_;
    AuthSession& session_;
    SyncLog log_;
    std::function<void()> onPulled_;
};

} // namespace keystrel
