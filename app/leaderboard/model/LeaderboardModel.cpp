/*
 * Loads a filtered board page by page and turns the answers into podium, list and user rows. A
 * filter change only emits signals, taskKeyChanged among them; load and loadMore start the
 * requests. Each copies what it needs into a PageRequest, runs requestPage on the worker and
 * applies the Answer in a completion callback. The generation number taken at the start decides
 * whether that answer still belongs to the board, while a separate epoch guards the stored
 * country. Stop tokens merely end work early, so correctness rests on those two counters.
 */
#include "LeaderboardModel.h"

#include "LeaderboardLog.h"
#include "app/practice/model/ErrorMessage.h"
#include "app/practice/session/PracticeModel.h"
#include "app/support/FailureReport.h"
#include "app/support/TextConversion.h"
#include "app/ui/QtTextTranslator.h"
#include "core/Cancelled.h"

#include <QDesktopServices>
#include <algorithm>

Q_LOGGING_CATEGORY(leaderboardLog, "leaderboard")

namespace keystrel {

namespace {

std::string_view rawValue(LeaderboardPeriod period) {
    switch (period) {
    case LeaderboardPeriod::hour:
        return "hour";
    case LeaderboardPeriod::day:
        return "day";
    case LeaderboardPeriod::month:
        return "month";
    }
    return "day";
}

// The log sentence and the telemetry report of a failure, "<context>: <error>".
void reportFailure(Telemetry& telemetry, const char* context, const std::exception_ptr& error) {
    keystrel::reportFailure(leaderboardLog(), &telemetry, context, error);
}

RacerRow racerRow(const LeaderboardEntry& entry) {
    return RacerRow(std::make_shared<const LeaderboardRow>(LeaderboardRow::make(entry)));
}

} // namespace

std::string_view rawValue(LeaderboardRegion region) {
    return region == LeaderboardRegion::global ? "global" : "country";
}

// What one page request brought back from the worker: the page's new racers with their rows, or the failure,
// and the country looked up on the way.
struct LeaderboardModel::Answer {
    // Set only when the worker asked for the profile's country. It survives a page request that
    // fails afterwards, so the lookup need not be repeated.
    std::optional<std::string> lookedUpCountry;
    Generation::Value countryEpoch = 0;
    std::exception_ptr failure;
    int64_t pageNumber = 0;
    int64_t totalPages = 0;
    // Taken before repeated racers are dropped: a page holding nothing but repeats has this true
    // and `kept` empty.
    bool hadItems = false;
    // On success `kept` and `rows` have the same length and order, so one index names the same
    // racer in both.
    std::vector<LeaderboardEntry> kept;
    std::vector<RacerRow> rows;
    std::optional<LeaderboardEntry> userItem;
    std::optional<RacerRow> userRow;
};

// A copy of the filters made when the load starts, so that the worker never reads the model, whose
// fields may change meanwhile.
struct LeaderboardModel::PageRequest {
    LeaderboardMode mode;
    std::string languageCode;
    LeaderboardPeriod period;
    bool countryBoard;
    std::optional<std::string> storedCountry;
    int64_t pageNumber;
    bool isFirstPage;
};

LeaderboardModel::LeaderboardModel(PracticeModel* practice, std::shared_ptr<LeaderboardLoading> loader,
                                   Services services, QObject* parent)
    : QObject(parent), practice_(practice), loader_(std::move(loader)), services_(std::move(services)),
      otherRows_(new LeaderboardRowsModel(this)), knownIDs_(std::make_shared<std::unordered_set<Uuid>>()) {
    if (services_.websiteHost && !services_.websiteHost->empty()) {
        QUrl website;
        website.setScheme(QStringLiteral("https"));
        website.setHost(QString::fromStdString(*services_.websiteHost), QUrl::StrictMode);
        website.setPath(QStringLiteral("/"));
        website.setFragment(QStringLiteral("leaderboard"));
        // A host name that strict parsing refuses leaves webLeaderboard_ empty, and
        // openWebLeaderboard then does nothing.
        if (website.isValid() && !website.host().isEmpty()) {
            webLeaderboard_ = website;
        }
    }
    if (practice_) {
        connect(practice_, &PracticeModel::languageChanged, this, [this] {
            emit languageChanged();
            // The language code is part of taskKey, so this signal has to accompany the language's
            // own.
            emit taskKeyChanged();
        });
    }
}

LeaderboardModel::~LeaderboardModel() {
    // Running work holds its own reference to the loader and its own copy of the request, so it
    // can finish without the model; the stop requests only ask it to end sooner.
    firstPageStop_.request_stop();
    nextPageStop_.request_stop();
}

std::string LeaderboardModel::languageCode() const {
    return practice_ ? practice_->language().code : std::string("en");
}

QString LeaderboardModel::languageName() const {
    return practice_ ? practice_->languageDisplayName() : QString();
}

void LeaderboardModel::setAvailable(bool available) {
    if (available == isAvailable_) {
        return;
    }
    isAvailable_ = available;
    emit availableChanged();
    // Nothing is loaded or cleared here. The changed key is what tells the page to call load,
    // which empties the board when the service is unavailable.
    emit taskKeyChanged();
}

void LeaderboardModel::trackFilter(const char* filter, std::string_view value) {
    services_.telemetry->track(TelemetryEnvelope::EventKind{"LeaderboardFilterChanged", {}},
                               {{"Filter", filter}, {"Value", std::string(value)}});
}

void LeaderboardModel::setPeriod(LeaderboardPeriod period) {
    if (period == period_) {
        return;
    }
    // The new value is stored before telemetry and signals go out, so handlers that read the
    // period or taskKey see it.
    period_ = period;
    trackFilter("Period", rawValue(period));
    emit periodChanged();
    emit taskKeyChanged();
}

void LeaderboardModel::setMode(LeaderboardMode mode) {
    if (mode == mode_) {
        return;
    }
    mode_ = mode;
    trackFilter("Board", rawText(mode));
    emit modeChanged();
    emit taskKeyChanged();
}

void LeaderboardModel::setRegion(LeaderboardRegion region) {
    if (region == region_) {
        return;
    }
    region_ = region;
    trackFilter("Region", rawValue(region));
    emit regionChanged();
    emit taskKeyChanged();
}

QString LeaderboardModel::periodName() const {
    return qText(rawValue(period_));
}

void LeaderboardModel::setPeriodName(const QString& name) {
    for (const auto period : allLeaderboardPeriods) {
        if (name == qText(rawValue(period))) {
            // Going through setPeriod means that choosing the current period again sends neither
            // telemetry nor signals.
            setPeriod(period);
        }
    }
}

QString LeaderboardModel::modeName() const {
    return qText(rawText(mode_));
}

void LeaderboardModel::setModeName(const QString& name) {
    if (const auto mode = leaderboardMode(name.toStdString())) {
        setMode(*mode);
    }
}

QString LeaderboardModel::regionName() const {
    return qText(rawValue(region_));
}

void LeaderboardModel::setRegionName(const QString& name) {
    for (const auto region : {LeaderboardRegion::global, LeaderboardRegion::country}) {
        if (name == qText(rawValue(region))) {
            setRegion(region);
        }
    }
}

QString LeaderboardModel::stateName() const {
    switch (state_) {
    case State::idle:
        return QStringLiteral("idle");
    case State::loading:
        return QStringLiteral("loading");
    case State::loaded:
        return QStringLiteral("loaded");
    case State::failed:
        return QStringLiteral("failed");
    }
    return QStringLiteral("idle");
}

QStringList LeaderboardModel::taskKey() const {
    return {QString::fromStdString(languageCode()), QString::number(static_cast<int>(period_)), modeName(),
            regionName(), isAvailable_ ? QStringLiteral("true") : QStringLiteral("false")};
}

QString LeaderboardModel::webDomain() const {
    return webLeaderboard_.host();
}

void LeaderboardModel::openWebLeaderboard() const {
    if (webLeaderboard_.isValid()) {
        QDesktopServices::openUrl(webLeaderboard_);
    }
}

QString LeaderboardModel::prefetchTriggerText() const {
    return prefetchTriggerID_ ? QString::fromStdString(prefetchTriggerID_->text()).toLower() : QString();
}

QVariantList LeaderboardModel::podiumRowValues() const {
    QVariantList rows;
    for (const RacerRow& row : podiumRows_) {
        rows.append(QVariant::fromValue(row));
    }
    return rows;
}

QVariant LeaderboardModel::userRowValue() const {
    return userRow_ ? QVariant::fromValue(*userRow_) : QVariant();
}

void LeaderboardModel::setState(State state, QString failureMessage) {
    if (state == state_ && failureMessage == failureMessage_) {
        return;
    }
    state_ = state;
    failureMessage_ = std::move(failureMessage);
    emit stateChanged();
    // canLoadMore depends on the state as well as on the page numbers, so its signal is needed
    // here too.
    emit pagingChanged();
}

void LeaderboardModel::setLoadingMore(bool loading) {
    if (loading != isLoadingMore_) {
        isLoadingMore_ = loading;
        emit loadingMoreChanged();
    }
}

// Supersedes whatever is running, resets the paging state and requests page 1. The old rows stay
// on the board until the answer or a failure replaces them, but with page_ and totalPages_ at 0 no
// next page can be asked for in between.
void LeaderboardModel::load() {
    // Advancing first makes every earlier answer stale, including one that arrives despite the
    // stop request.
    const auto noted = generation_.advance();
    firstPageStop_.request_stop();
    nextPageStop_.request_stop();
    // A stop source cannot be rearmed once stopped, so the new requests need fresh ones.
    firstPageStop_ = std::stop_source();
    nextPageStop_ = std::stop_source();
    // The superseded next page won't clear this flag itself, because its completion does so only
    // for the current generation.
    setLoadingMore(false);
    page_ = 0;
    totalPages_ = 0;
    // A new set is made instead of clearing the old one, which a next page still running on the
    // worker may be reading.
    knownIDs_ = std::make_shared<std::unordered_set<Uuid>>();
    stopHoldingBack();
    retryDelay_ = firstRetryDelay;
    emit pagingChanged();
    if (!isAvailable_ || !loader_) {
        setState(State::idle);
        entries_.clear();
        userEntry_.reset();
        rebuildRows();
        return;
    }
    setState(State::loading);
    const PageRequest request{
        mode_, languageCode(), period_, region_ == LeaderboardRegion::country, storedCountry_, 1, true};
    // The epoch is captured as the work is queued, not when the answer arrives, so that a country
    // forgotten in between is noticed.
    services_.work.run(
        this,
        [loader = loader_, request, epoch = countryEpoch_.current(), stop = firstPageStop_.get_token()] {
            // A first page replaces the board, so there are no known racers to compare with and
            // only repeats within the page are dropped.
            auto answer = requestPage(*loader, request, nullptr, stop);
            answer.countryEpoch = epoch;
            return answer;
        },
        [this, noted](WorkResult<Answer> result) {
            if (!result.succeeded()) {
                if (generation_.isCurrent(noted)) {
                    failFirstPage(result.error());
                }
                return;
            }
            Answer& answer = result.value();
            // Done before the generation check: the country belongs to the user and not to the
            // filters, so a lookup by a superseded load is still of use.
            storeCountry(answer);
            if (!generation_.isCurrent(noted)) {
                return;
            }
            if (answer.failure) {
                // A cancelled request is neither reported nor shown to the user as a failure.
                if (!isCancellation(answer.failure)) {
                    failFirstPage(answer.failure);
                }
                return;
            }
            applyFirstPage(answer);
        });
}

void LeaderboardModel::applyFirstPage(Answer& answer) {
    auto known = std::make_shared<std::unordered_set<Uuid>>();
    for (const auto& entry : answer.kept) {
        known->insert(entry.userId);
    }
    knownIDs_ = std::move(known);
    entries_ = std::move(answer.kept);
    userEntry_ = std::move(answer.userItem);
    userRow_ = std::move(answer.userRow);
    // 100 rows split into 3 for the podium and 97 for the list; 2 rows all go to the podium and
    // leave the list empty.
    const auto podiumCount = std::min<std::size_t>(3, answer.rows.size());
    podiumRows_.assign(answer.rows.begin(), answer.rows.begin() + static_cast<std::ptrdiff_t>(podiumCount));
    otherRows_->replace({answer.rows.begin() + static_cast<std::ptrdiff_t>(podiumCount), answer.rows.end()});
    page_ = answer.pageNumber;
    // When the first page brings no racers, the total is set to the page just reached. canLoadMore
    // is then false, whatever total the service named.
    totalPages_ = entries_.empty() ? answer.pageNumber : answer.totalPages;
    emit userRowChanged();
    emit boardChanged();
    updatePrefetchTrigger();
    setState(State::loaded);
    emit pagingChanged();
}

// Empties the board and shows a message. load has already set both page numbers to 0, so
// rebuildRows also clears the prefetch trigger.
void LeaderboardModel::failFirstPage(const std::exception_ptr& error) {
    reportFailure(*services_.telemetry, "Loading the leaderboard failed", error);
    entries_.clear();
    userEntry_.reset();
    knownIDs_ = std::make_shared<std::unordered_set<Uuid>>();
    rebuildRows();
    // The shared words say what a connection or the keyring did; any other failure is the board's own.
    const ServiceFailure failure = serviceFailure(error);
    setState(State::failed, failure == ServiceFailure::unexpected
                                ? tr("Something went wrong while loading the racers. Please try again.")
                                : QString::fromStdString(errorMessage(failure, qtTextTranslator())));
}

void LeaderboardModel::loadMore() {
    // The page may call this freely, since any unmet condition makes it a silent no-op. Allowing
    // one next page at a time also keeps knownIDs_ unchanged while the worker reads it, as
    // additions happen only in the completion.
    if (!canLoadMore() || isLoadingMore_ || !loader_ || isHoldingBack()) {
        return;
    }
    const int64_t requested = page_ + 1;
    services_.telemetry->track(TelemetryEnvelope::EventKind{"LeaderboardLoadMore", {}},
                               {{"Page", std::to_string(requested)}});
    // The generation is read, not advanced: a next page extends the present board, and only a
    // later load makes it stale.
    const auto noted = generation_.current();
    setLoadingMore(true);
    const PageRequest request{mode_,          languageCode(), period_, region_ == LeaderboardRegion::country,
                              storedCountry_, requested,      false};
    services_.work.run(
        this,
        [loader = loader_, request, known = std::shared_ptr<const std::unordered_set<Uuid>>(knownIDs_),
         epoch = countryEpoch_.current(), stop = nextPageStop_.get_token()] {
            auto answer = requestPage(*loader, request, known, stop);
            answer.countryEpoch = epoch;
            return answer;
        },
        [this, noted, requested](WorkResult<Answer> result) {
            // A failure can come by two ways: requestPage catches exceptions and puts them inside
            // a successful result, while the work itself may also fail.
            const std::exception_ptr failure = result.succeeded() ? result.value().failure : result.error();
            if (result.succeeded()) {
                storeCountry(result.value());
            }
            const bool current = generation_.isCurrent(noted);
            // A real failure is reported even when a newer load has replaced the board, but only
            // the current board is held back for it.
            if (failure && !isCancellation(failure)) {
                reportFailure(*services_.telemetry, "Loading more of the leaderboard failed", failure);
                if (current) {
                    holdBack();
                }
            } else if (!failure && current) {
                applyNextPage(result.value(), requested);
            }
            // A stale completion must leave the flag alone, because it may now stand for a next
            // page of the newer board.
            if (current) {
                setLoadingMore(false);
            }
        });
}

void LeaderboardModel::applyNextPage(Answer& answer, int64_t requested) {
    const bool broughtRacers = !answer.kept.empty();
    if (broughtRacers) {
        for (auto& entry : answer.kept) {
            knownIDs_->insert(entry.userId);
            entries_.push_back(std::move(entry));
        }
        appendRows(std::move(answer.rows));
        emit boardChanged();
    }
    // Asked for page 3, an answer of page 3 of 7 gives 3 and 7. If it has no items, or names page
    // 2, both become 3 and paging ends. Taking the larger number keeps page_ from moving
    // backwards.
    const int64_t reached = std::max(answer.pageNumber, requested);
    page_ = reached;
    totalPages_ = answer.hadItems && answer.pageNumber >= requested ? answer.totalPages : reached;
    // Has to follow the updates of the rows and page numbers, since the trigger is chosen from
    // both.
    updatePrefetchTrigger();
    emit pagingChanged();
    if (broughtRacers) {
        stopHoldingBack();
        retryDelay_ = firstRetryDelay;
    } else if (canLoadMore()) {
        holdBack();
    }
}

void LeaderboardModel::appendRows(std::vector<RacerRow> rows) {
    // Fills the podium before the list. With 2 racers on the podium and 5 new rows, 1 goes to the
    // podium and 4 to the list; with a full podium all go to the list.
    const auto toPodium = std::min(rows.size(), 3 - std::min<std::size_t>(3, podiumRows_.size()));
    podiumRows_.insert(podiumRows_.end(), rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(toPodium));
    otherRows_->append({rows.begin() + static_cast<std::ptrdiff_t>(toPodium), rows.end()});
}

// Derives all rows from entries_ and userEntry_, so a caller changes those two first. With both
// empty it clears the podium, the list and the user's row.
void LeaderboardModel::rebuildRows() {
    userRow_ = userEntry_ ? std::optional(racerRow(*userEntry_)) : std::nullopt;
    std::vector<RacerRow> rows;
    rows.reserve(entries_.size());
    for (const auto& entry : entries_) {
        rows.push_back(racerRow(entry));
    }
    const auto podiumCount = std::min<std::size_t>(3, rows.size());
    podiumRows_.assign(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(podiumCount));
    otherRows_->replace({rows.begin() + static_cast<std::ptrdiff_t>(podiumCount), rows.end()});
    emit userRowChanged();
    emit boardChanged();
    updatePrefetchTrigger();
}

void LeaderboardModel::updatePrefetchTrigger() {
    const auto& rows = otherRows_->rows();
    std::optional<Uuid> trigger;
    if (page_ < totalPages_ && !rows.empty()) {
        // 97 list rows give index 85. With 12 rows or fewer the first row is the trigger, which
        // also keeps the unsigned subtraction from wrapping.
        const auto at = rows.size() > prefetchDistance ? rows.size() - prefetchDistance : 0;
        trigger = rows[at].row()->id();
    }
    // Signals only on a real change, so callers that altered the page numbers emit pagingChanged
    // themselves.
    if (trigger != prefetchTriggerID_) {
        prefetchTriggerID_ = trigger;
        emit pagingChanged();
    }
}

void LeaderboardModel::cancel() {
    firstPageStop_.request_stop();
    nextPageStop_.request_stop();
}

void LeaderboardModel::forgetStoredCountry() {
    storedCountry_.reset();
    // Without this step a lookup already on its way would put the forgotten country back.
    countryEpoch_.advance();
}

void LeaderboardModel::storeCountry(const Answer& answer) {
    // A lookup that started before the country was forgotten may belong to the account before.
    if (answer.lookedUpCountry && countryEpoch_.isCurrent(answer.countryEpoch)) {
        storedCountry_ = answer.lookedUpCountry;
    }
}

void LeaderboardModel::holdBack() {
    // The delay is read before it is doubled, so successive waits are 2, 4, 8, 16, 32 and then 60
    // s, where the limit cuts 64.
    const auto delay = retryDelay_;
    retryDelay_ = std::min(retryDelay_ * 2, longestRetryDelay);
    retry_ = services_.scheduler->schedule(delay, [this] {
        // Dropping the handle may end the call that runs this, so the model is read before it.
        LeaderboardModel* model = this;
        // Cleared before the signal, because loadMore refuses to run while retry_ is set and a
        // handler may call it directly.
        model->retry_.reset();
        emit model->retryDue();
    });
}

void LeaderboardModel::stopHoldingBack() {
    // Leaves retryDelay_ as it is; both callers set it back to the first delay themselves.
    retry_.reset();
}

// Runs on the worker: the country when the board needs one and none is stored, the page, and the rows of the
// racers the board does not hold yet.
LeaderboardModel::Answer
LeaderboardModel::requestPage(LeaderboardLoading& loader, const PageRequest& request,
                              const std::shared_ptr<const std::unordered_set<Uuid>>& known,
                              const std::stop_token& stop) {
    Answer answer;
    try {
        std::optional<std::string> country;
        // For a global board the country stays empty, and no profile lookup is made.
        if (request.countryBoard) {
            country = request.storedCountry;
            if (!country) {
                country = loader.profileCountry(stop);
                answer.lookedUpCountry = country;
            }
        }
        LeaderboardPage page =
            loader.leaderboardPage(request.mode, request.languageCode, request.period, country,
                                   request.pageNumber, LeaderboardModel::pageSize, stop);
        answer.pageNumber = page.pageNumber;
        answer.totalPages = page.totalPages;
        answer.hadItems = !page.items.empty();
        std::unordered_set<Uuid> seen;
        for (auto& entry : page.items) {
            // Drops racers already on the board and repeats within this page, keeping the first
            // occurrence. If B is known, a page of A, B, A keeps a single A. Ranks can shift
            // between two requests, so neighbouring pages may name the same racer.
            if ((known && known->contains(entry.userId)) || !seen.insert(entry.userId).second) {
                continue;
            }
            answer.kept.push_back(std::move(entry));
        }
        // Once the service answered, the rows are built and handed over even when the load was cancelled
        // meanwhile; the generation decides whether they are applied.
        answer.rows.reserve(answer.kept.size());
        for (const auto& entry : answer.kept) {
            answer.rows.push_back(racerRow(entry));
        }
        if (request.isFirstPage && page.userItem) {
            // The row is built first, because the next line moves the item out of the page.
            answer.userRow = racerRow(*page.userItem);
            answer.userItem = std::move(page.userItem);
        }
    } catch (...) {
        // Cancellation arrives here too. Handing the exception over inside the answer, instead of
        // letting it escape, preserves a country looked up before it; the completions then tell
        // cancellation from failure.
        answer.failure = std::current_exception();
    }
    return answer;
}

} // namespace keystrel
