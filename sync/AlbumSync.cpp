/*
 * Brings album runs in line with the service: attempts queued in the database are uploaded first,
 * then the progress of each album with runs is fetched and merged back. Failures of a pass are
 * logged and turned into its health report instead of being thrown. The push sorts attempts into
 * sent, refused and left for later, and records the first two in one call at its end. The pull
 * merges only figures that are in range, and a single album can be pulled by itself through the
 * same path.
 */
#include "sync/AlbumSync.h"

#include "api/formats/ServiceJson.h"
#include "core/Cancelled.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace keystrel {

namespace {

// The service will not take this attempt, now or later. A temporary answer (408, 429, 5xx) says nothing
// about the attempt, and neither does a missing sign-in.
bool isRefusal(const APIError& error) {
    // Temporary answers are ruled out first, whatever their kind. After that an unreadable answer
    // counts by its status: with 400 it is a refusal, with 502 or without a status (0) it is not.
    if (error.isTemporary()) {
        return false;
    }
    return error.kind() == APIError::Case::server ||
           (error.kind() == APIError::Case::invalidResponse && error.status() >= 1 && error.status() <= 499);
}

AlbumRun::Status localStatus(AlbumRunState state) {
    switch (state) {
    case AlbumRunState::completed:
        return AlbumRun::Status::completed;
    case AlbumRunState::abandoned:
        return AlbumRun::Status::abandoned;
    case AlbumRunState::notStarted:
    case AlbumRunState::active:
        break;
    }
    // A run the service holds as not started comes out as active, as an active one does.
    return AlbumRun::Status::active;
}

// Both bounds are included; NaN and the infinities fail.
bool isFigure(float value, float highest) {
    return std::isfinite(value) && value >= 0 && value <= highest;
}

} // namespace

AlbumSync::AlbumSync(std::shared_ptr<AppDatabase> database, AuthSession& session, SyncLog log)
    : database_(std::move(database)), session_(session), log_(std::move(log)) {}

SingleFlight<AlbumSync::Report>::Pass AlbumSync::pass(bool pull, std::stop_token stop) {
    Report report;
    report.health.push = SyncHealth::outcome(!pushAttempts(stop));
    // After a stop, or when no pull was asked for, the pull's health keeps its initial value, so
    // it is not reported as an outcome.
    if (pull && !stop.stop_requested()) {
        report.health.pull = SyncHealth::outcome(!pullAll(stop));
    }
    return {report};
}

// True when the pass ran clean.
bool AlbumSync::pushAttempts(const std::stop_token& stop) {
    const auto account = session_.account();
    if (!account) {
        // Being signed out is no failure: the queue is not touched.
        return true;
    }
    std::vector<AlbumAttemptToPush> queue;
    try {
        database_->syncAs(account->userId);
        queue = database_->albumAttemptsToPush();
    } catch (const std::exception& error) {
        log_.failure("Reading the album attempts to push failed", error);
        return false;
    }
    bool clean = true;
    // Filled in the loop and recorded after it, however it ends. With A sent, B refused and C
    // meeting a 503, A and B are still recorded; C and D behind it are in neither list, and the
    // pass is not clean.
    std::vector<AlbumAttemptToPush> sent;
    std::vector<int64_t> refused;
    for (const AlbumAttemptToPush& item : queue) {
        try {
            session_.syncAlbumAttempt(makeUpload(item, account->deviceId), stop);
            sent.push_back(item);
            continue;
        } catch (const Cancelled&) {
            // A cancel ends the loop without spoiling `clean`, and what was sent before it is
            // still recorded below.
            break;
        } catch (const APIError& error) {
            if (isRefusal(error)) {
                log_.failure("The server refused an album attempt", error);
                refused.push_back(item.queueID);
                clean = false;
                continue;
            }
            log_.failure("Pushing an album attempt failed", error);
        } catch (const std::invalid_argument& error) {
            // Its figures or texts cannot be written, so no later push could send it either.
            log_.failure("The server refused an album attempt", error);
            // std::invalid_argument is a std::exception, so its handler has to stand before the
            // general one, which would end the loop here instead of going on to the next attempt.
            refused.push_back(item.queueID);
            clean = false;
            continue;
        } catch (const std::exception& error) {
            log_.failure("Pushing an album attempt failed", error);
        }
        // Reached only by failures that are not refusals, since the other ways out continue or
        // break earlier. The attempts behind this one are not tried in this pass.
        clean = false;
        break;
    }
    if (sent.empty() && refused.empty()) {
        return clean;
    }
    try {
        // If this throws, the service may already have attempts that are not recorded here as
        // sent, so the pass is not clean even when each upload went through.
        database_->markAlbumAttemptsPushed(sent, refused);
    } catch (const std::exception& error) {
        log_.failure("Recording the album push failed", error);
        return false;
    }
    return clean;
}

