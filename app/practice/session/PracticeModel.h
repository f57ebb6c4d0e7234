#pragma once

#include "KeyboardGuideModel.h"
#include "PracticeLanguageValue.h"
#include "PracticeOptionsValue.h"
#include "PracticeServices.h"
#include "TextStyleValue.h"
#include "app/keyboard/model/Finger.h"
#include "app/keyboard/model/KeyboardLayout.h"
#include "app/practice/model/AlbumMoment.h"
#include "app/practice/model/PracticeTextUnits.h"
#include "app/results/model/AccuracySummary.h"
#include "app/results/model/DrillLength.h"
#include "app/results/model/RaceTrack.h"
#include "app/results/model/SpeedSummary.h"
#include "app/results/rating/SessionRating.h"
#include "app/support/Generation.h"
#include "core/SectorTimer.h"
#include "core/SessionAnalysis.h"
#include "core/TypingSession.h"
#include "data/queries/RaceRecording.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace keystrel {

// The one model behind the practice page: the text of the run and its shaped form, practice or ranked
// mode, the phase of the run and its typing session, the live figures, the race track, the result with
// its summaries and heatmap, the album step the run belongs to, and the practice settings. Lives as long
// as the process on the main thread; every background task it starts notes the run's generation and is
// dropped when a newer run has begun.
class PracticeModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the application builds the practice model with its services")

    Q_PROPERTY(QString mode READ modeName NOTIFY modeChanged)
    Q_PROPERTY(QString phase READ phaseName NOTIFY phaseChanged)
    Q_PROPERTY(bool canRace READ canRace WRITE setCanRace NOTIFY canRaceChanged)
    // Whether ranked races can be dealt at all; the window allows racing only then, and while on the service.
    Q_PROPERTY(bool hasRankedDealer READ hasRankedDealer NOTIFY hasRankedDealerChanged)
    Q_PROPERTY(bool isRankedRace READ isRankedRace NOTIFY isRankedRaceChanged)
    Q_PROPERTY(bool isDealing READ isDealing NOTIFY isDealingChanged)
    Q_PROPERTY(QString rankedFailure READ rankedFailure NOTIFY rankedFailureChanged)

    Q_PROPERTY(bool hasText READ hasText NOTIFY typingTextChanged)
    Q_PROPERTY(QString textTitle READ textTitle NOTIFY typingTextChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY displayTextChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(QString languageName READ languageDisplayName NOTIFY languageChanged)
    // practiceLanguage values in the built-in order.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(bool capsLock READ capsLock WRITE setCapsLock NOTIFY capsLockChanged)
    Q_PROPERTY(keystrel::PracticeOptionsValue options READ optionsValue NOTIFY optionsChanged)
    Q_PROPERTY(keystrel::TextStyleValue textStyle READ textStyleValue WRITE setTextStyleValue NOTIFY
                   textStyleChanged)
    Q_PROPERTY(bool albumAutoStartDisabled READ albumAutoStartDisabled WRITE setAlbumAutoStartDisabled NOTIFY
                   albumAutoStartDisabledChanged)
    Q_PROPERTY(keystrel::KeyboardGuideModel* keyboard READ keyboard CONSTANT)
    Q_PROPERTY(keystrel::SessionRating* rating READ rating CONSTANT)

    Q_PROPERTY(int litLights READ litLights NOTIFY litLightsChanged)
    Q_PROPERTY(int lastCorrectIndex READ lastCorrectIndex NOTIFY lastCorrectIndexChanged)
    Q_PROPERTY(int typedCharacters READ typedCharacters NOTIFY typedCharactersChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY isErrorChanged)
    Q_PROPERTY(double wpm READ wpm NOTIFY wpmChanged)
    Q_PROPERTY(double cpm READ cpm NOTIFY cpmChanged)
    Q_PROPERTY(double accuracy READ accuracy NOTIFY accuracyChanged)
    Q_PROPERTY(qint64 elapsedTicks READ elapsedTicks NOTIFY elapsedChanged)
    Q_PROPERTY(QString boxValue READ boxValue NOTIFY boxValueChanged)
    Q_PROPERTY(int focusRequest READ focusRequest NOTIFY focusRequestChanged)
    Q_PROPERTY(qint64 timeLimitTicks READ timeLimitTicks NOTIFY runRulesChanged)
    Q_PROPERTY(bool acceptsInput READ acceptsInput NOTIFY runRulesChanged)
    Q_PROPERTY(bool isCustomText READ isCustomText NOTIFY runRulesChanged)
    Q_PROPERTY(bool canChooseTextLength READ canChooseTextLength NOTIFY runRulesChanged)
    Q_PROPERTY(bool showsKeyboard READ showsKeyboard NOTIFY runRulesChanged)
    Q_PROPERTY(bool showsHeatmap READ showsHeatmap NOTIFY runRulesChanged)

    // The results' speedSummary and accuracySummary values of the run just ended, else undefined.
    Q_PROPERTY(QVariant speedSummary READ speedSummaryData NOTIFY resultChanged)
    Q_PROPERTY(QVariant accuracySummary READ accuracySummaryData NOTIFY resultChanged)
    Q_PROPERTY(bool isAnalyzingHeatmap READ isAnalyzingHeatmap NOTIFY isAnalyzingHeatmapChanged)
    // The results' sessionAnalysis value of the run's heatmap, else undefined.
    Q_PROPERTY(QVariant heatmap READ heatmapData NOTIFY heatmapChanged)
    Q_PROPERTY(bool hasOutcome READ hasOutcome NOTIFY outcomeChanged)
    Q_PROPERTY(bool isPersonalBest READ isPersonalBest NOTIFY outcomeChanged)
    // Whether the runs of this session are lost at quit, as the database could not be opened and keeps
    // them only in memory.
    Q_PROPERTY(bool keepsRunsOnlyInMemory READ keepsRunsOnlyInMemory CONSTANT)
    // Why, as the start's toast says it.
    Q_PROPERTY(QString inMemoryReason READ inMemoryReason CONSTANT)
    Q_PROPERTY(int historyCount READ historyCount NOTIFY historyChanged)
    Q_PROPERTY(qint64 bestTimeTicks READ bestTimeTicks NOTIFY bestTimeChanged)
    Q_PROPERTY(QString saveFailure READ saveFailure NOTIFY saveFailureChanged)
    Q_PROPERTY(QString saveFailureReason READ saveFailureReason NOTIFY saveFailureChanged)
    Q_PROPERTY(bool canRetrySave READ canRetrySave NOTIFY saveFailureChanged)
    // Whether quitting now loses a finished run: it could be neither stored nor kept in the file of unsaved
    // runs, which the next start stores.
    Q_PROPERTY(bool losesRunAtQuit READ losesRunAtQuit NOTIFY saveFailureChanged)

    Q_PROPERTY(int trackLength READ trackLength NOTIFY trackChanged)
    Q_PROPERTY(bool hasGhost READ hasGhost NOTIFY trackChanged)
    Q_PROPERTY(double ghostWpm READ ghostWpm NOTIFY trackChanged)
    Q_PROPERTY(QString competitorName READ competitorName NOTIFY competitorChanged)
    Q_PROPERTY(int typistWpm READ typistWpm NOTIFY typistChanged)
    Q_PROPERTY(double recentWpm READ recentWpm NOTIFY profileChanged)
    Q_PROPERTY(int daysStreak READ daysStreak NOTIFY userChanged)

    Q_PROPERTY(bool hasAlbumStep READ hasAlbumStep NOTIFY albumStepChanged)
    Q_PROPERTY(QString albumTitle READ albumTitle NOTIFY albumStepChanged)
    Q_PROPERTY(int albumStepNumber READ albumStepNumber NOTIFY albumStepChanged)
    Q_PROPERTY(int albumStepCount READ albumStepCount NOTIFY albumStepChanged)
    Q_PROPERTY(bool canGoToPreviousStep READ canGoToPreviousStep NOTIFY albumStepChanged)
    Q_PROPERTY(bool canGoToNextStep READ canGoToNextStep NOTIFY albumStepChanged)
    Q_PROPERTY(bool isAlbumStepPassed READ isAlbumStepPassed NOTIFY albumStepChanged)
    Q_PROPERTY(bool albumPassedNow READ albumPassedNow NOTIFY albumOutcomeChanged)
    Q_PROPERTY(int albumCountdown READ albumCountdownValue NOTIFY albumCountdownChanged)

public:
    enum class Mode { practice, ranked };
    enum class Phase { startingLights, ready, running, finished, timedOut };

    // Starts and ends the "Input" interval around each keystroke's work; the keystroke signpost of the
    // practice page fills it.
    struct InputSignpost {
        std::function<void()> begin;
        std::function<void()> end;
    };

    explicit PracticeModel(PracticeServices services, QObject* parent = nullptr);
    ~PracticeModel() override;

    // Wiring the application sets after construction.
    void setRankedDealer(std::shared_ptr<RankedRaceDealing> dealer);
    void setTelemetry(std::shared_ptr<Telemetry> telemetry);
    void setOnRaceRecorded(std::function<void()> action) { onRaceRecorded_ = std::move(action); }
    void setOnAlbumAttempt(std::function<void()> action) { onAlbumAttempt_ = std::move(action); }
    void setOnAlbumMoment(std::function<void(const AlbumMoment&)> action) {
        onAlbumMoment_ = std::move(action);
    }
    // Speaks a short text to assistive technology; the initial action posts an accessibility alert.
    void setAnnounce(std::function<void(const QString&)> action) { announce_ = std::move(action); }
    void setInputSignpost(InputSignpost signpost) { inputSignpost_ = std::move(signpost); }
    void setTypist(const Racer& typist);

    // State read by the views.
    [[nodiscard]] Mode mode() const noexcept { return mode_; }
    [[nodiscard]] QString modeName() const;
    [[nodiscard]] Phase phase() const noexcept { return phase_; }
    [[nodiscard]] QString phaseName() const;
    [[nodiscard]] bool canRace() const noexcept { return canRace_; }
    [[nodiscard]] bool hasRankedDealer() const noexcept { return rankedDealer_ != nullptr; }
    void setCanRace(bool canRace);
    [[nodiscard]] bool isRankedRace() const noexcept { return isRankedRace_; }
    [[nodiscard]] bool isDealing() const noexcept { return isDealing_; }
    [[nodiscard]] QString rankedFailure() const { return rankedFailure_; }

    [[nodiscard]] const std::optional<TypingText>& typingText() const noexcept { return typingText_; }
    [[nodiscard]] bool hasText() const noexcept { return typingText_.has_value(); }
    [[nodiscard]] QString textTitle() const;
    [[nodiscard]] QString displayText() const { return displayText_; }
    [[nodiscard]] const std::string& shapedText() const noexcept { return shapedText_; }
    [[nodiscard]] const std::vector<int64_t>& sectors() const noexcept { return sectors_; }
    [[nodiscard]] const TypingLanguage& language() const noexcept { return language_; }
    [[nodiscard]] QString languageCode() const { return QString::fromStdString(language_.code); }
    [[nodiscard]] QString languageDisplayName() const;
    [[nodiscard]] QVariantList languages() const;
    [[nodiscard]] const KeyboardLayout& keyboardLayout() const;
    [[nodiscard]] KeyboardGuideModel* keyboard() const noexcept { return keyboard_; }
    [[nodiscard]] bool capsLock() const noexcept { return capsLock_; }
    void setCapsLock(bool on);
    [[nodiscard]] const PracticeOptions& options() const noexcept { return options_; }
    [[nodiscard]] PracticeOptionsValue optionsValue() const { return PracticeOptionsValue(options_); }
    // Stores and saves; observers hear of a change only.
    void setOptions(const PracticeOptions& options);
    [[nodiscard]] const TypingTextStyle& textStyle() const noexcept { return textStyle_; }
    [[nodiscard]] TextStyleValue textStyleValue() const { return TextStyleValue(textStyle_); }
    // Stores, saves and reconfigures the key sounds. A style with a number that is not finite is refused
    // whole: it could not be written and would not read back.
    void setTextStyle(const TypingTextStyle& style);
    void setTextStyleValue(const TextStyleValue& style) { setTextStyle(style.style()); }
    [[nodiscard]] bool albumAutoStartDisabled() const noexcept { return albumAutoStartDisabled_; }
    void setAlbumAutoStartDisabled(bool disabled);
    [[nodiscard]] SessionRating* rating() const noexcept { return rating_; }
    [[nodiscard]] KeySoundPlaying& sounds() const noexcept { return *sounds_; }

    [[nodiscard]] int litLights() const noexcept { return litLights_; }
    [[nodiscard]] int lastCorrectIndex() const noexcept { return static_cast<int>(lastCorrectIndex_); }
    [[nodiscard]] int typedCharacters() const noexcept { return static_cast<int>(typedCharacters_); }
    [[nodiscard]] bool isError() const noexcept { return isError_; }
    [[nodiscard]] double wpm() const noexcept { return wpm_; }
    [[nodiscard]] double cpm() const noexcept { return cpm_; }
    [[nodiscard]] double accuracy() const noexcept { return accuracy_; }
    [[nodiscard]] TimeSpan elapsed() const noexcept { return elapsed_; }
    [[nodiscard]] qint64 elapsedTicks() const noexcept { return elapsed_.ticks; }
    [[nodiscard]] QString boxValue() const { return boxValue_; }
    [[nodiscard]] int focusRequest() const noexcept { return focusRequest_; }
    [[nodiscard]] const TypingClock& clock() const noexcept { return *clock_; }
    [[nodiscard]] int64_t startTimestamp() const noexcept { return startTimestamp_; }
    [[nodiscard]] const SectorTimer& sectorTimer() const noexcept { return sectorTimer_; }
    [[nodiscard]] const std::optional<int64_t>& typistFinishTicks() const noexcept {
        return typistFinishTicks_;
    }
    [[nodiscard]] Generation::Value sessionGeneration() const noexcept {
        return sessionGeneration_.current();
    }

    // Derived values.
    [[nodiscard]] PracticeOptions effectiveOptions() const;
    [[nodiscard]] std::optional<int64_t> timeLimit() const;
    [[nodiscard]] qint64 timeLimitTicks() const { return timeLimit().value_or(-1); }
    [[nodiscard]] bool acceptsInput() const;
    [[nodiscard]] bool isCustomText() const;
    [[nodiscard]] bool canChooseTextLength() const;
    [[nodiscard]] bool showsHeatmap() const;
    [[nodiscard]] bool showsKeyboard() const;
    // While running, the clock's ticks since the start; otherwise the last published time.
    Q_INVOKABLE [[nodiscard]] qint64 currentElapsed() const;

    [[nodiscard]] const std::optional<SessionResult>& result() const noexcept { return result_; }
    [[nodiscard]] const std::optional<SpeedSummary>& speedSummary() const noexcept { return speedSummary_; }
    [[nodiscard]] const std::optional<AccuracySummary>& accuracySummary() const noexcept {
        return accuracySummary_;
    }
    [[nodiscard]] QVariant speedSummaryData() const;
    [[nodiscard]] QVariant accuracySummaryData() const;
    [[nodiscard]] const std::optional<SessionAnalysis>& heatmap() const noexcept { return heatmap_; }
    [[nodiscard]] QVariant heatmapData() const;
    [[nodiscard]] bool isAnalyzingHeatmap() const noexcept { return isAnalyzingHeatmap_; }
    [[nodiscard]] const std::optional<RaceOutcome>& outcome() const noexcept { return outcome_; }
    [[nodiscard]] bool hasOutcome() const noexcept { return outcome_.has_value(); }
    [[nodiscard]] bool isPersonalBest() const noexcept { return outcome_ && outcome_->isPersonalBest; }
    [[nodiscard]] bool keepsRunsOnlyInMemory() const noexcept { return database_->isTemporary(); }
    [[nodiscard]] QString inMemoryReason() const;
    [[nodiscard]] const std::vector<TypingRace>& history() const noexcept { return history_; }
    [[nodiscard]] int historyCount() const noexcept { return static_cast<int>(history_.size()); }
    [[nodiscard]] const std::optional<RoundTiming>& bestTime() const noexcept { return bestTime_; }
    [[nodiscard]] qint64 bestTimeTicks() const { return bestTime_ ? bestTime_->totalTime.ticks : -1; }
    // "Your run could not be saved." while the save of the run on screen failed; empty otherwise.
    [[nodiscard]] QString saveFailure() const;
    [[nodiscard]] QString saveFailureReason() const { return saveFailureReason_; }
    // A failed save that can succeed when tried again (a refused figure never can).
    [[nodiscard]] bool canRetrySave() const noexcept;
    [[nodiscard]] bool losesRunAtQuit() const noexcept { return failedSave_ && !failedSave_->isKept; }

    [[nodiscard]] const RaceTrack& track() const noexcept { return track_; }
    [[nodiscard]] int trackLength() const noexcept { return static_cast<int>(track_.length); }
    [[nodiscard]] bool hasGhost() const noexcept { return track_.ghost.has_value(); }
    [[nodiscard]] double ghostWpm() const noexcept { return track_.ghost ? track_.ghost->wpm : 0.0; }
    // How far the ghost had got at a moment of its run, in UTF-16 units of the text; 0 without a ghost.
    Q_INVOKABLE [[nodiscard]] int ghostProgress(qint64 ticks) const;
    [[nodiscard]] const Racer& typist() const noexcept { return typist_; }
    [[nodiscard]] int typistWpm() const noexcept { return static_cast<int>(typist_.wpm); }
    [[nodiscard]] const std::optional<Racer>& competitor() const noexcept { return competitor_; }
    [[nodiscard]] QString competitorName() const;
    [[nodiscard]] const std::optional<LanguageProfile>& profile() const noexcept { return profile_; }
    [[nodiscard]] double recentWpm() const noexcept { return profile_ ? profile_->recentWpm : 0.0; }
    [[nodiscard]] const std::optional<LocalUser>& user() const noexcept { return user_; }
    [[nodiscard]] int daysStreak() const noexcept {
        return user_ ? static_cast<int>(user_->currentDaysStreak) : 0;
    }

    [[nodiscard]] const std::optional<AlbumStepContext>& albumStep() const noexcept { return albumStep_; }
    [[nodiscard]] bool hasAlbumStep() const noexcept { return albumStep_.has_value(); }
    [[nodiscard]] QString albumTitle() const;
    [[nodiscard]] int albumStepNumber() const noexcept;
    [[nodiscard]] int albumStepCount() const noexcept;
    [[nodiscard]] bool albumStepWasOpen() const noexcept { return albumStepWasOpen_; }
    [[nodiscard]] const std::optional<AlbumAttemptOutcome>& albumOutcome() const noexcept {
        return albumOutcome_;
    }
    [[nodiscard]] bool albumPassedNow() const noexcept { return albumOutcome_ && albumOutcome_->passedNow; }
    [[nodiscard]] const std::optional<int>& albumCountdown() const noexcept { return albumCountdown_; }
    [[nodiscard]] int albumCountdownValue() const noexcept { return albumCountdown_.value_or(-1); }
    [[nodiscard]] bool canGoToPreviousStep() const;
    [[nodiscard]] bool canGoToNextStep() const;
    [[nodiscard]] bool isAlbumStepPassed() const;

    // Picking and beginning a run.
    Q_INVOKABLE void reloadStats();
    Q_INVOKABLE void pickNewText();
    void beginText(const std::optional<TypingText>& text,
                   const std::optional<RankedSession>& ranked = std::nullopt,
                   const std::optional<AlbumStepContext>& albumStep = std::nullopt);
    Q_INVOKABLE void newSession();
    Q_INVOKABLE void repeatText();
    void makeWordDrill(const std::string& word, DrillLength length);
    // From the result views: a length that is not one of the drill lengths does nothing.
    Q_INVOKABLE void makeWordDrill(const QString& word, int repetitions);
    Q_INVOKABLE void dealRankedRace();
    Q_INVOKABLE void leaveRanked();
    Q_INVOKABLE void switchLanguage(const QString& code);
    Q_INVOKABLE void reloadTextHistory();

    // Typing a run.
    Q_INVOKABLE QString handleInput(const QString& value);
    Q_INVOKABLE [[nodiscard]] QString nextCharacter() const;
    Q_INVOKABLE [[nodiscard]] QString nextWords(int count) const;
    [[nodiscard]] KeyGuide keyGuide() const;

    // Saving a run that failed: stores it once more.
    Q_INVOKABLE void retrySave();
    // At quit: keeps the run that could be neither stored nor kept in the file for the next start, if the
    // file takes it now; whether quitting still loses it.
    Q_INVOKABLE bool keepForNextStart();
    // Why a save failed, in words the typist can act on, and that the run waits when it can be tried again.
    [[nodiscard]] static QString saveFailureText(const std::exception_ptr& error, bool canSucceedAgain,
                                                 bool isKept);

    // Album steps.
    void openAlbumStep(const Uuid& stepID);
    Q_INVOKABLE void openAlbumStep(const QString& stepID);
    Q_INVOKABLE void closeAlbum();
    Q_INVOKABLE void goToPreviousStep();
    Q_INVOKABLE void goToNextStep();
    Q_INVOKABLE void goNow();
    Q_INVOKABLE void cancelAlbumCountdown();

    // Commands of the practice page, the menus and the other screens.
    Q_INVOKABLE void switchMode();
    Q_INVOKABLE void repeatSession();
    Q_INVOKABLE void changeLanguage(const QString& code);
    void applyOptions(const PracticeOptions& options);
    Q_INVOKABLE void applyOptions(const keystrel::PracticeOptionsValue& options) {
        applyOptions(options.options());
    }
    void placeHand(HandSide side, double x, double y);
    // `side` is "left" or "right".
    Q_INVOKABLE void placeHand(const QString& side, double x, double y);

    // The practice language when none is stored: the first preferred language that is built in, else "en".
    [[nodiscard]] static std::string defaultLanguageCode(const std::vector<TypingLanguage>& languages,
                                                         const std::vector<std::string>& preferredLanguages);
    // The practice language a start takes: the stored one where it is built in, else the default (a code
    // this copy does not ship, another build's or one written into the file, has no texts or keyboard).
    [[nodiscard]] static std::string startLanguageCode(const std::vector<TypingLanguage>& languages,
                                                       const std::vector<std::string>& preferredLanguages,
                                                       const std::optional<std::string>& stored);

signals:
    void modeChanged();
    void phaseChanged();
    void canRaceChanged();
    void hasRankedDealerChanged();
    void isRankedRaceChanged();
    void isDealingChanged();
    void rankedFailureChanged();
    void typingTextChanged();
    void displayTextChanged();
    void languageChanged();
    void keyboardLayoutChanged();
    void capsLockChanged();
    void optionsChanged();
    void textStyleChanged();
    void albumAutoStartDisabledChanged();
    void litLightsChanged();
    void lastCorrectIndexChanged();
    void typedCharactersChanged();
    void isErrorChanged();
    void wpmChanged();
    void cpmChanged();
    void accuracyChanged();
    void elapsedChanged();
    void boxValueChanged();
    void focusRequestChanged();
    void sectorTimerChanged();
    // Anything the derived values read: the session, the phase, the text, the album step, the style.
    void runRulesChanged();
    void resultChanged();
    void isAnalyzingHeatmapChanged();
    void heatmapChanged();
    void outcomeChanged();
    void historyChanged();
    void bestTimeChanged();
    void saveFailureChanged();
    void trackChanged();
    void typistChanged();
    void competitorChanged();
    void profileChanged();
    void userChanged();
    void albumStepChanged();
    void albumOutcomeChanged();
    void albumCountdownChanged();

private:
    // A run saved in the background, with the reads that follow the save, or why it was not.
    struct SavedRun;
    struct SaveAttempt;
    // The run a save belongs to, taken when the recording is built.
    struct SaveContext {
        RaceRecording recording;
        std::optional<Uuid> albumID;
        Generation::Value generation = 0;
        // The run is in the file of unsaved runs.
        bool isKept = false;
    };

    // Construction.
    void readSettings();
    void saveOptions() const;

    // Picking and beginning.
    struct TextTimes;
    [[nodiscard]] static std::optional<RoundTiming> rankedTarget(const std::optional<RankedSession>& ranked,
                                                                 size_t sectorCount);
    // Back to the ready phase with nothing typed: no progress, figures, results or heatmap of a run.
    void clearRun();
    void prepareTimesAndTrack(size_t sectorCount, int64_t length, const std::optional<RankedSession>& ranked,
                              bool sameText);
    void applyTextTimes(TextTimes times, const std::optional<RoundTiming>& rankedBest, size_t sectorCount);
    void setHistory(std::vector<TypingRace> history);
    void setBestTime(std::optional<RoundTiming> best);
    void applyDealtRace(RankedSession session);
    void dealFailed(const std::exception_ptr& error);

    // Typing.
    void startRun();
    void applyProgress(const ProgressResult& progress);
    void updateElapsed(int64_t ticks);
    void advanceSectors(int64_t ticks);
    void refreshKeyGuide();

    // Lights and time limit.
    void startLights();
    void lightLamp(int lamp, Generation::Value generation);
    void startTimeLimit();
    void timeLimitPass();

    // Finishing, recording, analysis.
    void finishRun(SessionResult result, Phase endPhase);
    void recordRun(const SessionResult& result);
    void save(SaveContext context);
    void saved(const SaveContext& context, SavedRun run);
    void saveFailed(SaveContext context, const std::exception_ptr& error,
                    const std::exception_ptr& keepError);
    void clearSaveFailure();
    void analyzeHeatmap(const SessionResult& result);
    void publishAnalysis(Generation::Value generation);

    // Album steps.
    void recordAlbumAttempt(const std::optional<AlbumAttemptOutcome>& attempt);
    void startAlbumCountdown();
    void countDown(int value, Generation::Value generation);

    // Commands.
    void setLanguage(const TypingLanguage& language);
    void applyLanguage(const TypingLanguage& language);
    void resetUnsupportedFont();
    void applyTextStyle();
    void announce(const QString& text);
    void track(const std::string& event, std::vector<std::pair<std::string, std::string>> properties) const;
    // Logs "<sentence>: <error>" at error level and reports the error with the context.
    void reportFailure(const std::string& sentence, const std::string& context,
                       const std::exception_ptr& error) const;

    // Stores a new value and tells its observers, only when it differs from the one held.
    template <class T, class Given> bool assign(T& field, Given&& value, void (PracticeModel::*changed)()) {
        if (field == value) {
            return false;
        }
        field = std::forward<Given>(value);
        emit(this->*changed)();
        return true;
    }

    void setPhase(Phase phase);
    void setMode(Mode mode);
    void setIsDealing(bool dealing);
    void setRankedFailure(const QString& failure);
    void setLitLights(int lit);
    void setBoxValue(const QString& value);
    void setAlbumCountdown(std::optional<int> value);
    void setTrack(RaceTrack track);
    void setCompetitor(std::optional<Racer> competitor);

    // Dependencies.
    std::shared_ptr<AppDatabase> database_;
    BuiltInContent content_;
    std::shared_ptr<Preferences> defaults_;
    const TypingClock* clock_;
    std::shared_ptr<ReminderScheduling> reminders_;
    std::shared_ptr<KeySoundPlaying> sounds_;
    StartingLightsTiming lightsTiming_;
    std::vector<std::string> preferredLanguages_;
    std::string interfaceLocale_;
    BackgroundWork work_;
    BackgroundWork saving_;
    std::shared_ptr<UnsavedRuns> unsavedRuns_;
    std::shared_ptr<TaskScheduling> scheduler_;
    Clock wallClock_;
    std::shared_ptr<Telemetry> telemetry_;
    std::shared_ptr<RankedRaceDealing> rankedDealer_;
    SessionRating* rating_ = nullptr;
    KeyboardGuideModel* keyboard_ = nullptr;

    // Callbacks.
    std::function<void()> onRaceRecorded_;
    std::function<void()> onAlbumAttempt_;
    std::function<void(const AlbumMoment&)> onAlbumMoment_;
    std::function<void(const QString&)> announce_;
    InputSignpost inputSignpost_;

    // Text and settings.
    std::optional<TypingText> typingText_;
    std::string shapedText_;
    std::unique_ptr<PracticeTextUnits> shapedUnits_ = std::make_unique<PracticeTextUnits>();
    QString displayText_;
    std::vector<int64_t> sectors_;
    TypingLanguage language_;
    bool capsLock_ = false;
    PracticeOptions options_;
    TypingTextStyle textStyle_;

    // Mode and ranked races.
    Mode mode_ = Mode::practice;
    bool canRace_ = false;
    bool isRankedRace_ = false;
    bool isDealing_ = false;
    QString rankedFailure_;
    std::stop_source dealStop_;

    // Race track.
    Racer typist_;
    std::optional<Racer> competitor_;
    RaceTrack track_;
    std::optional<int64_t> typistFinishTicks_;

    // The run.
    Phase phase_ = Phase::ready;
    int litLights_ = 0;
    std::unique_ptr<TypingSession> session_;
    int64_t startTimestamp_ = 0;
    Date startedAt_;
    int64_t lastCorrectIndex_ = 0;
    int64_t typedCharacters_ = 0;
    bool isError_ = false;
    float wpm_ = 0;
    float cpm_ = 0;
    float accuracy_ = 100;
    TimeSpan elapsed_;
    SectorTimer sectorTimer_{1, std::nullopt, std::nullopt};
    // The elapsed ticks at which each sector of the run closed.
    std::vector<int64_t> lapTicks_;
    QString boxValue_;
    int focusRequest_ = 0;
    KeyGuide keyGuide_;
    std::unique_ptr<ScheduledCall> timerTask_;
    std::unique_ptr<ScheduledCall> lightsTask_;
    Generation sessionGeneration_;

    // Results and history.
    std::optional<SessionResult> result_;
    std::optional<SpeedSummary> speedSummary_;
    std::optional<AccuracySummary> accuracySummary_;
    std::optional<SessionAnalysis> heatmap_;
    bool isAnalyzingHeatmap_ = false;
    std::chrono::milliseconds minimumAnalysisDisplay_{700};
    std::optional<SessionAnalysis> pendingAnalysis_;
    bool analysisFloorPassed_ = false;
    std::unique_ptr<ScheduledCall> analysisFloor_;
    std::optional<RaceOutcome> outcome_;
    std::vector<TypingRace> history_;
    std::optional<RoundTiming> bestTime_;
    // A save of the run on screen that failed, kept for trying again.
    std::optional<SaveContext> failedSave_;
    bool failedSaveCanSucceed_ = false;
    std::exception_ptr failedSaveError_;
    bool isRetryingSave_ = false;
    QString saveFailureReason_;

    // Album step.
    std::optional<AlbumStepContext> albumStep_;
    bool albumStepWasOpen_ = false;
    std::optional<AlbumAttemptOutcome> albumOutcome_;
    std::optional<int> albumCountdown_;
    bool albumAutoStartDisabled_ = false;
    std::chrono::milliseconds albumCountdownTick_{1000};
    std::unique_ptr<ScheduledCall> countdownTask_;

    // Statistics.
    std::optional<LanguageProfile> profile_;
    std::optional<LocalUser> user_;
};

} // namespace keystrel
