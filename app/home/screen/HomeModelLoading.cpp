/*
 * Loads the home page's local figures and online extras and hands them to the model's setters and
 * signals. load() reads the figures on a worker and reloadNow() on the calling thread.
 * loadOnline() sends two or three requests that share one OnlineRequest; each handler stores its
 * answer there and calls finishOnline(), and the last one closes the load and publishes it.
 * Answers that come too late are told apart by the generation, the stop source and the language
 * code.
 */
#include "HomeLog.h"
#include "HomeModel.h"
#include "app/support/TextConversion.h"
#include "app/support/WorkResult.h"

#include <utility>

namespace keystrel {

// One online load's three answers as they arrive; the load is finished once the last one is in.
struct HomeModel::OnlineRequest {
    Extras::Load load;
    // The load's own source, because onlineStop_ is replaced by the next load: a late failure must
    // ask whether its own load was stopped.
    std::shared_ptr<std::stop_source> stop;
    std::optional<OnlineAnswer<std::vector<AlbumReference>>> newest;
    std::optional<OnlineAnswer<std::vector<SessionLeaderboardEntry>>> sessions;
    // Stays empty when no starter album was asked for.
    std::optional<OnlineAnswer<AlbumReference>> starter;
    // A plain int, so the handlers that count it down must all run on one thread.
    int remaining = 0;
};

void HomeModel::load() {
    local_.advance();
    const std::string code = languageCodeText();
    // The job works on copies taken now, so the worker does not touch the model while the main
    // thread changes it.
    services_.work.run(
        this, local_,
        [database = services_.database, code, range = speedRange_, locale = services_.locale] {
            return loadHomeFigures(*database, code, range, locale);
        },
        [this, code](WorkResult<HomeLocalFigures> result) {
            // The language can change without a new load: an answer read for "en" is dropped once
            // the practice language is "de".
            if (code != languageCodeText()) {
                return;
            }
            if (!result.succeeded()) {
                // The earlier figures stay in place; only the failure flag changes.
                reportLoadFailure(result.error(), loadingHomePageFailed);
                setFailedToLoad(true);
                return;
            }
            HomeLocalFigures& figures = result.value();
            setStats(std::move(figures.stats));
            setCalendar(std::move(figures.calendar));
            setAlbumChoice(std::move(figures.albums));
            setSpeed(std::move(figures.speed));
            setFailedToLoad(false);
        });
}

void HomeModel::reloadNow() {
    local_.advance();
    const std::string code = languageCodeText();
    try {
        // Each setter runs as soon as its read returns, so if practiceCalendar() throws, the new
        // stats stand beside the earlier calendar and albums.
        setStats(services_.database->homeStats(code));
        setCalendar(services_.database->practiceCalendar());
        setAlbumChoice(AlbumChoice::from(services_.database->keptAlbums(code)));
        setFailedToLoad(false);
    } catch (...) {
        reportLoadFailure(std::current_exception(), loadingHomePageFailed);
        setFailedToLoad(true);
    }
    // Runs after a failure above too. A chart that loads does not clear the failure flag, so that
    // failure stays visible.
    loadSpeedChart();
}

void HomeModel::loadSpeedChart() {
    try {
        setSpeed(SpeedChart::build(services_.database->speedHistory(languageCodeText(), speedRange_),
                                   services_.locale));
    } catch (...) {
        reportLoadFailure(std::current_exception(), loadingSpeedChartFailed);
        // The old chart may belong to another range or language, so it is removed rather than
        // kept.
        setSpeed(std::nullopt);
        setFailedToLoad(true);
    }
}

void HomeModel::cancelLoads() {
    // No job is started for the new generation, so no local answer fits it. Online answers still
    // reach finishOnline(), with their failures marked as stopped.
    local_.advance();
    if (onlineStop_) {
        onlineStop_->request_stop();
    }
}

void HomeModel::loadOnline() {
    if (onlineStop_) {
        onlineStop_->request_stop();
    }
    onlineStop_ = std::make_shared<std::stop_source>();
    const std::string code = languageCodeText();
    // A copy taken before begin(), which may change the list, so that publishOnline() can compare
    // the two.
    const auto sessionsBefore = extras_.topSessions();
    auto request = std::make_shared<OnlineRequest>();
    request->load = extras_.begin(code, isOnlineAvailable_ && loader_, ongoingAlbum().has_value());
    request->stop = onlineStop_;
    // Comes before the early return, so the page also learns of a load that asks nothing.
    publishOnline(sessionsBefore);
    if (!request->load.asksService) {
        return;
    }
    // Must equal the number of jobs started below: one too many and the load never finishes, one
    // too few and it finishes with an answer still empty.
    request->remaining = request->load.asksStarterAlbum ? 3 : 2;
    const auto failure = [request](const std::exception_ptr& error) {
        return onlineFailure(error, request->stop->stop_requested());
    };
    // A cancelled request says nothing worth a log line.
    const auto logFailure = [request](const QString& sentence, const std::exception_ptr& error, bool info) {
        if (request->stop->stop_requested()) {
            return;
        }
        const QString line = sentence.arg(qText(describeFailure(error)));
        if (info) {
            qCInfo(homeLog).noquote() << line;
        } else {
            qCCritical(homeLog).noquote() << line;
        }
    };
    const std::stop_token stop = onlineStop_->get_token();

    // These jobs carry no generation, unlike the local load, so answers of a replaced load arrive
    // as well and extras_.finish() judges them.
    services_.work.run(
        this,
        [loader = loader_, code, stop] {
            return loader->newestAlbums(code, Extras::newestAlbumsCount, stop);
        },
        [this, request, failure, logFailure](WorkResult<std::vector<AlbumReference>> result) {
            if (result.succeeded()) {
                request->newest = std::move(result.value());
            } else {
                logFailure(QStringLiteral("Loading newest albums failed: %1"), result.error(), false);
                request->newest = failure(result.error());
            }
            finishOnline(request);
        });
    services_.work.run(
        this, [loader = loader_, code, stop] { return loader->latestTopSessions(code, stop); },
        [this, request, failure, logFailure](WorkResult<std::vector<SessionLeaderboardEntry>> result) {
            if (result.succeeded()) {
                request->sessions = std::move(result.value());
            } else {
                logFailure(QStringLiteral("Loading latest top sessions failed: %1"), result.error(), false);
                request->sessions = failure(result.error());
            }
            finishOnline(request);
        });
    if (request->load.asksStarterAlbum) {
        services_.work.run(
            this, [loader = loader_, code, stop] { return loader->defaultAlbum(code, stop); },
            [this, request, failure, logFailure, code](WorkResult<AlbumReference> result) {
                if (result.succeeded()) {
                    request->starter = std::move(result.value());
                } else {
                    // The code fills the first placeholder before the second is appended, giving
                    // "No starter album loaded for en: %1", and logFailure puts the error there.
                    logFailure(QStringLiteral("No starter album loaded for %1: ").arg(qText(code)) +
                                   QStringLiteral("%1"),
                               result.error(), true);
                    request->starter = failure(result.error());
                }
                finishOnline(request);
            });
    }
}

void HomeModel::finishOnline(const std::shared_ptr<OnlineRequest>& request) {
    // With three requests the count goes 2, 1, 0 and only the last call passes, whichever answer
    // that is.
    if (--request->remaining > 0) {
        return;
    }
    const auto sessionsBefore = extras_.topSessions();
    Extras::Answers answers{std::move(*request->newest), std::move(*request->sessions), request->starter};
    if (extras_.finish(request->load, languageCodeText(), std::move(answers))) {
        publishOnline(sessionsBefore);
    }
}

void HomeModel::publishOnline(const std::vector<SessionLeaderboardEntry>& sessionsBefore) {
    // Rows are read and resolved once per list that arrives, not on every redraw.
    if (sessionsBefore != extras_.topSessions() || sessionRows_.size() != extras_.topSessions().size()) {
        // Rebuilt whole and in list order, so the row at an index belongs to the session at the
        // same index.
        sessionRows_.clear();
        for (const SessionLeaderboardEntry& entry : extras_.topSessions()) {
            sessionRows_.emplace_back(
                std::make_shared<const LeaderboardRow>(LeaderboardRow::make(entry.leaderboardEntry())));
        }
    }
    // Sent even when the list is unchanged, since the loading states may have moved.
    emit onlineChanged();
}

} // namespace keystrel
