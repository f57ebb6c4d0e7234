#pragma once

#include "HomeServices.h"
#include "HomeValues.h"
#include "api/home/HomeOnlineLoading.h"
#include "app/albums/screen/AlbumsModel.h"
#include "app/home/model/HomeLocalLoad.h"
#include "app/home/model/HomeOnlineExtras.h"
#include "app/home/model/SpeedChart.h"
#include "app/leaderboard/model/RacerRow.h"
#include "app/practice/session/PracticeModel.h"
#include "app/support/Generation.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace keystrel {

// Everything the home page shows that is not the page's own state: the user's figures, the practice
// calendar, the speed chart of the chosen range, the album in progress or completed, and the service's
// extras (the starter album, the store's newest albums, the latest top sessions). Lives as long as the
// process on the main thread. The local figures are read on the worker in one job, the three online
// requests on workers at once; each kind of load keeps a generation, and an answer of an older load, or of
// one made for another practice language, is dropped.
class HomeModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the application builds the home model with its services")

    // The practice model, or null before it is handed over.
    Q_PROPERTY(keystrel::PracticeModel* practice READ practice NOTIFY practiceChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    // The language's name with its first letter upper-cased, and as it reads inside a sentence.
    Q_PROPERTY(QString languageName READ languageName NOTIFY languageChanged)
    Q_PROPERTY(QString languageLocalizedName READ languageLocalizedName NOTIFY languageChanged)

    Q_PROPERTY(bool hasStats READ hasStats NOTIFY statsChanged)
    // Whether the figures count a run that is lost at quit, as the database keeps it only in memory.
    Q_PROPERTY(bool figuresKeptOnlyInMemory READ figuresKeptOnlyInMemory NOTIFY statsChanged)
    // The identity header's figures.
    Q_PROPERTY(int displayWpm READ displayWpm NOTIFY statsChanged)
    Q_PROPERTY(int totalSessions READ totalSessions NOTIFY statsChanged)
    Q_PROPERTY(keystrel::HomeCockpitValue cockpit READ cockpit NOTIFY statsChanged)
    Q_PROPERTY(QString timeGreeting READ timeGreeting NOTIFY greetingChanged)
    Q_PROPERTY(QString greetingLine READ greetingLine NOTIFY greetingChanged)
    Q_PROPERTY(bool failedToLoad READ failedToLoad NOTIFY failedToLoadChanged)
    Q_PROPERTY(keystrel::CalendarValue calendar READ calendarValue NOTIFY calendarChanged)
    Q_PROPERTY(keystrel::HomeSpeedChartValue speed READ speedValue NOTIFY speedChanged)
    Q_PROPERTY(QString speedRange READ speedRangeName WRITE setSpeedRangeName NOTIFY speedRangeChanged)
    Q_PROPERTY(keystrel::HomeKeptAlbumValue ongoingAlbum READ ongoingAlbumValue NOTIFY albumsChanged)
    Q_PROPERTY(int keptAlbumsCount READ keptAlbumsCount NOTIFY albumsChanged)

    Q_PROPERTY(bool isOnlineAvailable READ isOnlineAvailable WRITE setOnlineAvailable NOTIFY
                   isOnlineAvailableChanged)
    // Why the service's parts are out of reach while they are: "network" (the default), "server" or
    // "noService" (OfflineReason).
    Q_PROPERTY(QString offlineReason READ offlineReason WRITE setOfflineReason NOTIFY offlineReasonChanged)
    Q_PROPERTY(keystrel::HomeAlbumValue defaultAlbum READ defaultAlbumValue NOTIFY onlineChanged)
    // The homeAlbum values of the newest albums.
    Q_PROPERTY(QVariantList newestAlbums READ newestAlbumsValue NOTIFY onlineChanged)
    Q_PROPERTY(bool isLoadingNewestAlbums READ isLoadingNewestAlbums NOTIFY onlineChanged)
    // The homeTopSession values of the latest top sessions.
    Q_PROPERTY(QVariantList topSessions READ topSessionsValue NOTIFY onlineChanged)
    // "idle", "loading", "loaded" or "failed".
    Q_PROPERTY(QString topSessionsState READ topSessionsStateName NOTIFY onlineChanged)
    // What the top sessions card's list shows: "offline", "failed", "empty", "sessions" or "loading".
    Q_PROPERTY(QString topSessionsContent READ topSessionsContentName NOTIFY onlineChanged)
    Q_PROPERTY(QStringList onlineReloadKey READ onlineReloadKey NOTIFY onlineReloadKeyChanged)
    Q_PROPERTY(QString tip READ tip NOTIFY tipChanged)
    // The practice chamber's subtitle from the practice settings.
    Q_PROPERTY(QString trainingSummary READ trainingSummary NOTIFY trainingSummaryChanged)

public:
    using Extras = HomeOnlineExtras<AlbumReference, SessionLeaderboardEntry>;

    explicit HomeModel(HomeServices services, QObject* parent = nullptr);
    ~HomeModel() override;

    // Wiring the application sets after construction.
    void setPractice(PracticeModel* practice);
    void setAlbums(AlbumsModel* albums);
    void setLoader(std::shared_ptr<HomeOnlineLoading> loader);

    [[nodiscard]] PracticeModel* practice() const { return practice_; }
    [[nodiscard]] AlbumsModel* albums() const { return albums_; }
    [[nodiscard]] TypingLanguage language() const;
    [[nodiscard]] QString languageCode() const;
    [[nodiscard]] QString languageName() const;
    [[nodiscard]] QString languageLocalizedName() const;

    [[nodiscard]] const std::optional<HomeStats>& stats() const noexcept { return stats_; }
    [[nodiscard]] bool hasStats() const noexcept { return stats_.has_value(); }
    [[nodiscard]] bool figuresKeptOnlyInMemory() const noexcept {
        return stats_ && stats_->lastSessionDate && services_.database &&
               services_.database->keepsOnlyInMemory(*stats_->lastSessionDate);
    }
    [[nodiscard]] int displayWpm() const;
    [[nodiscard]] int totalSessions() const;
    [[nodiscard]] HomeCockpitValue cockpit() const;
    [[nodiscard]] QString timeGreeting() const;
    [[nodiscard]] QString greetingLine() const;
    [[nodiscard]] bool failedToLoad() const noexcept { return failedToLoad_; }
    [[nodiscard]] const std::optional<PracticeCalendar>& calendar() const noexcept { return calendar_; }
    [[nodiscard]] const CalendarValue& calendarValue() const { return calendarValue_; }
    [[nodiscard]] const std::optional<SpeedChart>& speed() const noexcept { return speed_; }
    [[nodiscard]] HomeSpeedChartValue speedValue() const;
    [[nodiscard]] SpeedRange speedRange() const noexcept { return speedRange_; }
    // Every assignment, of the same range too, stores it and reloads the chart.
    void setSpeedRange(SpeedRange range);
    [[nodiscard]] QString speedRangeName() const;
    // A name of no range changes nothing.
    void setSpeedRangeName(const QString& name);
    [[nodiscard]] const AlbumChoice& albumChoice() const noexcept { return albumChoice_; }
    [[nodiscard]] const std::optional<KeptAlbum>& ongoingAlbum() const { return albumChoice_.ongoing(); }
    [[nodiscard]] HomeKeptAlbumValue ongoingAlbumValue() const;
    [[nodiscard]] int keptAlbumsCount() const;

    [[nodiscard]] bool isOnlineAvailable() const noexcept { return isOnlineAvailable_; }
    void setOnlineAvailable(bool available);
    [[nodiscard]] QString offlineReason() const { return offlineReason_; }
    void setOfflineReason(const QString& reason);
    [[nodiscard]] const Extras& extras() const noexcept { return extras_; }
    [[nodiscard]] HomeAlbumValue defaultAlbumValue() const;
    [[nodiscard]] QVariantList newestAlbumsValue() const;
    [[nodiscard]] bool isLoadingNewestAlbums() const noexcept { return extras_.isLoadingNewestAlbums(); }
    [[nodiscard]] QVariantList topSessionsValue() const;
    [[nodiscard]] QString topSessionsStateName() const;
    [[nodiscard]] QString topSessionsContentName() const;
    [[nodiscard]] QStringList onlineReloadKey() const;
    [[nodiscard]] int64_t localGeneration() const noexcept { return static_cast<int64_t>(local_.current()); }
    [[nodiscard]] QString tip() const { return QString::fromStdString(tip_); }
    [[nodiscard]] const std::vector<std::string>& tips() const noexcept { return tips_; }
    [[nodiscard]] QString trainingSummary() const;

    // The local load: the figures, calendar, kept albums and chart of the practice language, read on the
    // worker and applied together.
    Q_INVOKABLE void load();
    // The same reads at once on the main thread, then the chart; a load in flight is dropped.
    Q_INVOKABLE void reloadNow();
    Q_INVOKABLE void loadSpeedChart();
    // The starter album, newest albums and latest top sessions; a load in flight is stopped.
    Q_INVOKABLE void loadOnline();
    // The page left the screen: the loads in flight are stopped and their answers dropped or, for the
    // online extras, applied without concluding anything from their failures.
    Q_INVOKABLE void cancelLoads();

    Q_INVOKABLE void nextTip();
    // A tip drawn at random, as each visit of the page shows.
    Q_INVOKABLE void drawTip();
    // The greeting and practice line follow the clock; the page asks again when it shows.
    Q_INVOKABLE void refreshGreeting();

    // The start and navigation actions of the cards.
    Q_INVOKABLE void continueAlbum();
    Q_INVOKABLE void openAlbumsStore();
    Q_INVOKABLE void openMyAlbums();
    Q_INVOKABLE void startRanked();
    // Practice mode, then the practice screen.
    Q_INVOKABLE void startPractice();
    void openAlbum(const Uuid& albumID);
    Q_INVOKABLE void openAlbum(const QString& albumID);
    void practiceText(const Uuid& textID);
    Q_INVOKABLE void practiceText(const QString& textID);
    Q_INVOKABLE void showScreen(const QString& name);

    // The ranked chamber of the launchpad.
    Q_INVOKABLE [[nodiscard]] keystrel::HomeRankedChamberValue
    rankedChamber(bool canStartRanked, bool isOnline, bool needsSignIn, const QString& offlineReason) const;
    // The callout of the chart slot nearest to a selected x position; invalid where there is none.
    Q_INVOKABLE [[nodiscard]] keystrel::HomeSpeedCalloutValue speedCallout(int picked) const;
    // The x axis range of the chart: [low, high].
    Q_INVOKABLE [[nodiscard]] QVariantList speedDomain() const;
    // The segments of the range picker, in range order, as choiceOption values.
    Q_INVOKABLE [[nodiscard]] QVariantList speedRanges() const;
    Q_INVOKABLE [[nodiscard]] QString speedEmptyText() const;

signals:
    void practiceChanged();
    void languageChanged();
    void statsChanged();
    void greetingChanged();
    void failedToLoadChanged();
    void calendarChanged();
    void speedChanged();
    void speedRangeChanged();
    void albumsChanged();
    void isOnlineAvailableChanged();
    void offlineReasonChanged();
    void onlineChanged();
    void onlineReloadKeyChanged();
    void tipChanged();
    void trainingSummaryChanged();

private:
    struct OnlineRequest;

    void setStats(std::optional<HomeStats> stats);
    void setCalendar(std::optional<PracticeCalendar> calendar);
    void setSpeed(std::optional<SpeedChart> speed);
    void setAlbumChoice(AlbumChoice choice);
    void setFailedToLoad(bool failed);
    void setTip(std::string tip);
    void reportLoadFailure(const std::exception_ptr& error, std::string_view context);
    void finishOnline(const std::shared_ptr<OnlineRequest>& request);
    void publishOnline(const std::vector<SessionLeaderboardEntry>& sessionsBefore);
    [[nodiscard]] std::string languageCodeText() const;

    HomeServices services_;
    QPointer<PracticeModel> practice_;
    QPointer<AlbumsModel> albums_;
    std::shared_ptr<HomeOnlineLoading> loader_;
    std::vector<std::string> tips_;

    std::optional<HomeStats> stats_;
    std::optional<PracticeCalendar> calendar_;
    CalendarValue calendarValue_;
    std::optional<SpeedChart> speed_;
    bool failedToLoad_ = false;
    AlbumChoice albumChoice_;
    bool isOnlineAvailable_ = false;
    QString offlineReason_ = QStringLiteral("network");
    Extras extras_;
    std::vector<RacerRow> sessionRows_;
    SpeedRange speedRange_ = SpeedRange::lastTenRuns;
    Generation local_;
    std::string tip_;
    std::shared_ptr<std::stop_source> onlineStop_;
};

} // namespace keystrel
