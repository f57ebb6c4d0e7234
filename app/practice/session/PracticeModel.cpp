/*
 * Holds the state and settings behind the practice page and tells QML when they change. The
 * constructor takes over its services, reads the stored settings, loads the statistics and picks
 * the first text, in that order. Plain setters go through assign(), and where the run rules depend
 * on the value, a change also emits runRulesChanged. Values such as the time limit or whether
 * typing is accepted are computed on each call from the phase, the text and the options, so they
 * cannot fall behind them.
 */
#include "PracticeModel.h"

#include "KeyboardGuideModel.h"
#include "PracticeLog.h"
#include "app/practice/model/PracticeRules.h"
#include "app/results/model/HardwareModelName.h"
#include "app/results/rating/SessionRating.h"
#include "app/results/views/ResultValues.h"
#include "app/support/FailureReport.h"
#include "app/support/TextConversion.h"
#include "app/ui/AccessibleAnnouncer.h"

#include <QLocale>
#include <algorithm>

namespace keystrel {

namespace {

// Renaming a key loses the value already stored under it.
constexpr const char* optionsKey = "practice.options";
constexpr const char* textStyleKey = "practice.textStyle";
constexpr const char* languageKey = "practice.language";
constexpr const char* autoStartKey = "albums.autoStartDisabled";

// Qt lists these in the user's order of preference, often with a region such as "de-DE";
// defaultLanguageCode() cuts that off.
std::vector<std::string> systemLanguages() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages()) {
        languages.push_back(language.toStdString());
    }
    return languages;
}

} // namespace

// Empty language and locale fields fall back to those of the system. The services are moved from
// piece by piece, so startedAt_ calls the member wallClock_, which must stay declared before it.
PracticeModel::PracticeModel(PracticeServices services, QObject* parent)
    : QObject(parent), database_(std::move(services.database)), content_(std::move(services.content)),
      defaults_(std::move(services.defaults)), clock_(services.clock),
      reminders_(std::move(services.reminders)), sounds_(std::move(services.sounds)),
      lightsTiming_(std::move(services.lightsTiming)),
      preferredLanguages_(services.preferredLanguages.empty() ? systemLanguages()
                                                              : std::move(services.preferredLanguages)),
      interfaceLocale_(services.interfaceLocale.empty() ? QLocale().name().toStdString()
                                                        : std::move(services.interfaceLocale)),
      work_(std::move(services.work)), saving_(std::move(services.saving)),
      unsavedRuns_(std::move(services.unsavedRuns)), scheduler_(std::move(services.scheduler)),
      wallClock_(std::move(services.wallClock)), telemetry_(std::move(services.telemetry)),
      keyboard_(new KeyboardGuideModel(this)), startedAt_(wallClock_()) {
    auto* announcer = new AccessibleAnnouncer(this);
    // The lambda holds a bare pointer; the announcer is a child of this model and is deleted with
    // it.
    announce_ = [announcer](const QString& text) { announcer->announce(text); };
    // Without a sender no rating object is made, so rating_ is not assigned here.
    if (services.ratingSender) {
        const std::string device = services.device.empty() ? hardwareModelName() : services.device;
        rating_ = new SessionRating(std::move(services.ratingSender), qText(device), this);
    }
    readSettings();
    reloadStats();
    pickNewText();
}

PracticeModel::~PracticeModel() {
    // Only asks a deal holding a token of this source to stop, and does not wait for it.
    dealStop_.request_stop();
}

// Fills the members directly from the preferences. The sounds are configured here and not through
// applyTextStyle(), which would write the style just read back to the preferences.
void PracticeModel::readSettings() {
    options_ = PracticeOptions::fromStored(defaults_->stringValue(optionsKey));
    textStyle_ = TypingTextStyle::fromStored(defaults_->stringValue(textStyleKey));
    albumAutoStartDisabled_ = defaults_->boolValue(autoStartKey).value_or(false);
    applyLanguage(content_.language(
        startLanguageCode(content_.languages, preferredLanguages_, defaults_->stringValue(languageKey))));
    sounds_->configure(textStyle_.soundEnabled, textStyle_.soundVolume, textStyle_.soundTheme);
}

