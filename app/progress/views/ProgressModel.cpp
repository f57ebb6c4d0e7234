/*
 * Holds the figures of the progress page and hands them to QML as values. Loading gathers its
 * inputs up front, reads the database through the work runner and applies the cards back in the
 * model, where setters signal only real changes. Two routes exist: load takes one snapshot and can
 * be cancelled, while reload reads the cards separately so that one failure spares the rest.
 * Stepping to another week or day reads a single card directly in the call. A failed read leaves
 * that card's earlier figures in place and raises the failure flag.
 */
#include "ProgressModel.h"

#include "ProgressLog.h"
#include "ProgressValues.h"
#include "SavePanelRaceHistorySaver.h"
#include "app/practice/session/PracticeModel.h"
#include "app/support/FailureReport.h"
#include "app/support/WorkResult.h"
#include "app/ui/ChoiceOptionValue.h"

Q_LOGGING_CATEGORY(progressLog, "progress")

namespace keystrel {

namespace {

// Stores a value and tells observers only when it changed.
template <class Value, class Signal>
void assign(ProgressModel* model, Value& field, Value value, Signal signal) {
    if (field != value) {
        // The field is written before the signal goes out, so an observer that reads the property
        // at once gets the new value.
        field = std::move(value);
        emit(model->*signal)();
    }
}

// After attempt exactly one of the two is set: the loaded card, or the exception its load threw.
template <class Card> struct CardResult {
    std::optional<Card> value;
    std::exception_ptr error;
};

// Keeps a thrown exception as data instead of letting it leave the worker's function, so the cards
// after a failed one are still read.
template <class Card, class Load> CardResult<Card> attempt(Load&& load) {
    CardResult<Card> result;
    try {
        result.value = load();
    } catch (...) {
        result.error = std::current_exception();
    }
    return result;
}

} // namespace

// Each card of a reload, read on the worker, with what its reads threw.
struct ProgressModel::ReloadedCards {
    CardResult<WeekCard> week;
    CardResult<DayCard> day;
    CardResult<SpeedProgress> speed;
    CardResult<KeystrokeData> keystrokes;
    CardResult<std::vector<RaceHistoryEntry>> history;
};

ProgressModel::ProgressModel(PracticeModel& practice, ProgressServices services, QObject* parent)
    : QObject(parent), practice_(practice), database_(std::move(services.database)),
      saver_(std::move(services.saver)), work_(std::move(services.work)), now_(std::move(services.now)),
      texts_(services.texts ? std::move(*services.texts) : ProgressTexts::current()),
      telemetry_(std::move(services.telemetry)) {
    // Without a saver from the services, exports go through the save panel; saverObject then finds
    // that type.
    if (!saver_) {
        saver_ = std::make_shared<SavePanelRaceHistorySaver>();
    }
    // Signal to signal: this relays the change of language and starts no loading itself.
    connect(&practice_, &PracticeModel::languageChanged, this, &ProgressModel::languageChanged);
}

ProgressModel::~ProgressModel() = default;

QString ProgressModel::languageCode() const {
    return practice_.languageCode();
}

QString ProgressModel::languageName() const {
    return practice_.languageDisplayName();
}

std::string ProgressModel::code() const {
    return practice_.language().code;
}

// Taken when a load starts and captured by value in the worker's function, so the work does not
// read the model's members while they may change.
ProgressModel::Inputs ProgressModel::inputs() const {
    return {database_, code(), practice_.keyboardLayout(), now_(), texts_.local()};
}

bool ProgressModel::canGoToNextDay() const {
    // False while no day is loaded. The comparison is strict, so the step forward ends at the
    // start of today in the user's calendar.
    return trainingDay_ && trainingDay_->day < texts_.local().startOfDay(now_());
}

std::vector<RaceHistoryEntry> ProgressModel::filteredHistory() const {
    return filtered(history_, historyFilter_);
}

// The filter's own signal goes out before the list's, and both follow the write, so observers of
// either see the new filter.
void ProgressModel::setHistoryFilter(RaceHistoryFilter filter) {
    if (historyFilter_ != filter) {
        historyFilter_ = filter;
        emit historyFilterChanged();
        emit filteredHistoryChanged();
    }
    // Every choice of a filter starts again at the first page, also the filter already shown.
    setHistoryShown(historyPage);
}

void ProgressModel::setHistoryShown(int shown) {
    assign(this, historyShown_, shown, &ProgressModel::historyShownChanged);
}

void ProgressModel::showMoreHistory() {
    setHistoryShown(historyShown_ + historyPage);
}

// Absent figures read as null in QML.
WeeklyValue ProgressModel::weeklyData() const {
    return weekly_ ? weeklyValue(*weekly_, texts_) : WeeklyValue{};
}

TrainingDayValue ProgressModel::trainingDayData() const {
    return trainingDay_ ? trainingDayValue(*trainingDay_, texts_) : TrainingDayValue{};
}

SpeedProgressValue ProgressModel::speedData() const {
    return speed_ ? speedValue(*speed_, texts_) : SpeedProgressValue{};
}

QVariantList ProgressModel::slowestCharactersData() const {
    return itemsValue(keystrokes_.slowestCharacters);
}

QVariantList ProgressModel::slowestPairsData() const {
    return itemsValue(keystrokes_.slowestPairs);
}

QVariantList ProgressModel::wordDropsData() const {
    return wordDropsValue(keystrokes_.wordDrops);
}

HandSpeedsValue ProgressModel::handsData() const {
    return handsValue(keystrokes_.hands);
}

QVariantList ProgressModel::rowsData() const {
    return rowsValue(keystrokes_.rows);
}

QVariantList ProgressModel::filteredHistoryData() const {
    std::vector<RaceFigures> races;
    // Converts the whole filtered list on each call; historyShown_ is not applied here, and the
    // current time is read anew for the rows.
    for (const auto& entry : filteredHistory()) {
        races.push_back(raceFigures(entry));
    }
    return raceRowsValue(races, now_(), texts_, *database_);
}

QString ProgressModel::historyFilterName() const {
    const std::string_view raw = rawValue(historyFilter_);
    // A string view need not end in a null character, so its length is passed along.
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

void ProgressModel::setHistoryFilterName(const QString& name) {
    // A name that matches no filter is ignored, and the current filter stays.
    if (auto filter = raceHistoryFilterFromRaw(name.toStdString())) {
        setHistoryFilter(*filter);
    }
}

QVariantList ProgressModel::historyFilters() {
    QVariantList list;
    for (const RaceHistoryFilter filter : allRaceHistoryFilters) {
        const std::string_view raw = rawValue(filter);
        list.append(QVariant::fromValue(
            ChoiceOptionValue{ProgressTexts::translated(title(filter)),
                              QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()))}));
    }
    return list;
}

