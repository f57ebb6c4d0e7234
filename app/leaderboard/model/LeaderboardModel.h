#pragma once

#include "LeaderboardRowsModel.h"
#include "RacerRow.h"
#include "api/leaderboards/LeaderboardLoading.h"
#include "app/practice/session/PracticeModel.h"
#include "app/support/BackgroundWork.h"
#include "app/support/Generation.h"
#include "app/support/TaskScheduling.h"
#include "telemetry/Telemetry.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <unordered_set>
#include <vector>

namespace keystrel {

// Whole world, or the user's country.
enum class LeaderboardRegion { global, country };

// The leaderboard screen's state: the three filters, the board read from the service page by page (100
// racers a page) and split into a podium of three and a list, the user's own row, and the bookkeeping that
// pages ahead of the reader, drops repeated racers and ignores answers that a newer load superseded. One
// lives for the whole process, on the main thread; the page reads it and drives its loads.
//
// The service calls and the building of a page's rows run on the worker, with a stop token: a newer
// first-page load cancels the requests of the older and its answers are dropped by the generation; the
// page's leaving cancels what runs. A next page that failed, or brought no new racer while the board says
// there are more, holds further next pages back for a while (2 s, doubling up to a minute, until a page
// brings racers or the board is loaded again), so that a failing service is never asked in a tight loop;
// `retryDue` says when the page may ask again.
class LeaderboardModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Start-up makes the one leaderboard model.")

    Q_PROPERTY(keystrel::PracticeModel* practice READ practice CONSTANT)
    Q_PROPERTY(QString languageName READ languageName NOTIFY languageChanged)
    Q_PROPERTY(bool isAvailable READ isAvailable WRITE setAvailable NOTIFY availableChanged)
    // Whether this copy of Keystrel knows a service to load boards from; one without works offline only.
    Q_PROPERTY(bool hasService READ hasService CONSTANT)
    Q_PROPERTY(QString period READ periodName WRITE setPeriodName NOTIFY periodChanged)
    Q_PROPERTY(QString mode READ modeName WRITE setModeName NOTIFY modeChanged)
    Q_PROPERTY(QString region READ regionName WRITE setRegionName NOTIFY regionChanged)
    Q_PROPERTY(QString state READ stateName NOTIFY stateChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY stateChanged)
    Q_PROPERTY(bool hasEntries READ hasEntries NOTIFY boardChanged)
    Q_PROPERTY(QVariantList podiumRows READ podiumRowValues NOTIFY boardChanged)
    Q_PROPERTY(keystrel::LeaderboardRowsModel* otherRows READ otherRowsModel CONSTANT)
    Q_PROPERTY(QVariant userRow READ userRowValue NOTIFY userRowChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY loadingMoreChanged)
    Q_PROPERTY(QString prefetchTriggerID READ prefetchTriggerText NOTIFY pagingChanged)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY pagingChanged)
    Q_PROPERTY(QStringList taskKey READ taskKey NOTIFY taskKeyChanged)
    Q_PROPERTY(QUrl webLeaderboard READ webLeaderboard CONSTANT)
    Q_PROPERTY(QString webDomain READ webDomain CONSTANT)