// Follows the order of the preferred languages, not that of the shipped ones. With en, es, de and
// ar shipped, "fr-FR" then "de_AT" gives "fr", which matches nothing, and then "de". A code
// without a region is kept whole, since substr() takes an npos length as the rest of the string.
// "en" is the answer when nothing matches, even for an empty list.
std::string PracticeModel::defaultLanguageCode(const std::vector<TypingLanguage>& languages,
                                               const std::vector<std::string>& preferredLanguages) {
    for (const auto& preferred : preferredLanguages) {
        // "pt-BR" and "pt_BR" both name Portuguese.
        const std::string code = preferred.substr(0, preferred.find_first_of("-_"));
        if (code.empty()) {
            continue;
        }
        for (const auto& language : languages) {
            if (language.code == code) {
                return code;
            }
        }
    }
    return "en";
}

// A stored choice wins only while that language is still shipped; the codes must match exactly,
// without the cutting applied to system languages.
std::string PracticeModel::startLanguageCode(const std::vector<TypingLanguage>& languages,
                                             const std::vector<std::string>& preferredLanguages,
                                             const std::optional<std::string>& stored) {
    if (stored && std::any_of(languages.begin(), languages.end(),
                              [&](const auto& shipped) { return shipped.code == *stored; })) {
        return *stored;
    }
    return defaultLanguageCode(languages, preferredLanguages);
}

// The signal tells whether there is a dealer, so replacing one dealer with another emits nothing.
void PracticeModel::setRankedDealer(std::shared_ptr<RankedRaceDealing> dealer) {
    const bool had = hasRankedDealer();
    rankedDealer_ = std::move(dealer);
    if (had != hasRankedDealer()) {
        emit hasRankedDealerChanged();
    }
}

void PracticeModel::setTelemetry(std::shared_ptr<Telemetry> telemetry) {
    telemetry_ = std::move(telemetry);
}

void PracticeModel::announce(const QString& text) {
    // An unset function is allowed and makes the announcement silent.
    if (announce_) {
        announce_(text);
    }
}

void PracticeModel::track(const std::string& event,
                          std::vector<std::pair<std::string, std::string>> properties) const {
    // The properties came by value, so their strings are moved out instead of copied.
    telemetry_->track(TelemetryEnvelope::EventKind{event, {}},
                      TelemetryProperties(std::make_move_iterator(properties.begin()),
                                          std::make_move_iterator(properties.end())));
}

void PracticeModel::reportFailure(const std::string& sentence, const std::string& context,
                                  const std::exception_ptr& error) const {
    // The namespace is spelled out because the member of the same name hides the free function;
    // without it the call would look up this method.
    keystrel::reportFailure(practiceLog(), telemetry_.get(), qText(sentence), context, error);
}

// Mode, phase and the other plain values.

QString PracticeModel::modeName() const {
    return mode_ == Mode::ranked ? QStringLiteral("ranked") : QStringLiteral("practice");
}

// QML gets these names as plain strings, so a renamed one must change there too. The last return
// serves only a value outside the enumeration.
QString PracticeModel::phaseName() const {
    switch (phase_) {
    case Phase::startingLights:
        return QStringLiteral("startingLights");
    case Phase::ready:
        return QStringLiteral("ready");
    case Phase::running:
        return QStringLiteral("running");
    case Phase::finished:
        return QStringLiteral("finished");
    case Phase::timedOut:
        return QStringLiteral("timedOut");
    }
    return QStringLiteral("ready");
}

// The phase decides acceptsInput() and showsKeyboard(), so a real change also announces the run
// rules; setting the same phase again does not.
void PracticeModel::setPhase(Phase phase) {
    if (assign(phase_, phase, &PracticeModel::phaseChanged)) {
        emit runRulesChanged();
    }
}

