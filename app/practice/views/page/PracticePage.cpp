/*
 * Presents the practice model to QML as texts, numbers and value types, and passes key sounds and
 * hand scaling back to it. The page keeps hardly any state: its getters read the model when QML
 * asks, and `setModel` wires the model's signals to the page's own so that QML knows when to ask
 * again. A getter that starts to read something new from the model therefore needs a matching
 * connection there. Without a model the getters return neutral values.
 */
#include "PracticePage.h"

#include "PageRules.h"
#include "app/keyboard/model/FloatingHands.h"
#include "app/practice/session/PracticeModel.h"
#include "app/practice/views/canvas/TypingTextCanvas.h"
#include "app/practice/views/signpost/KeystrokeSignpost.h"
#include "app/results/model/RoundedOrZero.h"
#include "app/results/views/ResultTexts.h"
#include "app/results/views/ResultValues.h"
#include "app/support/TextConversion.h"

#include <QLocale>
#include <cmath>
#include <memory>

namespace keystrel {

namespace {

// What QML reads as null.
QVariant none() {
    // A default QVariant would arrive in QML as undefined, which is not the same as null.
    return QVariant::fromValue(nullptr);
}

// An accuracy with no fraction digit when it is whole, else one.
QString accuracyNumberText(float accuracy) {
    // Rounding to tenths comes before the test for a whole number: 97.26 gives 97.3, while 97.96
    // becomes 98.0 and is written as 98.
    const double rounded = std::round(static_cast<double>(accuracy) * 10) / 10;
    return QLocale().toString(rounded, 'f', rounded == std::floor(rounded) ? 0 : 1);
}

// This and the next function turn the page's QString texts into the std::string signatures
// `albumStepChips` takes as plain function pointers.
std::string accuracyTextOf(float accuracy) {
    return PracticePage::accuracyPercentText(accuracy).toStdString();
}

std::string attemptTextOf(int64_t count) {
    return PracticePage::attemptCountText(count).toStdString();
}

// One function for all pages, created on first use; it stays empty until `setRaceRows` is called.
PracticePage::RaceRows& raceRows() {
    static PracticePage::RaceRows rows;
    return rows;
}

} // namespace

void PracticePage::setRaceRows(RaceRows rows) {
    raceRows() = std::move(rows);
}

PracticePage::PracticePage(QObject* parent) : QObject(parent) {}

void PracticePage::setModel(PracticeModel* model) {
    // Setting the same model again must not connect its signals a second time.
    if (model == model_) {
        return;
    }
    if (model_) {
        // Drops every connection from the old model to this page, the lambdas below included,
        // because they are connected with the page as their context.
        disconnect(model_, nullptr, this, nullptr);
    }
    model_ = model;
    if (model_) {
        // The model's own share of each keystroke, inside the page's keystroke interval.
        auto interval = std::make_shared<std::unique_ptr<KeystrokeSignpost::Interval>>();
        // The two callbacks work on one interval, the first opening it and the second closing it.
        // The shared pointer around the unique one lets both hold it and keeps the callbacks
        // copyable.
        model_->setInputSignpost(
            {[interval] { *interval = std::make_unique<KeystrokeSignpost::Interval>("Input"); },
             [interval] { interval->reset(); }});
        connect(model_, &PracticeModel::typingTextChanged, this, &PracticePage::textChanged);
        connect(model_, &PracticeModel::runRulesChanged, this, &PracticePage::textChanged);
        connect(model_, &PracticeModel::modeChanged, this, &PracticePage::statusChanged);
        connect(model_, &PracticeModel::phaseChanged, this, &PracticePage::statusChanged);
        // The model's speeds change with every keystroke; the page's whole figures far less often.
        shownWpm_ = wpm();
        shownCpm_ = cpm();
        connect(model_, &PracticeModel::wpmChanged, this, [this] {
            // A signal goes out only when the whole number changes: if 61.2 is followed by 61.4,
            // both show 61 and QML is left alone.
            if (const int shown = wpm(); shown != shownWpm_) {
                shownWpm_ = shown;
                emit wpmChanged();
            }
        });
        connect(model_, &PracticeModel::cpmChanged, this, [this] {
            if (const int shown = cpm(); shown != shownCpm_) {
                shownCpm_ = shown;
                emit cpmChanged();
            }
        });
        // The clock depends on three things: the elapsed time, the phase, since a timeout forces
        // it to zero, and the run's rules. Each of them has to announce a change.
        connect(model_, &PracticeModel::elapsedChanged, this, &PracticePage::clockChanged);
        connect(model_, &PracticeModel::phaseChanged, this, &PracticePage::clockChanged);
        connect(model_, &PracticeModel::runRulesChanged, this, &PracticePage::clockChanged);
        connect(model_, &PracticeModel::accuracyChanged, this, &PracticePage::accuracyChanged);
        connect(model_, &PracticeModel::sectorTimerChanged, this, &PracticePage::sectorTimerChanged);
        connect(model_, &PracticeModel::competitorChanged, this, &PracticePage::competitorChanged);
        // A competitor is shown only in a ranked race, so a change of that flag can show or hide
        // one without the competitor itself changing.
        connect(model_, &PracticeModel::isRankedRaceChanged, this, &PracticePage::competitorChanged);
        for (auto signal : {&PracticeModel::resultChanged, &PracticeModel::phaseChanged}) {
            connect(model_, signal, this, &PracticePage::resultChanged);
        }
        // The phase counts here because `canvasHeatmap` is empty until the run has finished, even
        // if the heatmap is there already.
        for (auto signal : {&PracticeModel::heatmapChanged, &PracticeModel::phaseChanged}) {
            connect(model_, signal, this, &PracticePage::heatmapChanged);
        }
        for (auto signal : {&PracticeModel::albumStepChanged, &PracticeModel::albumOutcomeChanged,
                            &PracticeModel::albumCountdownChanged, &PracticeModel::phaseChanged}) {
            connect(model_, signal, this, &PracticePage::albumChanged);
        }
        // One signal covers the race list, the best time and the current race, so a change to one
        // of the three makes QML read them all again.
        for (auto signal : {&PracticeModel::historyChanged, &PracticeModel::bestTimeChanged,
                            &PracticeModel::outcomeChanged}) {
            connect(model_, signal, this, &PracticePage::racesChanged);
        }
    }
    // Sent for a null model too, so that bindings fall back to the neutral values instead of
    // keeping the old model's.
    emit modelChanged();
    emit textChanged();
    emit statusChanged();
    emit wpmChanged();
    emit cpmChanged();
    emit clockChanged();
    emit accuracyChanged();
    emit sectorTimerChanged();
    emit competitorChanged();
    emit resultChanged();
    emit heatmapChanged();
    emit albumChanged();
    emit racesChanged();
}

QString PracticePage::title() const {
    if (!model_ || !model_->typingText()) {
        return tr("Practice");
    }
    return qText(model_->typingText()->title);
}

QString PracticePage::subtitle() const {
    if (!model_ || !model_->typingText()) {
        return {};
    }
    const auto& typed = *model_->typingText();
    // The word drill is tested first, so a custom text that is a single-word text still reads as a
    // drill; the author appears only when neither applies.
    if (typed.isSingleWordText) {
        return tr("Word drill");
    }
    if (model_->isCustomText()) {
        return tr("My text");
    }
    return qText(typed.author);
}

bool PracticePage::isRanked() const {
    return model_ && model_->mode() == PracticeModel::Mode::ranked;
}

int PracticePage::wpm() const {
    return model_ ? static_cast<int>(roundedOrZero(static_cast<float>(model_->wpm()))) : 0;
}

int PracticePage::cpm() const {
    return model_ ? static_cast<int>(roundedOrZero(static_cast<float>(model_->cpm()))) : 0;
}

QString PracticePage::clock() const {
    // The timeout is passed on because the elapsed time alone may end short of the limit, which
    // would leave seconds on a clock that has run out.
    const auto shown = model_ ? statusClock(model_->elapsedTicks(), model_->timeLimit(),
                                            model_->phase() == PracticeModel::Phase::timedOut)
                              : StatusClock{};
    return ResultTexts::minutesSecondsText(shown.ticks);
}

bool PracticePage::isCountdown() const {
    return model_ && statusClock(model_->elapsedTicks(), model_->timeLimit(),
                                 model_->phase() == PracticeModel::Phase::timedOut)
                         .isCountdown;
}

bool PracticePage::isRunningOut() const {
    return model_ && statusClock(model_->elapsedTicks(), model_->timeLimit(),
                                 model_->phase() == PracticeModel::Phase::timedOut)
                         .isRunningOut;
}

double PracticePage::accuracy() const {
    // An accuracy of 100 stands for no mistakes yet, where the speeds start from 0.
    return model_ ? model_->accuracy() : 100;
}

QString PracticePage::status() const {
    if (!model_) {
        return QStringLiteral("starting");
    }
    // Without a default case the compiler can warn when a phase is added and not handled here; the
    // return after the switch covers a value outside the enum.
    switch (model_->phase()) {
    case PracticeModel::Phase::startingLights:
    case PracticeModel::Phase::ready:
        return QStringLiteral("starting");
    case PracticeModel::Phase::running:
        return QStringLiteral("running");
    case PracticeModel::Phase::finished:
        return QStringLiteral("finished");
    case PracticeModel::Phase::timedOut:
        return QStringLiteral("timedOut");
    }
    return QStringLiteral("starting");
}

QVariant PracticePage::sectorTimer() const {
    return model_ ? QVariant::fromValue(sectorTimerValue(model_->sectorTimer())) : QVariant();
}

bool PracticePage::hasCompetitor() const {
    return model_ && model_->isRankedRace() && model_->competitor();
}

RacerValue PracticePage::competitor() const {
    // `hasCompetitor` checks both the model and the competitor, which makes the dereference valid.
    return hasCompetitor() ? racerValue(*model_->competitor()) : RacerValue();
}

SpeedSummaryValue PracticePage::speedSummary() const {
    return model_ && model_->speedSummary() ? speedSummaryValue(*model_->speedSummary())
                                            : SpeedSummaryValue();
}

AccuracySummaryValue PracticePage::accuracySummary() const {
    return model_ && model_->accuracySummary() ? accuracySummaryValue(*model_->accuracySummary())
                                               : AccuracySummaryValue();
}

// Either mistaken words or mistaken characters are enough.
bool PracticePage::hasMistakes() const {
    if (!model_ || !model_->accuracySummary()) {
        return false;
    }
    const auto& summary = *model_->accuracySummary();
    return !summary.words.empty() || !summary.characters.empty();
}

QVariant PracticePage::canvasHeatmap() const {
    // The canvas gets the heatmap only after a finished run, not after a timeout; `analysis` and
    // `heatmapWord` don't look at the phase.
    if (!model_ || model_->phase() != PracticeModel::Phase::finished || !model_->heatmap()) {
        return {};
    }
    return QVariant::fromValue(*model_->heatmap());
}

SessionAnalysisValue PracticePage::analysis() const {
    return model_ && model_->heatmap() ? sessionAnalysisValue(*model_->heatmap()) : SessionAnalysisValue();
}

WordAnalysisValue PracticePage::heatmapWord(int sequence) const {
    // `sequence` is a zero-based index and comes from QML, so both ends are checked: with 5 words,
    // 0 to 4 give a word, and -1 or 5 an empty value.
    if (!model_ || !model_->heatmap() || sequence < 0 ||
        static_cast<size_t>(sequence) >= model_->heatmap()->words.size()) {
        return {};
    }
    return wordAnalysisValue(model_->heatmap()->words[static_cast<size_t>(sequence)]);
}

QString PracticePage::accuracyPercentText(float accuracy) {
    return accuracyNumberText(accuracy) + QLocale().percent();
}

QString PracticePage::attemptCountText(qint64 count) {
    // Only exactly one is singular; zero reads "0 Attempts".
    return count == 1 ? tr("1 Attempt") : tr("%1 Attempts").arg(count);
}

bool PracticePage::hasAlbumStep() const {
    return model_ && model_->albumStep();
}

AlbumStepBarValue PracticePage::albumStep() const {
    if (!hasAlbumStep()) {
        return {};
    }
    const auto& context = *model_->albumStep();
    AlbumStepBarValue value;
    for (const auto& chip : albumStepChips(context.step, accuracyTextOf, attemptTextOf)) {
        // `isMet` has three states: true, false, and null for a chip without a condition. Reading
        // the optional as a plain bool would show the last as a failure.
        value.chips.append(
            {qText(chip.symbol), qText(chip.text), chip.isMet ? QVariant(*chip.isMet) : none()});
    }
    value.albumTitle = qText(context.album.title);
    value.coverURL = qText(context.album.coverImageURL.value_or(""));
    // Step 3 starts with "03: ". Only the number goes through the digit conversion, so digits
    // within the step's title stay as written.
    value.stepLine = ResultTexts::localizeDigits(
                         QString::asprintf("%02lld: ", static_cast<long long>(context.step.sequence))) +
                     qText(context.step.title);
    value.stepOfText = tr("Step %1 of %2").arg(context.step.sequence).arg(context.stepCount);
    // Tests whether a countdown exists, not its value, so a countdown at 0 still has its text.
    if (const auto& seconds = model_->albumCountdown()) {
        value.countdownText =
            (model_->isAlbumStepPassed() ? tr("Next text starts in %1") : tr("Starts again in %1"))
                .arg(ResultTexts::integerText(*seconds));
    }
    return value;
}

AttemptBannerValue PracticePage::attemptBanner() const {
    if (!hasAlbumStep()) {
        return {};
    }
    const auto& context = *model_->albumStep();
    // `albumStepWasOpen` tells an attempt that fell short from a repeat of a step already passed;
    // the second gets no banner.
    const auto banner = albumAttemptBanner(model_->albumOutcome(), context, model_->albumStepWasOpen());
    if (!banner) {
        return {};
    }
    switch (banner->kind) {
    case AttemptBanner::Kind::completed:
        // The message stays empty: for a completed album the kind alone says it.
        return {QStringLiteral("completed"), QString()};
    case AttemptBanner::Kind::passed: {
        QString message;
        // The milestone wins over an unlocked text when both are present. A banner exists only
        // with an outcome, so reading the album's title from it is valid. With neither, the banner
        // is "passed" with an empty message.
        if (banner->reachedMilestone) {
            message = tr("Great start! You've passed a tenth of “%1”.")
                          .arg(qText(model_->albumOutcome()->albumTitle));
        } else if (banner->unlockedSequence) {
            message = tr("Text #%1 is unlocked.").arg(*banner->unlockedSequence);
        }
        return {QStringLiteral("passed"), message};
    }
    case AttemptBanner::Kind::moreAttempts: {
        const auto& conditions = context.step.conditions;
        // Lists only the conditions the step really sets. Minimums of 3 attempts, 40 WPM and 95
        // give "Requirements: Min. 3 Attempts · +40 WPM · +95% Accuracy"; with none set the
        // message is empty, without the heading.
        QStringList parts;
        if (conditions.minimumAttempts > 0) {
            parts << tr("Min. %1 Attempts").arg(conditions.minimumAttempts);
        }
        if (conditions.minimumWpm > 0) {
            parts << tr("+%1 WPM").arg(conditions.minimumWpm);
        }
        if (conditions.minimumAccuracy > 0) {
            parts << tr("+%1% Accuracy").arg(accuracyNumberText(conditions.minimumAccuracy));
        }
        return {QStringLiteral("moreAttempts"),
                parts.isEmpty() ? QString() : tr("Requirements: ") + parts.join(" · ")};
    }
    }
    return {};
}

QVariantList PracticePage::races() const {
    // Calling an empty std::function would throw, so the list is empty until `setRaceRows` has
    // supplied one.
    if (!model_ || !raceRows()) {
        return {};
    }
    return raceRows()(model_->history());
}

double PracticePage::bestTimeTicks() const {
    // -1 means there is no best time; a real time can't be mistaken for it, as zero might be.
    return model_ && model_->bestTime() ? static_cast<double>(model_->bestTime()->totalTime.ticks) : -1;
}

QString PracticePage::currentRaceID() const {
    // Empty until the run has an outcome, so no race in the list matches it before then.
    return model_ && model_->outcome() ? qText(model_->outcome()->race.id.text()) : QString();
}

void PracticePage::playKeySound(const QString& kind) const {
    // Silent while the model takes no input, so keys pressed outside a run make no sound even with
    // sounds turned on.
    if (!model_ || !model_->acceptsInput() || !model_->textStyle().soundEnabled) {
        return;
    }
    if (kind == QStringLiteral("space")) {
        model_->sounds().play(KeySound::space);
    } else if (kind == QStringLiteral("backspace")) {
        model_->sounds().play(KeySound::backspace);
    } else {
        // Any other kind, known or not, sounds as an ordinary keystroke.
        model_->sounds().play(KeySound::keystroke);
    }
}

void PracticePage::scaleHands(double scale) {
    if (!model_) {
        return;
    }
    // Works on a copy of the style and sets it as a whole, so that only the hand scale changes;
    // the scale is clamped first, because it comes from QML unchecked.
    auto style = model_->textStyle();
    style.handScale = clampedHandScale(scale);
    model_->setTextStyle(style);
}

} // namespace keystrel
