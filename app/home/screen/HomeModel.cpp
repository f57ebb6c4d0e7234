/*
 * Holds the home page's state and hands it to QML as texts and value objects. Results arrive
 * through setters such as setStats, setCalendar and setSpeed, which store a changed value before
 * they emit its signal; the getters then build what is shown from the stored state and the locale
 * in services_. The language and the training options come from the practice model while one is
 * set. Language and availability together form onlineReloadKey, so a change of either has to
 * announce that key as well.
 */
#include "HomeModel.h"

#include "HomeLog.h"
#include "HomeValues.h"
#include "app/home/model/HomeFigures.h"
#include "app/home/model/IdentityHeader.h"
#include "app/home/model/Launchpad.h"
#include "app/home/model/SpeedPlot.h"
#include "app/home/model/TopSessions.h"
#include "app/practice/session/PracticeModel.h"
#include "app/support/FailureReport.h"
#include "app/support/TextConversion.h"
#include "app/ui/ChoiceOptionValue.h"

#include <utility>

namespace keystrel {

namespace {

// Compares first, so setting an equal value emits nothing and QML does not evaluate its bindings
// again. The field is written before the signal goes out, because whoever receives it reads the
// new value back through a getter.
template <class Value, class Signal> void assign(HomeModel* model, Value& field, Value value, Signal signal) {
    if (field == value) {
        return;
    }
    field = std::move(value);
    emit(model->*signal)();
}

} // namespace

// The tips and the speed range are read from services_, not from the parameter, which has already
// been moved from. This needs services_ to be declared before them in the class, and
// services_.defaults must not be null.
HomeModel::HomeModel(HomeServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)), tips_(homeTips(services_.locale)),
      speedRange_(storedSpeedRange(*services_.defaults)) {
    tip_ = randomTip(tips_, services_.random);
}

HomeModel::~HomeModel() {
    // Asks an online load that may still be running to stop, as its answer has no model to go to
    // any more.
    if (onlineStop_) {
        onlineStop_->request_stop();
    }
}

void HomeModel::setPractice(PracticeModel* practice) {
    if (practice_ == practice) {
        return;
    }
    // Without this, the previous practice model would go on triggering this model's signals after
    // being replaced.
    if (practice_) {
        disconnect(practice_, nullptr, this, nullptr);
    }
    practice_ = practice;
    if (practice_) {
        // The language code is part of the reload key, so one change of language is announced as
        // both.
        connect(practice_, &PracticeModel::languageChanged, this, [this] {
            emit languageChanged();
            emit onlineReloadKeyChanged();
        });
        connect(practice_, &PracticeModel::optionsChanged, this, &HomeModel::trainingSummaryChanged);
    }
    // Replacing or removing the practice model can change everything derived from it, so all of it
    // is announced, even when the new model happens to have the same language.
    emit practiceChanged();
    emit languageChanged();
    emit onlineReloadKeyChanged();
    emit trainingSummaryChanged();
}

void HomeModel::setAlbums(AlbumsModel* albums) {
    albums_ = albums;
}

// Only stores the loader: no signal is emitted and no load starts here.
void HomeModel::setLoader(std::shared_ptr<HomeOnlineLoading> loader) {
    loader_ = std::move(loader);
}

TypingLanguage HomeModel::language() const {
    // Without a practice model the language given in the services is used.
    return practice_ ? practice_->language() : services_.language;
}

std::string HomeModel::languageCodeText() const {
    return language().code;
}

QString HomeModel::languageCode() const {
    return qText(languageCodeText());
}

QString HomeModel::languageName() const {
    return qText(language().displayName(services_.interfaceLocale));
}

QString HomeModel::languageLocalizedName() const {
    return qText(language().localizedName(services_.interfaceLocale));
}

int HomeModel::displayWpm() const {
    return static_cast<int>(IdentityFigures::from(stats_).displayWpm);
}

int HomeModel::totalSessions() const {
    return static_cast<int>(IdentityFigures::from(stats_).totalSessions);
}

HomeCockpitValue HomeModel::cockpit() const {
    return {CockpitFigures::from(stats_), services_.locale};
}

