/*
 * Keeps a snapshot of both lanes and refreshes it when the practice model signals a change. The
 * user's lane is compared with the previous one, so that only the differing part is notified; the
 * ghost's is announced on every refresh. No model signal marks the ghost's arrival, so a
 * single-shot timer runs the ghost's refresh once more at that moment. Racers and the ghost's
 * speed are read from the model on demand.
 */
#include "RaceLanes.h"

#include "RunnerMotion.h"
#include "app/practice/session/PracticeModel.h"

namespace keystrel {

RaceLanes::RaceLanes(QObject* parent) : QObject(parent) {
    finish_.setSingleShot(true);
    finish_.setTimerType(Qt::PreciseTimer);
    connect(&finish_, &QTimer::timeout, this, &RaceLanes::updateGhost);
}

void RaceLanes::setModel(PracticeModel* model) {
    if (model == model_) {
        return;
    }
    if (model_) {
        // Without this the previous model would go on refreshing lanes that now show another one.
        disconnect(model_, nullptr, this, nullptr);
    }
    model_ = model;
    if (model_) {
        for (auto signal : {&PracticeModel::lastCorrectIndexChanged, &PracticeModel::displayTextChanged,
                            &PracticeModel::wpmChanged}) {
            connect(model_, signal, this, &RaceLanes::updateTypist);
        }
        connect(model_, &PracticeModel::typistChanged, this, &RaceLanes::typistRacerChanged);
        // A change of the user refreshes the ghost too, because a ghost without a racer of its own
        // is shown as the user.
        for (auto signal : {&PracticeModel::trackChanged, &PracticeModel::phaseChanged,
                            &PracticeModel::resultChanged, &PracticeModel::typistChanged}) {
            connect(model_, signal, this, &RaceLanes::updateTypist);
            connect(model_, signal, this, &RaceLanes::updateGhost);
        }
    }
    emit modelChanged();
    emit typistRacerChanged();
    updateTypist();
    updateGhost();
}

// Needs a model: callers check for null first. The clock still counts after the user has finished,
// so a slower ghost runs on to the line.
bool RaceLanes::clockRuns() const {
    using Phase = PracticeModel::Phase;
    const auto phase = model_->phase();
    return phase == Phase::running || phase == Phase::finished || phase == Phase::timedOut;
}

void RaceLanes::updateTypist() {
    TypistLane lane;
    if (model_) {
        lane = typistLane(model_->track(), model_->lastCorrectIndex(), model_->displayText().size(),
                          model_->typistFinishTicks());
    }
    // Held at -1 until the user finishes, so speed changes during the run do not count as a change
    // of the finish.
    const double finishedWpm = model_ && model_->typistFinishTicks() ? model_->wpm() : -1;
    const bool moved = lane.fraction != typistLane_.fraction;
    const bool finished = lane.position != typistLane_.position || finishedWpm != typistFinishedWpm_;
    typistLane_ = lane;
    typistFinishedWpm_ = finishedWpm;
    if (moved) {
        emit typistFractionChanged();
    }
    if (finished) {
        emit typistChanged();
    }
}

void RaceLanes::updateGhost() {
    GhostLane lane;
    if (model_) {
        const bool runs = clockRuns();
        ghostElapsed_ = runs ? model_->clock().now() - model_->startTimestamp() : 0;
        lane = ghostLane(model_->track(), runs, ghostElapsed_, model_->typistFinishTicks());
    }
    ghostLane_ = lane;
    // Keyed by the finish: a later evaluation of the same running ghost keeps the wait that is under way.
    if (lane.isRunning) {
        if (!finish_.isActive() || awaitedFinish_ != lane.finishTicks) {
            awaitedFinish_ = lane.finishTicks;
            // Ticks are 100 ns, 10,000 to the millisecond. The division rounds down and the added
            // 1 puts the timeout past the finish: 25,000 ticks left wait 3 ms. Should it still
            // come early, the timer is no longer active and the rest is awaited anew.
            finish_.start(static_cast<int>((*lane.finishTicks - ghostElapsed_) / 10'000 + 1));
        }
    } else {
        awaitedFinish_.reset();
        finish_.stop();
    }
    emit ghostChanged();
}

RacerValue RaceLanes::typist() const {
    return model_ ? racerValue(model_->typist()) : RacerValue();
}

bool RaceLanes::hasGhost() const {
    return model_ && model_->track().ghost.has_value();
}

RacerValue RaceLanes::ghostRacer() const {
    if (!hasGhost()) {
        return {};
    }
    const auto& ghost = *model_->track().ghost;
    return racerValue(ghost.racer ? *ghost.racer : model_->typist());
}

bool RaceLanes::ghostIsOwn() const {
    return hasGhost() && !model_->track().ghost->racer.has_value();
}

double RaceLanes::ghostFinishedWpm() const {
    return hasGhost() && ghostLane_.position ? model_->track().ghost->wpm : -1;
}

QVariant RaceLanes::ghostMotion() const {
    if (!hasGhost() || !ghostLane_.isRunning) {
        return {};
    }
    const auto& track = model_->track();
    // The elapsed ticks are those of the last refresh, the same moment the ghost's fraction was
    // computed for, not of this call.
    return QVariant::fromValue(TrackMotion{track.ghost->replay, track.length, ghostElapsed_});
}

} // namespace keystrel
