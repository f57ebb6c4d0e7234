/*
 * Exchanges album progress with the service. Outgoing attempts are read from the sync queue with
 * their step and run, and the caller later reports which were accepted or refused so that the
 * queue rows can be settled. Incoming progress is merged into the user's active run, first step by
 * step, then by unlocking, and last by the run's status.
 */
#include "data/AppDatabase.h"
#include "data/records/SyncQueueItem.h"

#include <algorithm>

namespace keystrel {

std::vector<AlbumAttemptToPush> AppDatabase::albumAttemptsToPush() const {
    // Opened for writing although it gathers data, because dead queue rows are settled along the
    // way.
    return write([&](Connection& db, Date) {
        std::vector<AlbumAttemptToPush> entries;
        for (const SyncQueueItem& item : pendingSyncItems(db, userID_, SyncItemType::albumAttempt)) {
            // A queue row whose attempt, step or run is gone (a reset deletes attempts) can never be sent.
            const auto attemptID = Uuid::parse(item.entityId);
            // Each lookup depends on the one before it, so a missing link leaves the rest empty
            // and testing the run alone covers all three.
            auto attempt = attemptID ? fetchRecord<AlbumAttempt>(db, *attemptID) : std::nullopt;
            auto step = attempt ? fetchRecord<AlbumRunStep>(db, attempt->stepId) : std::nullopt;
            auto run = step ? fetchRecord<AlbumRun>(db, step->runId) : std::nullopt;
            if (!run) {
                settleAcceptedSyncItem(db, *item.id);
                continue;
            }
            const Uuid albumId = run->albumId;
            entries.push_back({*item.id, albumId, std::move(*attempt), std::move(*step), std::move(*run)});
        }
        return entries;
    });
}

void AppDatabase::markAlbumAttemptsPushed(const std::vector<AlbumAttemptToPush>& pushed,
                                          const std::vector<int64_t>& failedQueueIDs) const {
    write([&](Connection& db, Date now) {
        for (const AlbumAttemptToPush& entry : pushed) {
            // The queue row is settled and the three records are flagged together. Several
            // attempts may share a step or run, in which case the same flag is simply set again.
            settleAcceptedSyncItem(db, entry.queueID);
            db.run("UPDATE albumAttempt SET isSynced = 1 WHERE id = ?", entry.attempt.id);
            db.run("UPDATE albumRunStep SET isSynced = 1 WHERE id = ?", entry.step.id);
            db.run("UPDATE albumRun SET isSynced = 1 WHERE id = ?", entry.run.id);
        }
        for (const int64_t id : failedQueueIDs) {
            settleRefusedSyncItem(db, id, now);
        }
    });
}

std::vector<Uuid> AppDatabase::albumIDsWithRuns() const {
    return read([&](Connection& db) {
        std::vector<Uuid> ids;
        // An album can have more than one run, hence DISTINCT. Albums whose runs are all completed
        // or abandoned are left out, matching the merge, which works on an active run only.
        for (const Row& row : db.rows("SELECT DISTINCT albumId FROM albumRun WHERE userId = ? AND status = ?",
                                      userID_, AlbumRun::Status::active)) {
            ids.push_back(row.get<Uuid>("albumId"));
        }
        return ids;
    });
}

void AppDatabase::mergeRemoteAlbumProgress(const Uuid& albumID, const RemoteAlbumProgress& progress) const {
    write([&](Connection& db, Date now) {
        const auto runRow = db.row("SELECT * FROM albumRun WHERE albumId = ? AND userId = ? AND status = ?",
                                   albumID, userID_, AlbumRun::Status::active);
        // Without an active run there is nothing to merge into; remote progress does not create
        // one.
        if (!runRow) {
            return;
        }
        AlbumRun run = AlbumRun::fromRow(*runRow);
        std::vector<AlbumRunStep> steps = runSteps(db, run.id);

        // Remote figures only ever raise local progress: counts and bests take the larger value, a pass
        // is taken over, and nothing is locked, reopened or un-passed.
        for (const RemoteAlbumProgress::Step& remote : progress.steps) {
            const auto local = std::find_if(steps.begin(), steps.end(), [&](const AlbumRunStep& step) {
                return step.typingTextId == remote.typingTextId;
            });
            // Steps are matched by their text, and a remote text that this run does not hold is
            // skipped.
            if (local == steps.end()) {
                continue;
            }
            AlbumRunStep merged = *local;
            // The larger count is taken, not the sum, so merging the same progress twice changes
            // nothing. Local 3 attempts with best 40 and remote 5 with best 38 become 5 and 40.
            merged.attemptCount = std::max(merged.attemptCount, remote.attempts);
            merged.bestWpm = merged.bestWpm <= remote.bestWpm ? remote.bestWpm : merged.bestWpm;
            merged.bestAccuracy =
                merged.bestAccuracy <= remote.bestAccuracy ? remote.bestAccuracy : merged.bestAccuracy;
            if (remote.isPassed && merged.state != AlbumRunStep::State::passed) {
                merged.state = AlbumRunStep::State::passed;
                // The remote step carries no time of passing, so the time of the merge stands in
                // for it.
                merged.passedAt = now;
            }
            // An unchanged step is not written and keeps its modifiedAt. A changed one is also put
            // back into the list, because the unlocking below reads the merged states.
            if (!(merged == *local)) {
                merged.modifiedAt = now;
                updateRecord(db, merged);
                *local = merged;
            }
        }

        // Opens the first locked step that directly follows a passed one, then stops, so one merge
        // unlocks at most one step. With passed, passed, locked, locked the third opens and the
        // fourth stays locked. Writing the bound as i + 1 keeps an empty list from wrapping the
        // unsigned size.
        for (size_t i = 0; i + 1 < steps.size(); ++i) {
            if (steps[i].state == AlbumRunStep::State::passed &&
                steps[i + 1].state == AlbumRunStep::State::locked) {
                steps[i + 1].state = AlbumRunStep::State::open;
                steps[i + 1].modifiedAt = now;
                updateRecord(db, steps[i + 1]);
                break;
            }
        }

        const auto status = progress.runStatus;
        // A remote run that is still active, or has no status, leaves the local one alone;
        // otherwise the remote status ends it.
        if (status && *status != AlbumRun::Status::active && *status != run.status) {
            run.status = *status;
            run.endedAt = now;
            run.modifiedAt = now;
            updateRecord(db, run);
        }
    });
}

} // namespace keystrel