QString HomeModel::timeGreeting() const {
    // The qualified name is needed, since the member of the same name would hide the free
    // function.
    return qText(keystrel::timeGreeting(services_.now(), services_.locale));
}

QString HomeModel::greetingLine() const {
    return qText(keystrel::greetingLine(stats_, services_.now(), services_.locale));
}

void HomeModel::refreshGreeting() {
    // The greeting depends on the time of day, and the clock sends no signal when it moves on, so
    // this makes QML read the greeting again.
    emit greetingChanged();
}

HomeSpeedChartValue HomeModel::speedValue() const {
    return speed_ ? HomeSpeedChartValue(*speed_, services_.locale) : HomeSpeedChartValue();
}

void HomeModel::setSpeedRange(SpeedRange range) {
    // The choice is stored and the chart loaded even when the range is unchanged, so picking the
    // current range again refreshes the chart. The new range is in place before the load begins.
    storeSpeedRange(*services_.defaults, range);
    assign(this, speedRange_, range, &HomeModel::speedRangeChanged);
    loadSpeedChart();
}

QString HomeModel::speedRangeName() const {
    return qText(std::string(rawValue(speedRange_)));
}

void HomeModel::setSpeedRangeName(const QString& name) {
    // A name that matches no range is ignored, and the current range stays.
    if (const auto range = speedRangeFromRaw(name.toStdString())) {
        setSpeedRange(*range);
    }
}

HomeKeptAlbumValue HomeModel::ongoingAlbumValue() const {
    const auto& album = ongoingAlbum();
    return album ? HomeKeptAlbumValue(*album, services_.locale) : HomeKeptAlbumValue();
}

int HomeModel::keptAlbumsCount() const {
    return static_cast<int>(albumChoice_.keptCount);
}

void HomeModel::setOnlineAvailable(bool available) {
    if (isOnlineAvailable_ == available) {
        return;
    }
    // The flag is set before the three signals, as both the reload key and the content of the top
    // sessions card are computed from it.
    isOnlineAvailable_ = available;
    emit isOnlineAvailableChanged();
    emit onlineReloadKeyChanged();
    emit onlineChanged();
}

void HomeModel::setOfflineReason(const QString& reason) {
    if (offlineReason_ == reason) {
        return;
    }
    offlineReason_ = reason;
    emit offlineReasonChanged();
}

HomeAlbumValue HomeModel::defaultAlbumValue() const {
    const auto& album = extras_.defaultAlbum();
    return album ? HomeAlbumValue(*album, services_.locale) : HomeAlbumValue();
}

QVariantList HomeModel::newestAlbumsValue() const {
    QVariantList albums;
    for (const AlbumReference& album : extras_.newestAlbums()) {
        albums.push_back(QVariant::fromValue(HomeAlbumValue(album, services_.locale)));
    }
    return albums;
}

QVariantList HomeModel::topSessionsValue() const {
    QVariantList sessions;
    const auto& entries = extras_.topSessions();
    // Entries and row texts belong together by index. Stopping at the shorter list keeps the
    // access in range if their lengths differ: five entries with three rows give three sessions.
    for (std::size_t i = 0; i < entries.size() && i < sessionRows_.size(); ++i) {
        sessions.push_back(
            QVariant::fromValue(HomeTopSessionValue(entries[i], sessionRows_[i], services_.locale)));
    }
    return sessions;
}

QString HomeModel::topSessionsStateName() const {
    switch (extras_.topSessionsState()) {
    case TopSessionsState::idle:
        return QStringLiteral("idle");
    case TopSessionsState::loading:
        return QStringLiteral("loading");
    case TopSessionsState::loaded:
        return QStringLiteral("loaded");
    case TopSessionsState::failed:
        return QStringLiteral("failed");
    }
    // Every state returns inside the switch, so this is reached only by a value outside the enum.
    return QStringLiteral("idle");
}

QString HomeModel::topSessionsContentName() const {
    switch (
        topSessionsContent(isOnlineAvailable_, extras_.topSessionsState(), !extras_.topSessions().empty())) {
    case TopSessionsContent::offline:
        return QStringLiteral("offline");
    case TopSessionsContent::failed:
        return QStringLiteral("failed");
    case TopSessionsContent::empty:
        return QStringLiteral("empty");
    case TopSessionsContent::sessions:
        return QStringLiteral("sessions");
    case TopSessionsContent::loading:
        return QStringLiteral("loading");
    }
    return QStringLiteral("empty");
}