SavePanelRaceHistorySaver* ProgressModel::saverObject() const {
    // Null when the services supplied a saver of another type.
    return dynamic_cast<SavePanelRaceHistorySaver*>(saver_.get());
}

// Loading.

void ProgressModel::load() {
    const Generation::Value noted = reloadGeneration_.advance();
    // Marks this load as the one being waited for. A later load overwrites the mark, and
    // cancelLoad or reload clears it.
    awaitedLoad_ = noted;
    work_.run(
        this, reloadGeneration_,
        [inputs = inputs()] {
            return makeSnapshot(*inputs.database, inputs.languageCode, inputs.layout, inputs.now,
                                inputs.calendar);
        },
        [this, noted](WorkResult<ReloadSnapshot> result) {
            // A result whose mark is gone or replaced is dropped whole, its failure included, so a
            // cancelled load changes neither figures nor flag.
            if (awaitedLoad_ != noted) {
                return;
            }
            awaitedLoad_.reset();
            if (!result.succeeded()) {
                qCCritical(progressLog).noquote()
                    << QStringLiteral("Loading the progress page failed: %1")
                           .arg(QString::fromStdString(describeFailure(result.error())));
                // The whole snapshot failed, so the flag is raised and the figures already shown
                // stay.
                setFailedToLoad(true);
                return;
            }
            applySnapshot(result.value());
        });
}

