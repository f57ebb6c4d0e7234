/*
 * Records one finished race as an attempt at an album step and carries its effects through the
 * run. The attempt row is stored first, then the step's count and bests are raised. If that passes
 * the step, the next one is unlocked and the whole run is judged for completion or the milestone.
 * The outer overload supplies the connection, time and user, and the inner one does the work on
 * the caller's connection.
 */
#include "data/AppDatabase.h"
#include "data/records/SyncQueueItem.h"

#include <algorithm>

namespace keystrel {

namespace {

// The pass that first brings the passed share of a run to 10 % reaches the milestone; exactly 10 % counts.
bool crossesMilestone(int64_t passed, int64_t total) {
    // An empty run has no share to compute, so it is turned away before the divisions.
    if (total <= 0) {
        return false;
    }
    const double share = static_cast<double>(passed) / static_cast<double>(total);
    // The share one pass earlier, so the answer is true for a single count per run size. With 25
    // steps the third pass gives 0.12 after 0.08 and crosses; the fourth starts from 0.12 and does
    // not.
    const double before = static_cast<double>(passed - 1) / static_cast<double>(total);
    return share >= 0.1 && before < 0.1;
}

} // namespace

std::optional<AlbumAttemptOutcome> AppDatabase::saveAlbumAttempt(Connection& db, const Uuid& stepID,
                                                                 const TypingRace& race, const Uuid& userID,
                                                                 Date now) {
    // A missing or locked step yields nothing and writes nothing. A passed step is accepted, so
    // repeating it still adds an attempt and can raise its bests.
    auto step = fetchRecord<AlbumRunStep>(db, stepID);
    if (!step || step->state == AlbumRunStep::State::locked) {
        return std::nullopt;
    }
    const AlbumRunStep::State stateBefore = step->state;
    auto run = fetchRecord<AlbumRun>(db, step->runId);
    if (!run) {
        return std::nullopt;
    }

    // Figures the race lacks are stored as 0, and a race without a start time falls back to its
    // creation time.
    const AlbumAttempt attempt{Uuid::random(),
                               run->id,
                               step->id,
                               userID,
                               race.id,
                               race.wpm.value_or(0),
                               race.cpm.value_or(0),
                               race.maxWpm.value_or(0),
                               race.maxCpm.value_or(0),
                               race.minWpm.value_or(0),
                               race.minCpm.value_or(0),
                               race.accuracy.value_or(0),
                               race.startedAt.value_or(race.createdAt),
                               now,
                               false};
    insertRecord(db, attempt);

    step->attemptCount += 1;
    step->bestWpm = std::max(step->bestWpm, attempt.wpm);
    step->bestAccuracy = std::max(step->bestAccuracy, attempt.accuracy);
    step->lastAttemptAt = now;
    step->modifiedAt = now;
    step->isSynced = false;

    AlbumAttemptOutcome outcome;
    // The count already includes this attempt, while speed and accuracy are this attempt's own,
    // not the step's bests. Requiring the open state keeps a repeat of a passed step from passing
    // it again and moving passedAt.
    const bool passesNow = stateBefore == AlbumRunStep::State::open &&
                           step->conditions.isMet(step->attemptCount, attempt.wpm, attempt.accuracy);
    if (!passesNow) {
        updateRecord(db, *step);
    } else {
        step->state = AlbumRunStep::State::passed;
        step->passedAt = now;
        updateRecord(db, *step);

        // Read after the step was written, so the count below includes the pass just made.
        std::vector<AlbumRunStep> steps = runSteps(db, run->id);
        // The steps come sorted by sequence, so the first larger one is the direct successor even
        // when numbers have gaps. It is opened only from locked, which leaves a successor already
        // passed as it is.
        const auto next = std::find_if(steps.begin(), steps.end(),
                                       [&](const AlbumRunStep& s) { return s.sequence > step->sequence; });
        if (next != steps.end() && next->state == AlbumRunStep::State::locked) {
            next->state = AlbumRunStep::State::open;
            next->modifiedAt = now;
            updateRecord(db, *next);
        }
        const auto passed = std::count_if(steps.begin(), steps.end(), [](const AlbumRunStep& s) {
            return s.state == AlbumRunStep::State::passed;
        });
        const auto total = static_cast<int64_t>(steps.size());
        outcome.passedNow = true;
        outcome.completedAlbum = passed == total;
        if (outcome.completedAlbum) {
            run->status = AlbumRun::Status::completed;
            run->endedAt = now;
        }
        // Completion wins over the milestone: the only step of a one-step album reaches 100 % at
        // once and reports just the completion.
        outcome.reachedMilestone = !outcome.completedAlbum && crossesMilestone(passed, total);
    }
    outcome.step = *step;

    run->modifiedAt = now;
    run->isSynced = false;
    updateRecord(db, *run);

    enqueueSyncItem(db, userID, now, attempt.id, "AlbumAttempt", SyncItemType::albumAttempt,
                    SyncItemAction::create);

    // The title stays empty when the album row is gone; the attempt is kept all the same.
    if (const auto title = db.row("SELECT title FROM album WHERE id = ?", run->albumId)) {
        outcome.albumTitle = title->get<std::string>("title");
    }
    return outcome;
}

std::optional<AlbumAttemptOutcome> AppDatabase::saveAlbumAttempt(const Uuid& stepID,
                                                                 const TypingRace& race) const {
    return write([&](Connection& db, Date now) { return saveAlbumAttempt(db, stepID, race, userID_, now); });
}

} // namespace keystrel