void PracticeModel::setMode(Mode mode) {
    assign(mode_, mode, &PracticeModel::modeChanged);
}

void PracticeModel::setCanRace(bool canRace) {
    assign(canRace_, canRace, &PracticeModel::canRaceChanged);
}

// Dealing blocks input in acceptsInput(), which is why it counts as a change of the run rules.
void PracticeModel::setIsDealing(bool dealing) {
    if (assign(isDealing_, dealing, &PracticeModel::isDealingChanged)) {
        emit runRulesChanged();
    }
}

void PracticeModel::setRankedFailure(const QString& failure) {
    assign(rankedFailure_, failure, &PracticeModel::rankedFailureChanged);
}

void PracticeModel::setLitLights(int lit) {
    assign(litLights_, lit, &PracticeModel::litLightsChanged);
}

void PracticeModel::setBoxValue(const QString& value) {
    assign(boxValue_, value, &PracticeModel::boxValueChanged);
}

void PracticeModel::setTrack(RaceTrack track) {
    assign(track_, std::move(track), &PracticeModel::trackChanged);
}

void PracticeModel::setCompetitor(std::optional<Racer> competitor) {
    assign(competitor_, std::move(competitor), &PracticeModel::competitorChanged);
}

void PracticeModel::setTypist(const Racer& typist) {
    assign(typist_, typist, &PracticeModel::typistChanged);
}

// The replay's position is kept within the track: on a length of 200, a progress of 205 gives 200.
// Without a ghost it is 0.
int PracticeModel::ghostProgress(qint64 ticks) const {
    return track_.ghost
               ? static_cast<int>(std::clamp<int64_t>(track_.ghost->replay.progress(ticks), 0, track_.length))
               : 0;
}

QString PracticeModel::competitorName() const {
    return competitor_ ? qText(competitor_->name) : QString();
}

QString PracticeModel::textTitle() const {
    return typingText_ ? qText(typingText_->title) : QString();
}

QString PracticeModel::languageDisplayName() const {
    return qText(language_.displayName(interfaceLocale_));
}

QVariantList PracticeModel::languages() const {
    QVariantList list;
    for (const auto& language : content_.languages) {
        list.append(QVariant::fromValue(
            PracticeLanguageValue{qText(language.code), qText(language.displayName(interfaceLocale_))}));
    }
    return list;
}

const KeyboardLayout& PracticeModel::keyboardLayout() const {
    return keyboard_->layout();
}

// Repeated reports of the same state end early. Otherwise the member and the keyboard are updated
// before the signal, so listeners and the key guide see the new state.
void PracticeModel::setCapsLock(bool on) {
    if (on == capsLock_) {
        return;
    }
    capsLock_ = on;
    keyboard_->setCapsLock(on);
    emit capsLockChanged();
    refreshKeyGuide();
}

// Derived values.

PracticeOptions PracticeModel::effectiveOptions() const {
    // Leaves options_ as the user chose them; what a ranked race changes applies only to the
    // returned copy.
    return keystrel::effectiveOptions(options_, isRankedRace_);
}

std::optional<int64_t> PracticeModel::timeLimit() const {
    return keystrel::timeLimit(typingText_, effectiveOptions());
}

// Typing is accepted while the starting lights are still on, but not without a session, during a
// deal or once the run has finished or timed out.
bool PracticeModel::acceptsInput() const {
    return session_ != nullptr && !isDealing_ &&
           (phase_ == Phase::startingLights || phase_ == Phase::ready || phase_ == Phase::running);
}

bool PracticeModel::isCustomText() const {
    return typingText_ && typingText_->isUserOwned && !typingText_->isSingleWordText;
}

// The length can be chosen only for texts that are neither part of an album nor the user's own.
// With no text yet it can be chosen too, unless an album step is active.
bool PracticeModel::canChooseTextLength() const {
    if (albumStep_) {
        return false;
    }
    return !typingText_ || (!typingText_->albumId && !typingText_->isUserOwned);
}