void ProgressModel::cancelLoad() {
    awaitedLoad_.reset();
}

void ProgressModel::applySnapshot(const ReloadSnapshot& snapshot) {
    // Parts missing from the snapshot are skipped below, which keeps their earlier figures; the
    // flag tells the page that something failed.
    setFailedToLoad(snapshot.failedToLoad);
    if (snapshot.week) {
        setWeek(*snapshot.week);
    }
    if (snapshot.day) {
        setDay(*snapshot.day);
    }
    if (snapshot.speed) {
        setSpeed(*snapshot.speed);
    }
    if (snapshot.keystrokes) {
        setKeystrokes(*snapshot.keystrokes);
    }
    if (snapshot.history) {
        setHistory(*snapshot.history);
    }
}

void ProgressModel::reload() {
    reloadGeneration_.advance();
    // Drops the result of a load still under way, so that an older snapshot cannot overwrite what
    // this reload brings.
    awaitedLoad_.reset();
    work_.run(
        this, reloadGeneration_,
        [inputs = inputs()] {
            const AppDatabase& database = *inputs.database;
            const std::string& code = inputs.languageCode;
            ReloadedCards cards;
            cards.week = attempt<WeekCard>([&] {
                // The week starts on a UTC Monday, while the day card below starts at midnight in
                // the user's time zone, so the two can begin on different dates.
                return loadWeek(database, code, WeeklyPractice::weekStartOf(inputs.now), inputs.now);
            });
            cards.day = attempt<DayCard>([&] {
                return loadDay(database, code, inputs.calendar.startOfDay(inputs.now), inputs.calendar);
            });
            cards.speed = attempt<SpeedProgress>(
                [&] { return loadSpeedProgress(database, code, inputs.now, inputs.calendar); });
            cards.keystrokes =
                attempt<KeystrokeData>([&] { return loadKeystrokeWidgets(database, code, inputs.layout); });
            cards.history =
                attempt<std::vector<RaceHistoryEntry>>([&] { return loadRaceHistory(database, code); });
            // Exceptions travel inside the cards, and applyCards reports them one by one.
            return cards;
        },
        [this](WorkResult<ReloadedCards> result) { applyCards(std::move(result.value())); });
}

void ProgressModel::applyCards(ReloadedCards cards) {
    bool failed = false;
    // Runs the setter for a loaded card, or reports the card under its name. The card is passed on
    // as a modifiable value, which lets the history setter move its list out instead of copying
    // it.
    const auto apply = [&](const char* name, auto& card, auto&& set) {
        if (card.value) {
            set(*card.value);
        } else {
            reportCardFailure(name, card.error);
            failed = true;
        }
    };
    apply("weekly practice", cards.week, [this](const WeekCard& card) { setWeek(card); });
    apply("training time", cards.day, [this](const DayCard& card) { setDay(card); });
    apply("speed progress", cards.speed, [this](const SpeedProgress& speed) { setSpeed(speed); });
    apply("keystroke widgets", cards.keystrokes, [this](const KeystrokeData& data) { setKeystrokes(data); });
    apply("race history", cards.history,
          [this](std::vector<RaceHistoryEntry>& history) { setHistory(std::move(history)); });
    // Set once after the last card: one failure raises the flag, and a reload without failures
    // clears an earlier one.
    setFailedToLoad(failed);
}

void ProgressModel::moveWeek(int by) {
    if (!weekly_) {
        return;
    }
    // Weeks are UTC weeks, so a fixed step of 7 days lands on a Monday again: -1 goes back one
    // week, 2 goes forward 14 days.
    const Date weekStart = weekly_->weekStart + std::chrono::days{7 * by};
    loadCard("weekly practice", [&] { setWeek(loadWeek(*database_, code(), weekStart, now_())); });
}