public:
    enum class State { idle, loading, loaded, failed };

    static constexpr int64_t pageSize = 100;
    // The list row this many places before the end asks for the next page.
    static constexpr std::size_t prefetchDistance = 12;
    static constexpr std::chrono::milliseconds firstRetryDelay{2000};
    static constexpr std::chrono::milliseconds longestRetryDelay{60000};

    struct Services {
        BackgroundWork work;
        std::shared_ptr<TaskScheduling> scheduler = std::make_shared<TimerScheduling>();
        std::shared_ptr<Telemetry> telemetry = Telemetry::shared();
        // The service's website, whose page "/#leaderboard" the toolbar links to; none hides the link.
        std::optional<std::string> websiteHost;
    };

    // Without a loader nothing is ever loaded. `practice` gives the practice language and must outlive
    // the model; without one the language is English.
    LeaderboardModel(PracticeModel* practice, std::shared_ptr<LeaderboardLoading> loader, Services services,
                     QObject* parent = nullptr);
    ~LeaderboardModel() override;

    [[nodiscard]] PracticeModel* practice() const { return practice_; }
    [[nodiscard]] std::string languageCode() const;
    [[nodiscard]] QString languageName() const;

    [[nodiscard]] bool isAvailable() const noexcept { return isAvailable_; }
    void setAvailable(bool available);
    [[nodiscard]] bool hasService() const noexcept { return loader_ != nullptr; }

    [[nodiscard]] LeaderboardPeriod period() const noexcept { return period_; }
    void setPeriod(LeaderboardPeriod period);
    [[nodiscard]] LeaderboardMode mode() const noexcept { return mode_; }
    void setMode(LeaderboardMode mode);
    [[nodiscard]] LeaderboardRegion region() const noexcept { return region_; }
    void setRegion(LeaderboardRegion region);

    // The filters by their raw values ("hour", "ranked", "country" ...), for the pickers; another text
    // changes nothing.
    [[nodiscard]] QString periodName() const;
    void setPeriodName(const QString& name);
    [[nodiscard]] QString modeName() const;
    void setModeName(const QString& name);
    [[nodiscard]] QString regionName() const;
    void setRegionName(const QString& name);

    [[nodiscard]] State state() const noexcept { return state_; }
    [[nodiscard]] QString stateName() const;
    // The user's message of a failed load; empty unless `state` is failed.
    [[nodiscard]] QString failureMessage() const { return failureMessage_; }

    [[nodiscard]] const std::vector<LeaderboardEntry>& entries() const noexcept { return entries_; }
    [[nodiscard]] bool hasEntries() const noexcept { return !entries_.empty(); }
    [[nodiscard]] const std::vector<RacerRow>& podiumRows() const noexcept { return podiumRows_; }
    [[nodiscard]] const std::vector<RacerRow>& otherRows() const noexcept { return otherRows_->rows(); }
    [[nodiscard]] LeaderboardRowsModel* otherRowsModel() const { return otherRows_; }
    [[nodiscard]] const std::optional<RacerRow>& userRow() const noexcept { return userRow_; }
    [[nodiscard]] const std::optional<LeaderboardEntry>& userEntry() const noexcept { return userEntry_; }
    [[nodiscard]] bool isLoadingMore() const noexcept { return isLoadingMore_; }
    [[nodiscard]] const std::optional<Uuid>& prefetchTriggerID() const noexcept { return prefetchTriggerID_; }
    [[nodiscard]] int64_t page() const noexcept { return page_; }
    [[nodiscard]] int64_t totalPages() const noexcept { return totalPages_; }
    [[nodiscard]] const std::optional<std::string>& storedCountry() const noexcept { return storedCountry_; }
    [[nodiscard]] Generation::Value generation() const noexcept { return generation_.current(); }
    // Whether next pages are held back after a failed or empty one.
    [[nodiscard]] bool isHoldingBack() const noexcept { return retry_ != nullptr; }

    [[nodiscard]] bool canLoadMore() const noexcept { return page_ < totalPages_ && state_ == State::loaded; }
    // The practice language, the period's position, the board, the region and the availability: the page
    // loads the board again whenever it changes.
    [[nodiscard]] QStringList taskKey() const;

    [[nodiscard]] QUrl webLeaderboard() const { return webLeaderboard_; }
    [[nodiscard]] QString webDomain() const;

    // Loads the first page for the current filters, replacing the board; never fails.
    Q_INVOKABLE void load();
    // Appends the next page when one is due; otherwise returns at once.
    Q_INVOKABLE void loadMore();
    // Cancels the requests in flight, as the page does when it goes away.
    Q_INVOKABLE void cancel();
    // The next country board asks the service for the user's country again.
    Q_INVOKABLE void forgetStoredCountry();
    Q_INVOKABLE void openWebLeaderboard() const;

signals:
    void languageChanged();
    void availableChanged();
    void periodChanged();
    void modeChanged();
    void regionChanged();
    void stateChanged();
    void boardChanged();
    void userRowChanged();
    void loadingMoreChanged();
    void pagingChanged();
    void taskKeyChanged();
    // Next pages may be asked for again: the page asks when the trigger row or the end of the list is in
    // view.
    void retryDue();

private:
    struct PageRequest;
    struct Answer;

    [[nodiscard]] static Answer requestPage(LeaderboardLoading& loader, const PageRequest& request,
                                            const std::shared_ptr<const std::unordered_set<Uuid>>& known,
                                            const std::stop_token& stop);

    [[nodiscard]] QString prefetchTriggerText() const;
    [[nodiscard]] QVariantList podiumRowValues() const;
    [[nodiscard]] QVariant userRowValue() const;

    void setState(State state, QString failureMessage = {});
    void setLoadingMore(bool loading);
    void trackFilter(const char* filter, std::string_view value);
    void applyFirstPage(Answer& answer);
    void applyNextPage(Answer& answer, int64_t requested);
    void failFirstPage(const std::exception_ptr& error);
    void clearBoard();
    void rebuildRows();
    void appendRows(std::vector<RacerRow> rows);
    void updatePrefetchTrigger();
    void storeCountry(const Answer& answer);
    void holdBack();
    void stopHoldingBack();

    QPointer<PracticeModel> practice_;
    std::shared_ptr<LeaderboardLoading> loader_;
    Services services_;
    QUrl webLeaderboard_;

    bool isAvailable_ = false;
    LeaderboardPeriod period_ = LeaderboardPeriod::day;
    LeaderboardMode mode_ = LeaderboardMode::ranked;
    LeaderboardRegion region_ = LeaderboardRegion::global;
    State state_ = State::idle;
    QString failureMessage_;
    std::vector<LeaderboardEntry> entries_;
    std::vector<RacerRow> podiumRows_;
    LeaderboardRowsModel* otherRows_;
    std::optional<RacerRow> userRow_;
    std::optional<LeaderboardEntry> userEntry_;
    bool isLoadingMore_ = false;
    std::optional<Uuid> prefetchTriggerID_;
    int64_t page_ = 0;
    int64_t totalPages_ = 0;
    // Shared with the next page's work, which reads it while no other work of this board runs.
    std::shared_ptr<std::unordered_set<Uuid>> knownIDs_;
    std::optional<std::string> storedCountry_;
    // Moves on whenever the stored country is forgotten, so that a lookup made before does not store it.
    Generation countryEpoch_;
    Generation generation_;
    std::stop_source firstPageStop_;
    std::stop_source nextPageStop_;
    std::unique_ptr<ScheduledCall> retry_;
    std::chrono::milliseconds retryDelay_ = firstRetryDelay;
};

[[nodiscard]] std::string_view rawValue(LeaderboardRegion region);

} // namespace keystrel