bool AlbumSync::pullAll(const std::stop_token& stop) {
    bool clean = true;
    std::vector<Uuid> albums;
    try {
        albums = database_->albumIDsWithRuns();
    } catch (const std::exception& error) {
        log_.failure("Reading the albums with runs failed", error);
        // The list is empty then, so the loop does nothing, but `onPulled_` is still called.
        clean = false;
    }
    for (const Uuid& album : albums) {
        if (stop.stop_requested()) {
            return clean;
        }
        // `pullOne` returns true on failure and has to stand left of the `&&`: the other way
        // round, the first failure would keep the remaining albums from being pulled.
        clean = !pullOne(album, stop) && clean;
    }
    if (onPulled_) {
        onPulled_();
    }
    return clean;
}

void AlbumSync::pullProgress(const Uuid& albumId, std::stop_token stop) {
    // The result can be dropped because `pullOne` has logged the failure itself.
    static_cast<void>(pullOne(albumId, stop));
}

bool AlbumSync::pullOne(const Uuid& albumId, const std::stop_token& stop) {
    try {
        const AlbumProgress progress = session_.fetchAlbumProgress(albumId, stop);
        const auto remote = remoteProgress(progress);
        // Counted only for the warning, as `remoteProgress` leaves the same steps out by the same
        // test. Without a run state nothing is merged, so nothing is reported as skipped.
        if (const auto skipped =
                std::ranges::count_if(progress.steps, [](const auto& step) { return !isMergeable(step); });
            remote && skipped > 0) {
            log_.warning("Skipping " + std::to_string(skipped) +
                         " steps of an album's progress: their figures are out of range.");
        }
        if (remote) {
            database_->mergeRemoteAlbumProgress(albumId, *remote);
        }
        return false;
    } catch (const Cancelled&) {
        return false;
    } catch (const APIError& error) {
        if (error.kind() == APIError::Case::server && error.status() == 404) {
            // A 404 means that the service has nothing for this album, which is no failure; the
            // stored progress stays as it is.
            return false;
        }
        log_.failure("Pulling album progress failed", error);
    } catch (const std::exception& error) {
        log_.failure("Pulling album progress failed", error);
    }
    return true;
}

AlbumAttemptUpload AlbumSync::makeUpload(const AlbumAttemptToPush& item, const std::string& deviceId) {
    const AlbumAttempt& attempt = item.attempt;
    const AlbumRunStep& step = item.step;
    const AlbumRun& run = item.run;
    AlbumAttemptUpload upload;
    upload.albumId = item.albumId;
    // The values fill the fields by position, so neighbours of one type, such as the speeds, could
    // be swapped here without a compile error.
    upload.stepAttempt = {
        lowerCaseText(attempt.id),
        run.id,
        step.id,
        attempt.raceId,
        deviceId,
        attempt.createdAt,
        {attempt.wpm, attempt.cpm, attempt.maxWpm, attempt.maxCpm, attempt.minWpm, attempt.minCpm},
        attempt.accuracy};
    upload.stepProgress = {lowerCaseText(step.id),
                           run.id,
                           step.typingTextId,
                           step.title,
                           static_cast<int64_t>(step.state),
                           step.attemptCount,
                           step.bestWpm,
                           step.bestAccuracy,
                           step.passedAt,
                           step.lastAttemptAt,
                           step.createdAt};
    // The service counts a run that has not started as 0, so the stored statuses go up by one.
    upload.albumRun = {
        lowerCaseText(run.id), run.albumId, run.albumVersion, static_cast<int64_t>(run.status) + 1,
        run.startedAt,         run.endedAt, deviceId,         run.createdAt};
    return upload;
}

// Gives none without a run state, so that nothing is merged. With one, the status is handed on
// even if no step is left.
std::optional<RemoteAlbumProgress> AlbumSync::remoteProgress(const AlbumProgress& progress) {
    if (!progress.runState) {
        return std::nullopt;
    }
    RemoteAlbumProgress remote;
    remote.runStatus = localStatus(*progress.runState);
    for (const AlbumProgress::Step& step : progress.steps) {
        if (!isMergeable(step)) {
            continue;
        }
        remote.steps.push_back({step.typingTextId, step.state == AlbumStepState::passed, step.attemptsCount,
                                step.bestWpm, step.bestAccuracy});
    }
    return remote;
}

// Zero attempts with zero figures pass. An accuracy of 100 passes and 100.5 does not, while the
// speed only has to be finite and not negative.
bool AlbumSync::isMergeable(const AlbumProgress::Step& step) {
    return step.attemptsCount >= 0 && isFigure(step.bestWpm, std::numeric_limits<float>::max()) &&
           isFigure(step.bestAccuracy, 100);
}

} // namespace keystrel