void ProgressModel::moveDay(int by) {
    if (!trainingDay_) {
        return;
    }
    // Stepped through the user's calendar and not by 24 hours, because a local day lasts 23 or 25
    // hours when the clocks change.
    const Date day = texts_.local().addDays(trainingDay_->day, by);
    loadCard("training time", [&] { setDay(loadDay(*database_, code(), day, texts_.local())); });
}

// Runs the read and its setter in the calling thread. If the read throws, the setter is not
// reached and the card keeps its figures. A success does not clear the flag, since another card
// may have raised it.
void ProgressModel::loadCard(const char* name, const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
        reportCardFailure(name, std::current_exception());
        setFailedToLoad(true);
    }
}

void ProgressModel::reportCardFailure(const char* name, const std::exception_ptr& error) const {
    // The card's name is put into the middle of the sentence, so it has to read well after
    // "Loading the".
    reportFailure(QStringLiteral("Loading the %1 failed").arg(QString::fromLatin1(name)),
                  "Loading a progress card failed", error);
}

void ProgressModel::reportFailure(const QString& sentence, std::string_view context,
                                  const std::exception_ptr& error) const {
    // The namespace is needed: inside the class, the member of the same name hides the free
    // function.
    keystrel::reportFailure(progressLog(), telemetry_.get(), sentence, context, error);
}

// Applying figures: each part writes its flag before its figures.

void ProgressModel::setWeek(const WeekCard& card) {
    assign(this, canGoToPreviousWeek_, card.canGoToPreviousWeek, &ProgressModel::canGoToPreviousWeekChanged);
    // Wrapped in an optional because assign deduces a single type from the field and the new
    // value.
    assign(this, weekly_, std::optional(card.weekly), &ProgressModel::weeklyChanged);
}

void ProgressModel::setDay(const DayCard& card) {
    assign(this, canGoToPreviousDay_, card.canGoToPreviousDay, &ProgressModel::canGoToPreviousDayChanged);
    assign(this, trainingDay_, std::optional(card.trainingDay), &ProgressModel::trainingDayChanged);
}

void ProgressModel::setSpeed(const SpeedProgress& speed) {
    assign(this, speed_, std::optional(speed), &ProgressModel::speedChanged);
}

void ProgressModel::setKeystrokes(const KeystrokeData& keystrokes) {
    // Compared part by part, so a reload that changes one widget's figures leaves the others
    // without a signal.
    KeystrokeData& held = keystrokes_;
    assign(this, held.runs, keystrokes.runs, &ProgressModel::keystrokeRunsChanged);
    assign(this, held.slowestCharacters, keystrokes.slowestCharacters,
           &ProgressModel::slowestCharactersChanged);
    assign(this, held.slowestPairs, keystrokes.slowestPairs, &ProgressModel::slowestPairsChanged);
    assign(this, held.wordDrops, keystrokes.wordDrops, &ProgressModel::wordDropsChanged);
    assign(this, held.hands, keystrokes.hands, &ProgressModel::handsChanged);
    assign(this, held.rows, keystrokes.rows, &ProgressModel::rowsChanged);
}

void ProgressModel::setHistory(std::vector<RaceHistoryEntry> history) {
    // An equal list sends no signal, which spares the page from building its rows again, yet the
    // view still returns to the first page.
    if (history_ != history) {
        history_ = std::move(history);
        emit filteredHistoryChanged();
    }
    setHistoryShown(historyPage);
}

void ProgressModel::setFailedToLoad(bool failed) {
    assign(this, failedToLoad_, failed, &ProgressModel::failedToLoadChanged);
}

void ProgressModel::setExporting(bool exporting) {
    assign(this, isExportingHistory_, exporting, &ProgressModel::isExportingHistoryChanged);
}

} // namespace keystrel
