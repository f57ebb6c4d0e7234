/*
 * Takes a run from its end to its stored outcome and heatmap. finishRun() publishes the result,
 * then starts the save on saving_ and, for a run typed to its end, the analysis on work_. The
 * save's answer goes to saved() or saveFailed(); the latter holds the run in failedSave_ for
 * retrySave() or keepForNextStart(). Either answer may arrive after another run has begun, so what
 * belongs to one run is shown only while its generation is current.
 */
#include "PracticeLog.h"
#include "PracticeModel.h"
#include "app/practice/model/PracticeRules.h"
#include "app/practice/model/SaveFailure.h"
#include "app/results/model/RoundedOrZero.h"
#include "app/ui/QtTextTranslator.h"
#include "app/ui/StorageCause.h"
#include "core/CheckedCast.h"
#include "data/db/StorageFault.h"

#include <cmath>

namespace keystrel {

// What the worker brings back from a save: the outcome, and the reads made right after it. A read that
// failed is absent with its error.
struct PracticeModel::SavedRun {
    RaceOutcome outcome;
    std::optional<UnlockStats> unlockStats;
    std::optional<std::vector<TypingRace>> history;
    std::optional<TextTimings> timings;
    std::exception_ptr readError;
};

// A save that stored the run, or why it did not, and whether the run is in the file of unsaved runs.
struct PracticeModel::SaveAttempt {
    std::optional<SavedRun> run;
    std::exception_ptr error;
    // True once the run is in that file, whether this attempt or an earlier one put it there.
    bool isKept = false;
    std::exception_ptr keepError;
};

void PracticeModel::finishRun(SessionResult result, Phase endPhase) {
    timerTask_.reset();
    // recordRun() tells a finished run from a timed-out one by phase_, so the phase must be set
    // before it is called.
    setPhase(endPhase);
    result_ = std::move(result);
    // The running clock is only updated when the whole second changes, so the exact total is put
    // in here.
    if (result_->totalTime != elapsed_) {
        elapsed_ = result_->totalTime;
        emit elapsedChanged();
    }
    setBoxValue(QString());
    const bool isDrill = typingText_ && typingText_->isSingleWordText;
    speedSummary_ = SpeedSummary(*result_, isDrill);
    accuracySummary_ = AccuracySummary(*result_);
    emit resultChanged();
    // The save goes first, on its own lane: the run must reach the database whatever else is running.
    recordRun(*result_);
    const bool timedOut = endPhase == Phase::timedOut;
    if (!timedOut) {
        analyzeHeatmap(*result_);
    }
    announce(
        QString::fromStdString(finishAnnouncement(*result_, timedOut, interfaceLocale_, qtTextTranslator())));
    const auto event = sessionEndEvent(
        *result_, timedOut,
        {typingText_, mode_ == Mode::ranked, language_.code, textStyle_.guidance, albumStep_.has_value()});
    track(event.name, event.properties);
    refreshKeyGuide();
}

// Recording.

void PracticeModel::recordRun(const SessionResult& result) {
    if (!typingText_) {
        return;
    }
    const bool isFinished = phase_ == Phase::finished;
    // A ranked race is won in first place; a practice run is stored first, whoever its ghost is.
    const int64_t position = isRankedRace_ && isFinished ? track_.finishingPlace(result.totalTime.ticks) : 1;
    // The generation marks which run this save belongs to. The id drawn here stays with the
    // recording, so a retry sends the same one.
    SaveContext context{
        RaceRecording{*typingText_, result, isFinished ? sectorTimer_.roundTiming() : std::nullopt,
                      startedAt_, wallClock_(), isRankedRace_,
                      albumStep_ ? std::optional(albumStep_->step.id) : std::nullopt, Uuid::random(),
                      position},
        albumStep_ ? std::optional(albumStep_->album.id) : std::nullopt, sessionGeneration_.current()};
    save(std::move(context));
}

// The worker gets copies and touches no member of the model. The save alone decides success: the
// reads after it are caught separately, so a failed read cannot turn a stored run into a failed
// save.
void PracticeModel::save(SaveContext context) {
    // Unlike the calls on work_, this one passes no generation: a save must report back even when
    // another run has begun.
    saving_.run(
        this,
        [database = database_, unsaved = unsavedRuns_, recording = context.recording,
         wasKept = context.isKept] {
            SaveAttempt attempt;
            try {
                attempt.run = SavedRun{database->saveRace(recording), {}, {}, {}, nullptr};
            } catch (...) {
                attempt.error = std::current_exception();
                attempt.isKept = wasKept;
                // A retried run that was already kept is not written to the file again.
                if (unsaved && !wasKept) {
                    try {
                        unsaved->keep(recording);
                        attempt.isKept = true;
                    } catch (...) {
                        attempt.keepError = std::current_exception();
                    }
                }
                return attempt;
            }
            if (wasKept) {
                try {
                    unsaved->forget(*recording.raceID);
                } catch (...) {
                    // The next start finds the run stored and forgets it then.
                }
            }
            SavedRun& run = *attempt.run;
            try {
                run.unlockStats = database->unlockStats();
            } catch (...) {
                // The typist's speed is only a courtesy of the save; it stays as it was.
            }
            try {
                // Both reads share one try, and saved() uses them only when readError is empty, so
                // neither is shown without the other.
                run.history = database->textRuns(recording.text.id, 20);
                run.timings = database->textTimings(recording.text.id);
            } catch (...) {
                run.readError = std::current_exception();
            }
            return attempt;
        },
        [this, context](WorkResult<SaveAttempt> result) mutable {
            // If the task itself failed there is no attempt to look at; an empty one carries the
            // task's error to saveFailed().
            SaveAttempt attempt = result.succeeded() ? std::move(result.value()) : SaveAttempt{};
            if (!result.succeeded()) {
                attempt.error = result.error();
            }
            if (attempt.run) {
                saved(context, std::move(*attempt.run));
                return;
            }
            context.isKept = attempt.isKept;
            saveFailed(std::move(context), attempt.error, attempt.keepError);
        });
}

void PracticeModel::saveFailed(SaveContext context, const std::exception_ptr& error,
                               const std::exception_ptr& keepError) {
    reportFailure("Saving the run failed", "Saving the run failed", error);
    if (keepError) {
        reportFailure("Keeping the unsaved run failed", "Keeping the unsaved run failed", keepError);
    }
    // The user has moved on to another run: the failure was logged and nothing on screen is about it.
    if (!sessionGeneration_.isCurrent(context.generation)) {
        return;
    }
    isRetryingSave_ = false;
    // Read before the context is moved into failedSave_.
    const bool isKept = context.isKept;
    failedSave_ = std::move(context);
    failedSaveCanSucceed_ = canSaveSucceedAgain(error);
    failedSaveError_ = error;
    saveFailureReason_ = saveFailureText(error, failedSaveCanSucceed_, isKept);
    emit saveFailureChanged();
}

// Joins the cause, what the user can do about it and where the run is meanwhile. A damaged
// database gets no advice to try again, and the run is mentioned there only if it is in the file
// of unsaved runs.
QString PracticeModel::saveFailureText(const std::exception_ptr& error, bool canSucceedAgain, bool isKept) {
    const QString kept = isKept
                             ? tr("Meanwhile it is kept on this computer and stored the next time Keystrel "
                                  "starts.")
                             : tr("The run is kept here until it is saved or you start another.");
    switch (storageFault(error)) {
    case StorageFault::diskFull:
        return tr("The disk is full. Free some space, then try again.") + u' ' + kept;
    case StorageFault::readOnly:
        return tr("Keystrel's database file is read-only. Allow writing to it, then try again.") + u' ' +
               kept;
    case StorageFault::diskError:
        return tr("The disk could not be written. Check it, then try again.") + u' ' + kept;
    case StorageFault::damaged:
        return isKept ? tr("Keystrel's database file is damaged.") + u' ' + kept
                      : tr("Keystrel's database file is damaged.");
    case StorageFault::busy:
        return tr("Another program is using Keystrel's database. Close it, then try again.") + u' ' + kept;
    case StorageFault::cannotOpen:
        return tr("Keystrel's database file cannot be opened. Check its folder, then try again.") + u' ' +
               kept;
    case StorageFault::newerDatabase:
    case StorageFault::other:
        break;
    }
    const QString description = QString::fromStdString(describeFailure(error));
    // The promise to keep the run until it is saved is left out when no further try can succeed
    // and the run is not in the file.
    return canSucceedAgain || isKept ? description + u' ' + kept : description;
}

void PracticeModel::retrySave() {
    if (!canRetrySave()) {
        return;
    }
    isRetryingSave_ = true;
    emit saveFailureChanged();
    // failedSave_ stays set during the retry; while the run is current, saved() clears it or
    // saveFailed() replaces it with the new attempt.
    save(*failedSave_);
}

// Tells whether quitting would still lose the run: false once keep() has succeeded, true if it
// threw. During a retry nothing is written here, as the worker may be keeping the same run itself.
bool PracticeModel::keepForNextStart() {
    if (!losesRunAtQuit() || !unsavedRuns_ || isRetryingSave_) {
        return losesRunAtQuit();
    }
    try {
        unsavedRuns_->keep(failedSave_->recording);
    } catch (...) {
        reportFailure("Keeping the unsaved run failed", "Keeping the unsaved run failed",
                      std::current_exception());
        return true;
    }
    failedSave_->isKept = true;
    saveFailureReason_ = saveFailureText(failedSaveError_, failedSaveCanSucceed_, true);
    emit saveFailureChanged();
    return false;
}

QString PracticeModel::inMemoryReason() const {
    if (!database_->isTemporary()) {
        return {};
    }
    return tr("Keystrel cannot save to its database (%1), so your runs are kept only until you quit.")
        .arg(storageCauseText(database_->temporaryFault(), database_->temporaryReason().value_or("")));
}

// Signals only if there was a failure or a retry to clear, so beginText() can call it for every
// text.
void PracticeModel::clearSaveFailure() {
    if (failedSave_ || isRetryingSave_) {
        failedSave_.reset();
        failedSaveError_ = nullptr;
        isRetryingSave_ = false;
        saveFailureReason_.clear();
        emit saveFailureChanged();
    }
}

// Works in two parts. The user, the typist's speed, the profile and the callbacks are dealt with
// for any stored run; the outcome, history, best time and album step only if that run is still the
// current one.
void PracticeModel::saved(const SaveContext& context, SavedRun run) {
    if (sessionGeneration_.isCurrent(context.generation)) {
        clearSaveFailure();
    }
    const RaceOutcome& outcome = run.outcome;
    if (onRaceRecorded_) {
        onRaceRecorded_();
    }
    if (outcome.album && onAlbumAttempt_) {
        onAlbumAttempt_();
    }
    if (context.albumID && outcome.album) {
        if (auto moment = AlbumMoment::fromOutcome(*context.albumID, *outcome.album);
            moment && onAlbumMoment_) {
            onAlbumMoment_(*moment);
        }
    }
    assign(user_, std::optional(outcome.user), &PracticeModel::userChanged);
    if (run.unlockStats) {
        // A top speed of 72.5 becomes 72, and 73.5 becomes 74.
        Racer typist = typist_;
        // Halves go to the even neighbour here, unlike the shown speeds.
        typist.wpm = saturatingInt64(std::nearbyint(run.unlockStats->topSpeed()));
        setTypist(typist);
    }
    if (outcome.profile) {
        // Another language may be current by now; its figures are not this run's.
        if (outcome.profile->languageCode == language_.code) {
            assign(profile_, outcome.profile, &PracticeModel::profileChanged);
        }
        // The reminders follow the stored run's speed even when its language is no longer the
        // current one.
        reminders_->reschedule(roundedOrZero(outcome.profile->recentWpm), outcome.user.currentDaysStreak);
    }
    if (!sessionGeneration_.isCurrent(context.generation)) {
        return;
    }
    outcome_ = outcome;
    emit outcomeChanged();
    if (run.readError) {
        // The run is stored: trying again would store it twice.
        reportFailure("Reloading the runs of the saved text failed",
                      "Reloading the runs of the saved text failed", run.readError);
    } else {
        setHistory(std::move(*run.history));
        setBestTime(run.timings->best);
    }
    // A timed-out run is not in the finished phase, so it neither refreshes the album step nor
    // starts the countdown.
    if (phase_ == Phase::finished) {
        recordAlbumAttempt(outcome.album);
    }
}

// The heatmap.

void PracticeModel::analyzeHeatmap(const SessionResult& result) {
    const auto generation = sessionGeneration_.current();
    const bool isCaseSensitive = !effectiveOptions().ignoreCasing;
    if (!isAnalyzingHeatmap_) {
        isAnalyzingHeatmap_ = true;
        emit isAnalyzingHeatmapChanged();
        emit runRulesChanged();
    }
    pendingAnalysis_.reset();
    analysisFloorPassed_ = false;
    // The analysing state stays visible for at least this long. The timer and the analysis both
    // call publishAnalysis(), and whichever comes second gets past its check.
    analysisFloor_ = scheduler_->schedule(minimumAnalysisDisplay_, [this, generation] {
        analysisFloorPassed_ = true;
        publishAnalysis(generation);
    });
    work_.run(
        this, sessionGeneration_,
        [text = shapedText_, operations = result.operations, isCaseSensitive] {
            return SessionAnalyzer::analyze(text, operations, isCaseSensitive);
        },
        [this, generation](WorkResult<SessionAnalysis> analysis) {
            if (analysis.succeeded()) {
                pendingAnalysis_ = std::move(analysis.value());
                publishAnalysis(generation);
            }
        });
}

void PracticeModel::publishAnalysis(Generation::Value generation) {
    if (!sessionGeneration_.isCurrent(generation) || !pendingAnalysis_ || !analysisFloorPassed_) {
        return;
    }
    if (pendingAnalysis_ != heatmap_) {
        heatmap_ = std::move(pendingAnalysis_);
        emit heatmapChanged();
    }
    // A moved-from optional still holds a value, so it must be emptied here or a later call could
    // publish it again.
    pendingAnalysis_.reset();
    isAnalyzingHeatmap_ = false;
    emit isAnalyzingHeatmapChanged();
    emit runRulesChanged();
}

} // namespace keystrel