QStringList HomeModel::onlineReloadKey() const {
    // For English with a connection this is "en" and "true". Losing the connection changes the
    // second part, switching the language the first.
    return {languageCode(), isOnlineAvailable_ ? QStringLiteral("true") : QStringLiteral("false")};
}

QString HomeModel::trainingSummary() const {
    return qText(
        keystrel::trainingSummary(practice_ ? practice_->options() : PracticeOptions{}, services_.locale));
}

void HomeModel::nextTip() {
    // The current tip is passed along here, while drawTip draws without regard to it. Should a
    // draw give the tip already shown, setTip emits nothing.
    setTip(keystrel::nextTip(tips_, tip_, services_.random));
}

void HomeModel::drawTip() {
    setTip(randomTip(tips_, services_.random));
}

void HomeModel::setTip(std::string tip) {
    assign(this, tip_, std::move(tip), &HomeModel::tipChanged);
}

HomeRankedChamberValue HomeModel::rankedChamber(bool canStartRanked, bool isOnline, bool needsSignIn,
                                                const QString& offlineReason) const {
    return HomeRankedChamberValue(RankedChamber::of(canStartRanked, isOnline, needsSignIn,
                                                    offlineReasonNamed(offlineReason.toStdString()),
                                                    services_.locale));
}

HomeSpeedCalloutValue HomeModel::speedCallout(int picked) const {
    if (!speed_) {
        return {};
    }
    // The picked position need not have a measured speed, as the nearest measured slot is used.
    // The result is still empty when the chart has none, so it is checked again.
    const auto slot = pickedSlot(*speed_, picked);
    return slot ? HomeSpeedCalloutValue(*speed_, *slot, services_.locale) : HomeSpeedCalloutValue();
}

QVariantList HomeModel::speedDomain() const {
    // Before a chart is loaded an empty one stands in, so the plot still gets a valid axis, from
    // -0.4 to 1.4 when there are no slots.
    const auto [low, high] = speedPlotDomain(speed_.value_or(SpeedChart{}));
    return {low, high};
}

QVariantList HomeModel::speedRanges() const {
    QVariantList ranges;
    for (SpeedRange range : allSpeedRanges) {
        // Each option pairs the translated title with the raw name, which setSpeedRangeName
        // accepts back.
        ranges.push_back(QVariant::fromValue(ChoiceOptionValue{
            qText(speedRangeTitle(range, services_.locale)), qText(std::string(rawValue(range)))}));
    }
    return ranges;
}

QString HomeModel::speedEmptyText() const {
    return qText(speedRangeEmptyText(speedRange_, services_.locale));
}

void HomeModel::setStats(std::optional<HomeStats> stats) {
    if (stats_ == stats) {
        return;
    }
    stats_ = std::move(stats);
    emit statsChanged();
    // The greeting line is built from the statistics too, so it changes along with them.
    emit greetingChanged();
}

void HomeModel::setCalendar(std::optional<PracticeCalendar> calendar) {
    if (calendar_ == calendar) {
        return;
    }
    calendar_ = std::move(calendar);
    // The value for QML is built once per change and kept, not on each read. It must be rebuilt
    // before the signal, or a reader would still get the previous calendar.
    calendarValue_ = CalendarValue(calendar_, services_.locale, services_.firstWeekday);
    emit calendarChanged();
}

void HomeModel::setSpeed(std::optional<SpeedChart> speed) {
    assign(this, speed_, std::move(speed), &HomeModel::speedChanged);
}

void HomeModel::setAlbumChoice(AlbumChoice choice) {
    assign(this, albumChoice_, std::move(choice), &HomeModel::albumsChanged);
}

void HomeModel::setFailedToLoad(bool failed) {
    assign(this, failedToLoad_, failed, &HomeModel::failedToLoadChanged);
}

void HomeModel::reportLoadFailure(const std::exception_ptr& error, std::string_view context) {
    reportFailure(homeLog(), services_.telemetry.get(), context, error);
}

} // namespace keystrel
