/*
 * Chooses the text to type and sets up each run on it. Random texts, repeats, word drills and
 * dealt races go through beginText(), which outdates the previous run's pending work by advancing
 * the generation, shapes the text, clears the run and creates the session. The stored times,
 * history and ghost are read on the worker and fitted in later by applyTextTimes(). A ranked race
 * takes a longer way: dealRankedRace() empties the run first, and applyDealtRace() begins the text
 * once the dealer has answered.
 */
#include "PracticeLog.h"
#include "PracticeModel.h"
#include "app/practice/model/ErrorMessage.h"
#include "app/practice/model/PracticeRules.h"
#include "app/results/model/DrillWord.h"
#include "app/results/model/RoundedOrZero.h"
#include "app/results/rating/SessionRating.h"
#include "app/support/TextConversion.h"
#include "app/ui/QtTextTranslator.h"
#include "core/PracticeText.h"
#include "core/Utf16.h"
#include "sync/TextSync.h"
#include "texts/UnicodeText.h"

#include <set>

namespace keystrel {

// Both reads share one try: if the user cannot be read, the profile read before it stays in place.
void PracticeModel::reloadStats() {
    try {
        assign(profile_, database_->languageProfile(language_.code), &PracticeModel::profileChanged);
        assign(user_, std::optional(database_->localUser()), &PracticeModel::userChanged);
    } catch (...) {
        reportFailure("Loading the stats failed", "Loading the stats failed", std::current_exception());
    }
}

// Does nothing while an album step is held, so callers that leave the album must reset albumStep_
// first.
void PracticeModel::pickNewText() {
    if (albumStep_) {
        return;
    }
    if (mode_ == Mode::ranked) {
        dealRankedRace();
        return;
    }
    std::optional<Uuid> avoiding;
    if (typingText_ && !typingText_->isSingleWordText) {
        avoiding = typingText_->id;
    }
    std::optional<TypingText> text;
    try {
        text = database_->randomText(language_.code, wordRange(options_.textLength), avoiding);
        // If no text has the chosen length, one of any length is taken instead; the random setting
        // is not tried twice.
        if (!text && options_.textLength != PracticeTextLength::random) {
            text = database_->randomText(language_.code, WordCountRange::any(), avoiding);
        }
    } catch (...) {
        reportFailure("Picking a text failed", "Picking a text failed", std::current_exception());
        text.reset();
    }
    // This runs even when no text was found; it then clears the previous run and leaves no
    // session.
    beginText(text);
}

// repeatText() passes typingText_ itself by reference, so typingText_ must not be cleared while
// text is still in use. Beginning a text without an album step or a ranked session also ends the
// album step or ranked race held before.
void PracticeModel::beginText(const std::optional<TypingText>& text,
                              const std::optional<RankedSession>& ranked,
                              const std::optional<AlbumStepContext>& albumStep) {
    timerTask_.reset();
    // Comes before everything below that schedules or starts work, as that work takes the current
    // generation.
    sessionGeneration_.advance();
    cancelAlbumCountdown();
    clearSaveFailure();

    if (albumStep != albumStep_) {
        albumStep_ = albumStep;
        emit albumStepChanged();
    }
    // Noted at the start because recordAlbumAttempt() refreshes the step, whose state may then no
    // longer be open.
    albumStepWasOpen_ = albumStep && albumStep->step.state == AlbumRunStep::State::open;
    if (albumOutcome_) {
        albumOutcome_.reset();
        emit albumOutcomeChanged();
    }

    // Both are compared before typingText_ is overwritten. A text with the same id but other
    // contents counts as changed, yet keeps its history and best time on screen.
    const bool textChanged = text != typingText_;
    const bool sameText = text && typingText_ && text->id == typingText_->id;
    typingText_ = text;
    if (isRankedRace_ != ranked.has_value()) {
        isRankedRace_ = ranked.has_value();
        emit isRankedRaceChanged();
    }
    if (textChanged) {
        emit typingTextChanged();
    }

    const PracticeOptions effective = effectiveOptions();
    static const std::vector<int64_t> noSectors;
    auto shaped =
        PracticeText::shape(text ? std::optional(text->text) : std::nullopt, text ? text->sectors : noSectors,
                            effective.ignoreSpecialCharacters, !effective.ignoreCasing);
    // A text that shapes to the same result keeps its units, so repeating it does not rebuild
    // them.
    if (shaped.text != shapedText_) {
        shapedText_ = std::move(shaped.text);
        shapedUnits_ = std::make_unique<PracticeTextUnits>(toUnits(shapedText_));
        displayText_ = QString::fromStdU16String(shapedUnits_->units());
        emit displayTextChanged();
    }
    sectors_ = std::move(shaped.sectors);

    clearRun();

    if (rating_) {
        rating_->reset(textTitle(), text && text->isUserOwned);
    }

    // Boundaries lie between sectors, so two of them make three sectors.
    prepareTimesAndTrack(sectors_.size() + 1, shapedUnits_->length(), ranked, sameText);

    // A text that shaping leaves without anything to type starts no run, so it can never give a finished
    // run of 0 words per minute.
    if (text && !isBlank(shapedUnits_->units())) {
        const TypingSessionConfiguration configuration{effective.preventMultiSpaces, effective.stickyCorrect,
                                                       !effective.ignoreCasing};
        session_ = std::make_unique<TypingSession>(shapedText_, *clock_, configuration, text->importantWords);
    } else {
        session_.reset();
    }
    emit runRulesChanged();
    refreshKeyGuide();

    // A counter changes with each request, so asking for focus twice in a row still gives a new
    // value.
    ++focusRequest_;
    emit focusRequestChanged();
    sounds_->configure(textStyle_.soundEnabled, textStyle_.soundVolume, textStyle_.soundTheme);

    lightsTask_.reset();
    setLitLights(0);
    if (effective.withStartingLights && session_) {
        startLights();
    }
}

// The text's times, runs and fastest run, read on the worker; a read that failed is absent with its error.
struct PracticeModel::TextTimes {
    std::optional<TextTimings> timings;
    std::vector<TypingRace> history;
    std::exception_ptr timesError;
    // Absent when there is no finished run with keystrokes to replay, when the race is ranked, or
    // when the read failed.
    std::optional<RaceTrack::Ghost> ghost;
    std::exception_ptr fastestError;
};

// Gives the opponent's times only if the total is known and there is one time per sector;
// otherwise the sectors could not be compared one to one.
std::optional<RoundTiming> PracticeModel::rankedTarget(const std::optional<RankedSession>& ranked,
                                                       size_t sectorCount) {
    if (!ranked || !ranked->best || !ranked->best->totalTicks ||
        ranked->best->sectorTicks.size() != sectorCount) {
        return std::nullopt;
    }
    RoundTiming timing{TimeSpan{*ranked->best->totalTicks}, {}};
    for (int64_t ticks : ranked->best->sectorTicks) {
        timing.sectorTimes.push_back(TimeSpan{ticks});
    }
    return timing;
}

void PracticeModel::clearRun() {
    setPhase(Phase::ready);
    assign(lastCorrectIndex_, 0, &PracticeModel::lastCorrectIndexChanged);
    assign(typedCharacters_, 0, &PracticeModel::typedCharactersChanged);
    assign(isError_, false, &PracticeModel::isErrorChanged);
    assign(wpm_, 0.0F, &PracticeModel::wpmChanged);
    assign(cpm_, 0.0F, &PracticeModel::cpmChanged);
    // Accuracy starts at 100, as no mistake has been made yet.
    assign(accuracy_, 100.0F, &PracticeModel::accuracyChanged);
    assign(elapsed_, TimeSpan::zero(), &PracticeModel::elapsedChanged);

    if (result_ || speedSummary_ || accuracySummary_) {
        result_.reset();
        speedSummary_.reset();
        accuracySummary_.reset();
        emit resultChanged();
    }
    if (heatmap_) {
        heatmap_.reset();
        emit heatmapChanged();
    }
    pendingAnalysis_.reset();
    analysisFloor_.reset();
    if (isAnalyzingHeatmap_) {
        isAnalyzingHeatmap_ = false;
        emit isAnalyzingHeatmapChanged();
    }
    if (outcome_) {
        outcome_.reset();
        emit outcomeChanged();
    }
    setBoxValue(QString());
    typistFinishTicks_.reset();
}

void PracticeModel::prepareTimesAndTrack(size_t sectorCount, int64_t length,
                                         const std::optional<RankedSession>& ranked, bool sameText) {
    // The timer runs without times to beat until applyTextTimes() replaces it; a fast typist may
    // close sectors before that.
    sectorTimer_ = SectorTimer(sectorCount, std::nullopt, std::nullopt);
    // advanceSectors() fills this list and applyTextTimes() feeds it to the timer that replaces
    // this one, so list and timer are emptied together.
    lapTicks_.clear();
    emit sectorTimerChanged();
    // Repeating a text leaves its history and best time shown while they are read again.
    if (!sameText) {
        setHistory({});
        setBestTime(std::nullopt);
    }
    RaceTrack track{length, std::nullopt};
    std::optional<Racer> competitor;
    if (ranked && ranked->best) {
        competitor = Racer::fromBestRun(ranked->best->racer);
        std::vector<TypingOperation> operations;
        operations.reserve(ranked->best->operations.size());
        for (const auto& operation : ranked->best->operations) {
            // In a dealt run a type of 1 is a removal, and any other value is taken as a write.
            operations.push_back(
                {operation.character, operation.index,
                 operation.type == 1 ? TypingOperationType::remove : TypingOperationType::write,
                 operation.timestamp, operation.isError, -1});
        }
        GhostReplay replay(operations);
        if (!replay.isEmpty()) {
            track.ghost = RaceTrack::Ghost{competitor, std::move(replay), ranked->best->wpm};
        }
    }
    setCompetitor(std::move(competitor));
    setTrack(std::move(track));
    if (!typingText_) {
        return;
    }
    // The reads of a much-run text take longer than a frame, so they never hold up the run's start.
    work_.run(
        this, sessionGeneration_,
        [database = database_, id = typingText_->id, wantsGhost = !ranked] {
            TextTimes times;
            try {
                times.timings = database->textTimings(id);
                times.history = database->textRuns(id, 20);
            } catch (...) {
                times.timesError = std::current_exception();
            }
            // Read apart from the times, so a failure of either leaves the other usable. A ranked
            // race gets its ghost from the dealt opponent instead.
            if (wantsGhost) {
                try {
                    const auto fastest = database->fastestRun(id);
                    if (fastest && fastest->status == RaceStatus::finished && fastest->operations) {
                        GhostReplay replay(*fastest->operations);
                        if (!replay.isEmpty()) {
                            times.ghost =
                                RaceTrack::Ghost{std::nullopt, std::move(replay), fastest->wpm.value_or(0)};
                        }
                    }
                } catch (...) {
                    times.fastestError = std::current_exception();
                }
            }
            return times;
        },
        [this, target = rankedTarget(ranked, sectorCount), sectorCount](WorkResult<TextTimes> read) {
            if (read.succeeded()) {
                applyTextTimes(std::move(read.value()), target, sectorCount);
            }
        });
}

void PracticeModel::applyTextTimes(TextTimes times, const std::optional<RoundTiming>& rankedBest,
                                   size_t sectorCount) {
    const auto sentence = [id = typingText_->id.text()](const char* what) {
        std::string text = what;
        text += id;
        text += " failed";
        return text;
    };
    if (times.timesError) {
        reportFailure(sentence("Loading the times of "), "Loading the times failed", times.timesError);
        setHistory({});
        setBestTime(std::nullopt);
    } else {
        // A ranked race is measured against the opponent's times, which may be absent; a practice
        // run against the text's stored best.
        const auto& best = isRankedRace_ ? rankedBest : times.timings->best;
        // Sectors closed while the times were read are closed again against them.
        sectorTimer_ = SectorTimer(sectorCount, best, times.timings->last);
        for (int64_t ticks : lapTicks_) {
            (void)sectorTimer_.lap(TimeSpan{ticks});
        }
        emit sectorTimerChanged();
        setBestTime(times.timings->best);
        setHistory(std::move(times.history));
    }
    if (times.fastestError) {
        reportFailure(sentence("Loading the fastest run of "), "Loading the fastest run failed",
                      times.fastestError);
    } else if (times.ghost) {
        // Copied so that the track keeps its length while only the ghost changes.
        RaceTrack track = track_;
        track.ghost = std::move(times.ghost);
        setTrack(std::move(track));
    }
}

void PracticeModel::setHistory(std::vector<TypingRace> history) {
    assign(history_, std::move(history), &PracticeModel::historyChanged);
}

void PracticeModel::setBestTime(std::optional<RoundTiming> best) {
    assign(bestTime_, std::move(best), &PracticeModel::bestTimeChanged);
}

void PracticeModel::newSession() {
    if (albumStep_) {
        return;
    }
    track("NewSessionRequested", {{"IsRanked", mode_ == Mode::ranked ? "True" : "False"}});
    pickNewText();
}

// In an album the step is read afresh from the database. Outside it, repeating a ranked race
// leaves ranked mode and types the same text as practice.
void PracticeModel::repeatText() {
    if (albumStep_) {
        openAlbumStep(albumStep_->step.id);
        return;
    }
    leaveRanked();
    beginText(typingText_);
}

void PracticeModel::makeWordDrill(const std::string& word, DrillLength length) {
    const std::string drilled = drillWord(word);
    // drillWord() can leave nothing of a word, and then there is nothing to drill.
    if (drilled.empty()) {
        return;
    }
    track("PracticeSingleWord", {{"Length", std::to_string(rawValue(length))}});
    leaveRanked();
    std::optional<TypingText> text;
    try {
        text = database_->wordDrillText(drilled, language_.code, rawValue(length));
    } catch (...) {
        std::string sentence = "Making a drill for ";
        sentence += drilled;
        sentence += " failed";
        reportFailure(sentence, "Making a drill failed", std::current_exception());
        return;
    }
    beginText(text);
}

void PracticeModel::makeWordDrill(const QString& word, int repetitions) {
    // A count that is not one of the drill lengths is ignored.
    if (auto length = drillLengthFromRawValue(repetitions)) {
        makeWordDrill(word.toStdString(), *length);
    }
}

// Unlike changeLanguage(), this neither leaves the album nor picks a text; the caller begins one
// itself, as openAlbumStep() does.
void PracticeModel::switchLanguage(const QString& code) {
    const std::string wanted = code.toStdString();
    if (wanted == language_.code) {
        return;
    }
    setLanguage(content_.language(wanted));
    defaults_->setValue("practice.language", wanted);
    reloadStats();
}

void PracticeModel::reloadTextHistory() {
    reloadStats();
    if (!typingText_) {
        return;
    }
    try {
        setBestTime(database_->textTimings(typingText_->id).best);
    } catch (...) {
        setBestTime(std::nullopt);
    }
    try {
        setHistory(database_->textRuns(typingText_->id, 20));
    } catch (...) {
        // The history shown stays as it was: a sync's reload is retried by the next sync.
    }
}

void PracticeModel::leaveRanked() {
    if (mode_ != Mode::ranked) {
        return;
    }
    // With the mode changed and the stop requested, a race dealt late is dropped by the first
    // check on the answer.
    setMode(Mode::practice);
    dealStop_.request_stop();
    setIsDealing(false);
    setRankedFailure(QString());
}

// An earlier deal is stopped first, so only the latest one can begin a race. The old session is
// dropped as well, and there is none until the dealt text begins.
void PracticeModel::dealRankedRace() {
    dealStop_.request_stop();
    timerTask_.reset();
    lightsTask_.reset();
    setLitLights(0);

    sessionGeneration_.advance();
    session_.reset();
    // The previous run's typing, figures and sector times must not stand under a race still to come, or
    // under the failure of its dealing; its text stays.
    clearRun();
    sectorTimer_ = SectorTimer(sectors_.size() + 1, std::nullopt, std::nullopt);
    lapTicks_.clear();
    emit sectorTimerChanged();
    emit runRulesChanged();
    setRankedFailure(QString());
    // Without a dealer the race is reported as offline, with the previous text still in place.
    if (!rankedDealer_) {
        setRankedFailure(qText(errorMessage(ServiceFailure::offline, qtTextTranslator())));
        return;
    }
    setIsDealing(true);
    // A typist with no profile yet is dealt a race for speed 0.
    const float speed = static_cast<float>(profile_ ? roundedOrZero(profile_->rankedRecentWpm) : 0);
    // A stop once requested cannot be withdrawn, so each deal needs a new source.
    dealStop_ = std::stop_source();
    work_.run(
        this, sessionGeneration_,
        [dealer = rankedDealer_, code = language_.code, speed, stop = dealStop_.get_token()] {
            return dealer->startRankedSession(code, speed, stop);
        },
        [this, stop = dealStop_.get_token()](WorkResult<RankedSession> dealt) {
            // An answer can arrive after its deal was stopped, even with a race in hand.
            if (stop.stop_requested() || mode_ != Mode::ranked) {
                return;
            }
            if (!dealt.succeeded()) {
                dealFailed(dealt.error());
                return;
            }
            applyDealtRace(std::move(dealt.value()));
        });
}

void PracticeModel::dealFailed(const std::exception_ptr& error) {
    reportFailure("Dealing a ranked race failed", "Dealing a ranked race failed", error);
    setIsDealing(false);
    setRankedFailure(qText(errorMessage(error, qtTextTranslator())));
}

// Begins the race only after the text has been converted, found to have something to type and
// stored; a failure at any of these steps ends the dealing with a message and starts no race.
void PracticeModel::applyDealtRace(RankedSession session) {
    const auto unexpected = [this] {
        setIsDealing(false);
        setRankedFailure(qText(errorMessage(ServiceFailure::unexpected, qtTextTranslator())));
    };
    auto text = TextSync::makeLocalText(session.text, std::set<std::string, std::less<>>{language_.code},
                                        wallClock_());
    // A race text that leaves nothing to type could only end as a run of 0 words per minute.
    if (!text || isBlank(toUnits(PracticeText::shape(text->text, {}, false, true).text))) {
        unexpected();
        return;
    }
    setIsDealing(false);
    try {
        (void)database_->storeTextIfMissing(*text);
    } catch (...) {
        dealFailed(std::current_exception());
        return;
    }
    beginText(text, std::move(session));
}

} // namespace keystrel
