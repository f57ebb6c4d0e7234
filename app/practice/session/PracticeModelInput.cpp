/*
 * Turns typed text into the progress of a run and drives its clocks. handleInput() starts the
 * session on the first keystroke, feeds it the box's text and returns what the box should then
 * hold; applyProgress() publishes the figures, closes sectors and ends the run through
 * finishRun(). A run can also begin from the starting lights and end in timeLimitPass(), which
 * reschedules itself while the run lasts. The scheduled lights carry the generation they were
 * started in, so those of an older run do nothing.
 */
#include "KeyboardGuideModel.h"
#include "PracticeModel.h"

#include <cmath>

namespace keystrel {

namespace {

constexpr int64_t twoSeconds = 2 * TimeSpan::ticksPerSecond;

// Ends the "Input" interval on every way out of a keystroke.
class InputInterval {
public:
    // Keeps only a reference, so the signpost must outlive the interval.
    explicit InputInterval(const PracticeModel::InputSignpost& signpost) : signpost_(signpost) {
        if (signpost_.begin) {
            signpost_.begin();
        }
    }
    ~InputInterval() {
        if (signpost_.end) {
            signpost_.end();
        }
    }
    // A copy would end the same interval twice.
    InputInterval(const InputInterval&) = delete;
    InputInterval& operator=(const InputInterval&) = delete;

private:
    const PracticeModel::InputSignpost& signpost_;
};

float finiteOrZero(float value) {
    return std::isfinite(value) ? value : 0.0F;
}

} // namespace

QString PracticeModel::handleInput(const QString& value) {
    const InputInterval interval(inputSignpost_);
    if (!acceptsInput()) {
        return {};
    }
    // Whatever is typed before the lights go out is wiped, so the run starts from an empty box.
    if (phase_ == Phase::startingLights) {
        setBoxValue(QString());
        return {};
    }
    if (!session_->isRunning()) {
        startRun();
    }
    ProgressResult progress;
    try {
        progress = session_->input(value.toStdString());
    } catch (const TypingSessionError&) {
        return {};
    }
    if (progress.isAccepted) {
        applyProgress(progress);
    }
    // applyProgress() may have ended the run and emptied the box; the session's text must not be
    // put back.
    if (phase_ == Phase::finished) {
        return {};
    }
    QString box = QString::fromStdString(progress.boxValue);
    setBoxValue(box);
    return box;
}

void PracticeModel::startRun() {
    startedAt_ = wallClock_();
    session_->start();
    // timeLimitPass() measures from the session's own start, while startedAt_ is the wall-clock
    // time stored with the run.
    startTimestamp_ = session_->startTimestamp();
    setPhase(Phase::running);
    startTimeLimit();
}

void PracticeModel::applyProgress(const ProgressResult& progress) {
    assign(lastCorrectIndex_, progress.lastCorrectCharacterIndex, &PracticeModel::lastCorrectIndexChanged);
    assign(typedCharacters_, progress.typedCharactersCount, &PracticeModel::typedCharactersChanged);
    // Compared with the previous state before that is overwritten, so a series of wrong keystrokes
    // sounds and is announced once.
    if (progress.isError && !isError_) {
        if (textStyle_.soundEnabled) {
            sounds_->play(KeySound::error);
        }
        announce(tr("Mistake"));
    }
    assign(isError_, progress.isError, &PracticeModel::isErrorChanged);
    // The session's own time of this step, so that the sectors, the clock and the stored total are one
    // reading: a second reading here would end the run a little later than its figures do.
    const int64_t ticks = session_->totalTime().ticks;
    // During the first two seconds the speeds stay at 0, unless the run ends sooner.
    const bool showsSpeed = progress.isFinished || ticks >= twoSeconds;
    const float wpm = showsSpeed ? finiteOrZero(progress.currentWPM) : 0.0F;
    const float cpm = showsSpeed ? finiteOrZero(progress.currentCPM) : 0.0F;
    assign(wpm_, wpm, &PracticeModel::wpmChanged);
    assign(cpm_, cpm, &PracticeModel::cpmChanged);
    assign(accuracy_, progress.accuracyPercentage, &PracticeModel::accuracyChanged);
    updateElapsed(ticks);
    // The last sector must be closed before finishRun(), which stores the timer's round timing.
    advanceSectors(ticks);
    refreshKeyGuide();
    if (progress.isFinished && progress.result) {
        typistFinishTicks_ = progress.result->totalTime.ticks;
        finishRun(*progress.result, Phase::finished);
    }
}

// Publishes only when the whole second changes: with 1.2 s held, 1.9 s is ignored and 2.1 s is
// stored.
void PracticeModel::updateElapsed(int64_t ticks) {
    if (ticks != elapsed_.ticks &&
        ticks / TimeSpan::ticksPerSecond != elapsed_.ticks / TimeSpan::ticksPerSecond) {
        elapsed_ = TimeSpan{ticks};
        emit elapsedChanged();
    }
}

// One step can close several sectors at the same time. With boundaries at 40 and 80 and a length
// of 120, index 85 closes two; the third has no boundary and closes at 120.
void PracticeModel::advanceSectors(int64_t ticks) {
    bool closed = false;
    while (!sectorTimer_.isComplete()) {
        const size_t done = sectorTimer_.sectors().size();
        const bool passedBoundary = done < sectors_.size() && lastCorrectIndex_ >= sectors_[done];
        if (!passedBoundary && lastCorrectIndex_ < shapedUnits_->length()) {
            break;
        }
        (void)sectorTimer_.lap(TimeSpan{ticks});
        lapTicks_.push_back(ticks);
        closed = true;
    }
    if (closed) {
        emit sectorTimerChanged();
    }
}

QString PracticeModel::nextCharacter() const {
    if (!acceptsInput()) {
        return {};
    }
    return QString::fromStdString(shapedUnits_->characterAt(typedCharacters_));
}

QString PracticeModel::nextWords(int count) const {
    if (!acceptsInput()) {
        return {};
    }
    return QString::fromStdString(shapedUnits_->wordsFrom(typedCharacters_, count));
}

KeyGuide PracticeModel::keyGuide() const {
    return keyGuide_;
}

// With no next character, at the end of the text or when input is not taken, the layout is asked
// for a guide without one.
void PracticeModel::refreshKeyGuide() {
    std::optional<std::string> next;
    if (acceptsInput()) {
        if (auto character = shapedUnits_->characterAt(typedCharacters_); !character.empty()) {
            next = std::move(character);
        }
    }
    KeyGuide guide = keyboard_->layout().guide(next, isError_, capsLock_);
    if (guide != keyGuide_) {
        keyGuide_ = guide;
        keyboard_->setGuide(std::move(guide));
    }
}

// Starting lights and the time limit.

void PracticeModel::startLights() {
    setPhase(Phase::startingLights);
    const auto generation = sessionGeneration_.current();
    lightsTask_ = scheduler_->schedule(lightsTiming_.step, [this, generation] { lightLamp(1, generation); });
}

void PracticeModel::lightLamp(int lamp, Generation::Value generation) {
    if (!sessionGeneration_.isCurrent(generation)) {
        return;
    }
    setLitLights(lamp);
    // Lamps 2 to 5 follow one step apart; after the fifth, the hold passes before the run starts.
    if (lamp < 5) {
        lightsTask_ = scheduler_->schedule(lightsTiming_.step,
                                           [this, lamp, generation] { lightLamp(lamp + 1, generation); });
        return;
    }
    lightsTask_ = scheduler_->schedule(lightsTiming_.hold(), [this, generation] {
        if (!sessionGeneration_.isCurrent(generation) || phase_ != Phase::startingLights) {
            return;
        }
        setLitLights(0);
        startRun();
        announce(tr("Go"));
    });
}

void PracticeModel::startTimeLimit() {
    timerTask_ = scheduler_->schedule(std::chrono::milliseconds(100), [this] { timeLimitPass(); });
}

void PracticeModel::timeLimitPass() {
    if (phase_ != Phase::running) {
        return;
    }
    // The clock is read here because the time must go on between keystrokes.
    const int64_t ticks = clock_->now() - startTimestamp_;
    updateElapsed(ticks);
    if (const auto limit = timeLimit(); limit && ticks >= *limit && session_) {
        try {
            SessionResult result = session_->stop();
            result.isTimeOver = true;
            finishRun(std::move(result), Phase::timedOut);
            return;
        } catch (const TypingSessionError&) {
            // A session that is not running has nothing to stop; the next pass looks again.
        }
    }
    timerTask_ = scheduler_->schedule(std::chrono::milliseconds(100), [this] { timeLimitPass(); });
}

} // namespace keystrel
