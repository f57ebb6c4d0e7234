/*
 * Runs practice as a walk through an album: opening a step, moving to its unlocked neighbours and
 * counting down to the next start. openAlbumStep() reads the step from the database and hands it
 * to beginText(), which stores it in albumStep_. When a finished run has been saved,
 * recordAlbumAttempt() refreshes that step and may start the countdown, whose last tick calls
 * goNow() to repeat the step or go on.
 */
#include "PracticeModel.h"

namespace keystrel {

namespace {

bool isUnlocked(const std::optional<AlbumRunStep>& step) {
    return step && step->state != AlbumRunStep::State::locked;
}

} // namespace

void PracticeModel::openAlbumStep(const QString& stepID) {
    if (auto id = Uuid::parse(stepID.toStdString())) {
        openAlbumStep(*id);
    }
}

// Refuses a missing or locked step before anything changes, so the current run stays.
// goToNextStep() passes an id held inside albumStep_, which beginText() replaces, so stepID must
// not be read after that call.
void PracticeModel::openAlbumStep(const Uuid& stepID) {
    std::optional<AlbumStepContext> context;
    try {
        context = database_->albumStepContext(stepID);
    } catch (...) {
        reportFailure("Reading the album step failed", "Reading the album step failed",
                      std::current_exception());
        return;
    }
    if (!context || context->step.state == AlbumRunStep::State::locked) {
        return;
    }
    leaveRanked();
    // changeLanguage() would not do here: it drops a held album step and picks a text of its own.
    switchLanguage(QString::fromStdString(context->text.languageCode));
    beginText(context->text, std::nullopt, context);
}

void PracticeModel::closeAlbum() {
    if (!albumStep_) {
        return;
    }
    // pickNewText() returns at once while a step is held, so the step goes first.
    albumStep_.reset();
    emit albumStepChanged();
    emit runRulesChanged();
    cancelAlbumCountdown();
    pickNewText();
}

bool PracticeModel::canGoToPreviousStep() const {
    return albumStep_ && isUnlocked(albumStep_->previous);
}

bool PracticeModel::canGoToNextStep() const {
    return albumStep_ && isUnlocked(albumStep_->next);
}

void PracticeModel::goToPreviousStep() {
    if (canGoToPreviousStep()) {
        openAlbumStep(albumStep_->previous->id);
    }
}

void PracticeModel::goToNextStep() {
    if (canGoToNextStep()) {
        openAlbumStep(albumStep_->next->id);
    }
}

bool PracticeModel::isAlbumStepPassed() const {
    if (!albumStep_) {
        return false;
    }
    // A step that was not open when its run began counts as passed, whatever this run did.
    return !albumStepWasOpen_ || albumStep_->step.state == AlbumRunStep::State::passed;
}

void PracticeModel::recordAlbumAttempt(const std::optional<AlbumAttemptOutcome>& attempt) {
    if (!albumStep_) {
        return;
    }
    if (attempt) {
        albumOutcome_ = attempt;
        emit albumOutcomeChanged();
    }
    try {
        if (auto refreshed = database_->albumStepContext(albumStep_->step.id);
            refreshed && refreshed != albumStep_) {
            albumStep_ = std::move(refreshed);
            emit albumStepChanged();
        }
    } catch (...) {
        // The step held before still tells whether to go on.
    }
    const bool completed = attempt && attempt->completedAlbum;
    // Counts down to a repeat while the step is unpassed, or to the next step if that is unlocked.
    if (albumStepWasOpen_ && !completed && !albumAutoStartDisabled_ &&
        (!isAlbumStepPassed() || canGoToNextStep())) {
        startAlbumCountdown();
    }
}

void PracticeModel::startAlbumCountdown() {
    cancelAlbumCountdown();
    const auto generation = sessionGeneration_.current();
    // Shows 7 at once; seven ticks then show 6 down to 0, and the tick that reaches 0 goes on.
    setAlbumCountdown(7);
    countdownTask_ =
        scheduler_->schedule(albumCountdownTick_, [this, generation] { countDown(6, generation); });
}

void PracticeModel::countDown(int value, Generation::Value generation) {
    if (!sessionGeneration_.isCurrent(generation) || !albumCountdown_) {
        return;
    }
    setAlbumCountdown(value);
    if (value > 0) {
        countdownTask_ = scheduler_->schedule(
            albumCountdownTick_, [this, value, generation] { countDown(value - 1, generation); });
        return;
    }
    setAlbumCountdown(std::nullopt);
    countdownTask_.reset();
    goNow();
}

void PracticeModel::goNow() {
    if (!albumStep_) {
        return;
    }
    if (isAlbumStepPassed()) {
        if (canGoToNextStep()) {
            goToNextStep();
        }
        return;
    }
    openAlbumStep(albumStep_->step.id);
}

void PracticeModel::cancelAlbumCountdown() {
    countdownTask_.reset();
    setAlbumCountdown(std::nullopt);
}

void PracticeModel::setAlbumCountdown(std::optional<int> value) {
    assign(albumCountdown_, value, &PracticeModel::albumCountdownChanged);
}

} // namespace keystrel