// Already true while the analysis is running, when heatmapData() may still be empty.
bool PracticeModel::showsHeatmap() const {
    return phase_ == Phase::finished && (heatmap_.has_value() || isAnalyzingHeatmap_);
}

bool PracticeModel::showsKeyboard() const {
    return keystrel::showsKeyboard(textStyle_.guidance) && phase_ != Phase::finished &&
           phase_ != Phase::timedOut;
}

// During a run the time is taken fresh from the clock: a start at 1,000 and a clock at 4,500 give
// 3,500 ticks. In any other phase the stored time stands still.
qint64 PracticeModel::currentElapsed() const {
    return phase_ == Phase::running ? clock_->now() - startTimestamp_ : elapsed_.ticks;
}

// Results as QML values.

QVariant PracticeModel::speedSummaryData() const {
    // An empty QVariant reaches QML as undefined, which the page can test for.
    if (!speedSummary_) {
        return {};
    }
    return QVariant::fromValue(speedSummaryValue(*speedSummary_));
}

QVariant PracticeModel::accuracySummaryData() const {
    return accuracySummary_ ? QVariant::fromValue(accuracySummaryValue(*accuracySummary_)) : QVariant();
}

QVariant PracticeModel::heatmapData() const {
    return heatmap_ ? QVariant::fromValue(sessionAnalysisValue(*heatmap_)) : QVariant();
}

QString PracticeModel::saveFailure() const {
    return failedSave_ ? tr("Your run could not be saved.") : QString();
}

// Blocks a second retry while one is under way; the failure text stays up meanwhile, as
// saveFailure() looks only at failedSave_.
bool PracticeModel::canRetrySave() const noexcept {
    return failedSave_ && failedSaveCanSucceed_ && !isRetryingSave_;
}

// Album step values.

QString PracticeModel::albumTitle() const {
    return albumStep_ ? qText(albumStep_->album.title) : QString();
}

// Zero means no album step is active.
int PracticeModel::albumStepNumber() const noexcept {
    return albumStep_ ? static_cast<int>(albumStep_->step.sequence) : 0;
}

int PracticeModel::albumStepCount() const noexcept {
    return albumStep_ ? static_cast<int>(albumStep_->stepCount) : 0;
}

// Settings.

void PracticeModel::setOptions(const PracticeOptions& options) {
    const bool changed = options != options_;
    options_ = options;
    saveOptions();
    if (changed) {
        emit optionsChanged();
        emit runRulesChanged();
    }
}

void PracticeModel::saveOptions() const {
    defaults_->setValue(optionsKey, options_.encode());
}

// A style that cannot be encoded is refused before anything changes, so the previous one stays in
// use and stored. Guidance is part of the style and decides showsKeyboard(), hence the second
// signal. Unlike the options, the style is stored after the signals, and the sounds are configured
// then as well.
void PracticeModel::setTextStyle(const TypingTextStyle& style) {
    if (!style.isEncodable()) {
        qCWarning(practiceLog) << "A text style with a number that is not finite was refused";
        return;
    }
    const bool changed = style != textStyle_;
    textStyle_ = style;
    if (changed) {
        emit textStyleChanged();
        emit runRulesChanged();
    }
    applyTextStyle();
}

void PracticeModel::applyTextStyle() {
    defaults_->setValue(textStyleKey, textStyle_.encode());
    sounds_->configure(textStyle_.soundEnabled, textStyle_.soundVolume, textStyle_.soundTheme);
}

void PracticeModel::setAlbumAutoStartDisabled(bool disabled) {
    defaults_->setValue(autoStartKey, disabled);
    if (disabled != albumAutoStartDisabled_) {
        albumAutoStartDisabled_ = disabled;
        emit albumAutoStartDisabledChanged();
    }
    // Runs even if the setting was already on, so a countdown under way is cancelled in any case.
    // Turning the setting off starts no countdown here.
    if (disabled) {
        cancelAlbumCountdown();
    }
}

} // namespace keystrel
