#include "AlbumDetailsModel.h"

#include "AlbumRecords.h"
#include "AlbumTexts.h"
#include "AlbumsLog.h"
#include "AlbumsModel.h"
#include "api/APIError.h"
#include "app/albums/model/AlbumFailure.h"
#include "app/albums/model/KeptRecords.h"
#include "app/albums/model/ReviewRules.h"

#include <unordered_set>

namespace keystrel {

namespace {

QString stepStateName(AlbumRunStep::State state) {
    switch (state) {
    case AlbumRunStep::State::locked:
        return QStringLiteral("locked");
    case AlbumRunStep::State::open:
        return QStringLiteral("open");
    case AlbumRunStep::State::passed:
        return QStringLiteral("passed");
    }
    return QStringLiteral("locked");
}

QString requirementsText(const StepConditions& conditions) {
    return AlbumTexts::stepRequirementsText(conditions.minimumAttempts, conditions.minimumWpm,
                                            conditions.minimumAccuracy)
        .value_or(QString());
}

// A row numbers its step by its place: the service's sequences may skip, repeat or start at 0, so the lock
// line names the row before it.
QVariantMap stepRow(const QString& key, const QString& stepID, int number, const std::string& title,
                    const QString& state, const QString& requirements) {
    const bool locked = state == QLatin1String("locked");
    return {{QStringLiteral("key"), key},
            {QStringLiteral("stepID"), stepID},
            {QStringLiteral("number"), number},
            {QStringLiteral("numberText"), AlbumTexts::stepNumberText(number)},
            {QStringLiteral("title"), QString::fromStdString(title)},
            {QStringLiteral("state"), state},
            {QStringLiteral("secondLine"),
             locked && number >= 2 ? AlbumTexts::lockedStepText(number) : requirements},
            {QStringLiteral("attempts"), 0},
            {QStringLiteral("bestWpm"), 0.0},
            {QStringLiteral("isFavorite"), false},
            {QStringLiteral("isNext"), false},
            {QStringLiteral("hasActions"), false},
            {QStringLiteral("canReset"), false}};
}

} // namespace

AlbumDetailsModel::AlbumDetailsModel(const Uuid& albumID, AlbumsModel& albums, QObject* parent)
    : QObject(parent), albumID_(albumID), albums_(albums) {
    reloadLocal();
}

AlbumDetailsModel::~AlbumDetailsModel() {
    if (loadStop_) {
        loadStop_->request_stop();
    }
}

QString AlbumDetailsModel::albumIDText() const {
    return idText(albumID_);
}

// Setters: each notifies only a real change, with what derives from it.

void AlbumDetailsModel::setState(AlbumLoadState state) {
    if (state_ != state) {
        state_ = std::move(state);
        emit stateChanged();
        emit statsValuesChanged();
    }
}

void AlbumDetailsModel::setPreview(std::optional<AlbumPreview> preview) {
    if (preview_ != preview) {
        preview_ = std::move(preview);
        emit previewChanged();
        pageChanged();
    }
}

void AlbumDetailsModel::setProgress(std::optional<KeptAlbumProgress> progress) {
    if (progress_ != progress) {
        progress_ = std::move(progress);
        emit progressChanged();
        pageChanged();
        emit statsValuesChanged();
    }
}

void AlbumDetailsModel::setStats(std::optional<AlbumRunStats> stats) {
    if (stats_ != stats) {
        stats_ = stats;
        emit statsValuesChanged();
    }
}

void AlbumDetailsModel::pageChanged() {
    emit factsChanged();
    emit stepRowsChanged();
}

void AlbumDetailsModel::setDownloading(bool downloading) {
    if (isDownloading_ != downloading) {
        isDownloading_ = downloading;
        emit isDownloadingChanged();
    }
}

void AlbumDetailsModel::setFailure(std::optional<QString> failure) {
    if (failure_ != failure) {
        failure_ = std::move(failure);
        emit failureChanged();
    }
}

void AlbumDetailsModel::setReviewsState(AlbumLoadState state) {
    if (reviewsState_ != state) {
        reviewsState_ = std::move(state);
        emit reviewsStateChanged();
    }
}

void AlbumDetailsModel::setWantsReviewForm(bool wants) {
    if (wantsReviewForm_ != wants) {
        wantsReviewForm_ = wants;
        emit wantsReviewFormChanged();
    }
}

void AlbumDetailsModel::setLoadingMoreReviews(bool loading) {
    if (isLoadingMoreReviews_ != loading) {
        isLoadingMoreReviews_ = loading;
        emit isLoadingMoreReviewsChanged();
    }
}

void AlbumDetailsModel::setReviewFailure(std::optional<QString> failure) {
    if (reviewFailure_ != failure) {
        reviewFailure_ = std::move(failure);
        emit reviewFailureChanged();
    }
}

// What the page shows.

QString AlbumDetailsModel::title() const {
    if (progress_) {
        return QString::fromStdString(progress_->album.title);
    }
    return preview_ ? QString::fromStdString(preview_->metadata.title) : QString();
}

QVariantMap AlbumDetailsModel::facts() const {
    QVariantMap facts{{QStringLiteral("title"), QString()},
                      {QStringLiteral("owner"), QString()},
                      {QStringLiteral("description"), QString()},
                      {QStringLiteral("category"), QString()},
                      {QStringLiteral("coverURL"), QString()},
                      {QStringLiteral("pricing"), QStringLiteral("free")},
                      {QStringLiteral("kind"), QStringLiteral("casual")},
                      {QStringLiteral("textsCount"), 0},
                      {QStringLiteral("rating"), 0.0},
                      {QStringLiteral("reviews"), 0},
                      {QStringLiteral("acquisitions"), 0}};
    const auto text = [](const std::string& value) { return QString::fromStdString(value); };
    const auto set = [&](const auto& album, qint64 texts, AlbumPricing pricing, AlbumKind kind) {
        facts[QStringLiteral("title")] = text(album.title);
        facts[QStringLiteral("owner")] = text(album.ownerName);
        facts[QStringLiteral("description")] = text(album.description);
        facts[QStringLiteral("category")] = text(album.category);
        facts[QStringLiteral("coverURL")] = album.coverImageURL ? text(*album.coverImageURL) : QString();
        facts[QStringLiteral("pricing")] = pricingName(pricing);
        facts[QStringLiteral("kind")] = kindName(kind);
        facts[QStringLiteral("textsCount")] = texts;
        facts[QStringLiteral("rating")] = album.averageRating;
        facts[QStringLiteral("reviews")] = QVariant::fromValue<qint64>(album.reviewsCount);
        facts[QStringLiteral("acquisitions")] = QVariant::fromValue<qint64>(album.purchasesCount);
    };
    if (progress_) {
        const Album& album = progress_->album;
        set(album, static_cast<qint64>(progress_->steps.size()),
            album.pricing == 1 ? AlbumPricing::paid : AlbumPricing::free,
            album.kind == 1 ? AlbumKind::challenging : AlbumKind::casual);
    } else if (preview_) {
        const AlbumMetadata& metadata = preview_->metadata;
        set(metadata, metadata.textsCount, metadata.pricing, metadata.kind);
    }
    return facts;
}

AlbumPrimaryAction AlbumDetailsModel::primaryAction() const {
    return albumPrimaryAction(progress_, preview_);
}

QString AlbumDetailsModel::primaryActionName() const {
    static const char* const names[] = {"getIt", "download", "start", "resume", "goAgain"};
    return QString::fromLatin1(names[static_cast<int>(primaryAction())]);
}

QString AlbumDetailsModel::primaryActionTitle() const {
    return AlbumTexts::primaryActionTitle(primaryAction());
}

int AlbumDetailsModel::passedCount() const {
    return progress_ ? static_cast<int>(progress_->passedCount()) : 0;
}

int AlbumDetailsModel::stepCount() const {
    return progress_ ? static_cast<int>(progress_->steps.size()) : 0;
}

QVariantList AlbumDetailsModel::stepRows() const {
    QVariantList rows;
    if (progress_) {
        const auto current = progress_->currentStep();
        int number = 0;
        for (const KeptAlbumProgress::Step& entry : progress_->steps) {
            const AlbumRunStep& step = entry.step;
            QVariantMap row = stepRow(idText(step.id), idText(step.id), ++number, step.title,
                                      stepStateName(step.state), requirementsText(step.conditions));
            row[QStringLiteral("attempts")] = QVariant::fromValue<qint64>(step.attemptCount);
            row[QStringLiteral("bestWpm")] = step.bestWpm;
            row[QStringLiteral("bestWpmText")] = AlbumTexts::bestWpmText(step.bestWpm);
            row[QStringLiteral("attemptsText")] = AlbumTexts::attemptCountText(step.attemptCount);
            row[QStringLiteral("isFavorite")] = entry.isFavorite;
            row[QStringLiteral("isNext")] =
                current && current->step.id == step.id && !progress_->isCompleted();
            row[QStringLiteral("hasActions")] = true;
            row[QStringLiteral("canReset")] =
                step.state == AlbumRunStep::State::passed || step.attemptCount > 0;
            rows << row;
        }
        return rows;
    }
    if (preview_) {
        int number = 0;
        for (const AlbumPreview::Text& text : preview_->texts) {
            const StepConditions conditions{text.conditions.minimumAttempts, text.conditions.minimumWpm,
                                            static_cast<float>(text.conditions.minimumAccuracy)};
            ++number;
            rows << stepRow(idText(text.id), QString(), number, text.title,
                            number == 1 ? QStringLiteral("open") : QStringLiteral("locked"),
                            requirementsText(conditions));
        }
    }
    return rows;
}

bool AlbumDetailsModel::isLoadingPage() const {
    return state_.kind == AlbumLoadState::Kind::idle || state_.kind == AlbumLoadState::Kind::loading;
}

QVariant AlbumDetailsModel::statsValues() const {
    if (!isKept() && isLoadingPage()) {
        return {};
    }
    const AlbumRunStats stats = stats_.value_or(AlbumRunStats{});
    return QVariantMap{{QStringLiteral("averageWpm"), stats.averageWpm},
                       {QStringLiteral("bestWpm"), stats.bestWpm},
                       {QStringLiteral("averageAccuracy"), stats.averageAccuracy},
                       {QStringLiteral("averageCpm"), stats.averageCpm},
                       {QStringLiteral("sessions"), QVariant::fromValue<qint64>(stats.sessions)},
                       {QStringLiteral("textsDone"), QVariant::fromValue<qint64>(stats.textsDone)},
                       {QStringLiteral("hasFigures"), stats.sessions > 0}};
}

QVariant AlbumDetailsModel::reviewStatsValue() const {
    if (!reviewStats_) {
        return {};
    }
    QVariantList counts;
    for (const int64_t count : reviewStats_->counts) {
        counts << QVariant::fromValue<qint64>(count);
    }
    return QVariantMap{{QStringLiteral("averageRating"), reviewStats_->averageRating},
                       {QStringLiteral("count"), QVariant::fromValue<qint64>(reviewStats_->count)},
                       {QStringLiteral("counts"), counts}};
}

QVariant AlbumDetailsModel::userReviewValue() const {
    return userReview_ ? QVariant(reviewMap(*userReview_)) : QVariant();
}

QVariantList AlbumDetailsModel::reviewList() const {
    return reviewMaps(reviews_);
}

bool AlbumDetailsModel::canReview() const {
    return progress_ && mayReview(progress_->passedCount(), static_cast<int64_t>(progress_->steps.size()));
}

// Local progress.

void AlbumDetailsModel::reloadLocal() {
    const AppDatabase& database = *albums_.services().database;
    try {
        auto progress = database.albumProgress(albumID_);
        const std::optional<Uuid> run =
            progress && progress->run ? std::optional(progress->run->id) : std::nullopt;
        setProgress(std::move(progress));
        setStats(run ? std::optional(database.albumRunStats(*run)) : std::nullopt);
    } catch (...) {
        reportAlbumFailure(*albums_.services().telemetry, "Reading the album's progress failed",
                           std::current_exception());
    }
}

// The page's load.

void AlbumDetailsModel::load() {
    reloadLocal();
    const AlbumsServices& services = albums_.services();
    if (!preview_ && services.loader && albums_.isAvailable()) {
        const AlbumLoadState previous = state_;
        if (!isKept()) {
            setState({AlbumLoadState::Kind::loading, {}});
        }
        auto stop = std::make_shared<std::stop_source>();
        loadStop_ = stop;
        services.work.run(
            this,
            [loader = services.loader, id = albumID_, token = stop->get_token()] {
                return loader->albumPreview(id, token);
            },
            [this, previous, stop](WorkResult<AlbumPreview> result) {
                if (result.succeeded()) {
                    setPreview(std::move(result.value()));
                    setState({AlbumLoadState::Kind::loaded, {}});
                } else if (isCancellation(result.error())) {
                    setState(previous);
                    return;
                } else {
                    reportAlbumFailure(*albums_.services().telemetry, "Loading the album failed",
                                       result.error());
                    setState(isKept() ? AlbumLoadState{AlbumLoadState::Kind::loaded, {}}
                                      : AlbumLoadState::failed(
                                            AlbumTexts::failureText(albumFailureOf(result.error()))));
                }
                if (reviewsState_.kind == AlbumLoadState::Kind::idle) {
                    fetchFirstReviews(stop->get_token(), {});
                }
            });
        return;
    }
    if (isKept() || preview_) {
        setState({AlbumLoadState::Kind::loaded, {}});
    } else if (albums_.isAvailable()) {
        setState({});
    } else {
        setState(AlbumLoadState::failed(
            AlbumTexts::failureText(albumFailureOf(std::make_exception_ptr(APIError::notSignedIn())))));
    }
}

void AlbumDetailsModel::stopLoad() {
    if (loadStop_) {
        loadStop_->request_stop();
    }
}

// The primary action and the get and download.

void AlbumDetailsModel::performPrimaryAction() {
    switch (primaryAction()) {
    case AlbumPrimaryAction::getIt:
    case AlbumPrimaryAction::download:
        getAndKeep();
        return;
    case AlbumPrimaryAction::goAgain:
        restart();
        [[fallthrough]];
    case AlbumPrimaryAction::start:
    case AlbumPrimaryAction::resume:
        if (progress_) {
            if (const auto current = progress_->currentStep()) {
                openStep(current->step);
            }
        }
        return;
    }
}

void AlbumDetailsModel::getAndKeep() {
    const AlbumsServices& services = albums_.services();
    if (!services.loader || isDownloading_) {
        return;
    }
    setDownloading(true);
    setFailure(std::nullopt);
    const bool owned = preview_ && preview_->isOwned;
    services.work.run(
        this,
        [loader = services.loader, id = albumID_, owned] {
            if (!owned) {
                loader->acquireAlbum(id, {});
            }
            return loader->downloadAlbum(id, {});
        },
        [this](WorkResult<AlbumDownload> result) {
            if (result.succeeded()) {
                keep(result.value());
            } else {
                downloadFailed(result.error());
            }
        });
}

void AlbumDetailsModel::keep(const AlbumDownload& download) {
    const AlbumsServices& services = albums_.services();
    try {
        KeptRecords records =
            checkedKeptRecords(download, albumID_, services.practice.languageCodes, services.database->now());
        services.database->keepAlbum(std::move(records.album), std::move(records.texts));
    } catch (...) {
        downloadFailed(std::current_exception());
        return;
    }
    if (preview_) {
        AlbumPreview owned = *preview_;
        owned.isOwned = true;
        setPreview(std::move(owned));
    }
    if (!services.pullProgress) {
        finishDownload();
        return;
    }
    services.work.run(
        this, [pull = services.pullProgress, id = albumID_] { pull(id, {}); },
        [this](WorkResult<void>) { finishDownload(); });
}

void AlbumDetailsModel::finishDownload() {
    reloadLocal();
    albums_.reloadKept();
    setDownloading(false);
}

void AlbumDetailsModel::downloadFailed(const std::exception_ptr& error) {
    reportAlbumFailure(*albums_.services().telemetry, "Downloading the album failed", error);
    setFailure(AlbumTexts::failureText(albumFailureOf(error)));
    setDownloading(false);
}

// Steps, restarts and favourites.

const KeptAlbumProgress::Step* AlbumDetailsModel::step(const QString& stepID) const {
    const auto id = idFrom(stepID);
    if (!progress_ || !id) {
        return nullptr;
    }
    for (const KeptAlbumProgress::Step& entry : progress_->steps) {
        if (entry.step.id == *id) {
            return &entry;
        }
    }
    return nullptr;
}

void AlbumDetailsModel::openStep(const AlbumRunStep& step) {
    const AlbumsServices& services = albums_.services();
    if (services.practice.openAlbumStep) {
        services.practice.openAlbumStep(step.id);
    }
    if (services.navigation.setScreen) {
        services.navigation.setScreen(Screen::practice);
    }
}

void AlbumDetailsModel::practiceStep(const QString& stepID) {
    const KeptAlbumProgress::Step* entry = step(stepID);
    if (entry && entry->step.state != AlbumRunStep::State::locked) {
        openStep(AlbumRunStep(entry->step));
    }
}

void AlbumDetailsModel::applyChange(const std::function<void()>& change) {
    try {
        change();
    } catch (...) {
        reportAlbumFailure(*albums_.services().telemetry, "Changing the album failed",
                           std::current_exception());
    }
    reloadLocal();
    albums_.reloadKept();
}

void AlbumDetailsModel::resetStep(const QString& stepID) {
    if (const KeptAlbumProgress::Step* entry = step(stepID)) {
        const Uuid id = entry->step.id;
        applyChange([&] { albums_.services().database->resetAlbumStep(id); });
    }
}

void AlbumDetailsModel::restart() {
    applyChange([&] { albums_.services().database->resetAlbumProgress(albumID_); });
}

void AlbumDetailsModel::toggleTextFavorite(const QString& stepID) {
    if (const KeptAlbumProgress::Step* entry = step(stepID)) {
        const bool favorite = !entry->isFavorite;
        const Uuid text = entry->step.typingTextId;
        applyChange([&] { albums_.services().database->setTextFavorite(favorite, text); });
    }
}

void AlbumDetailsModel::toggleAlbumFavorite() {
    if (progress_) {
        const bool favorite = !progress_->album.isFavorite;
        applyChange([&] { albums_.services().database->setAlbumFavorite(favorite, albumID_); });
    }
}

// Reviews.

void AlbumDetailsModel::loadReviews() {
    fetchFirstReviews({}, {});
}

void AlbumDetailsModel::fetchFirstReviews(std::stop_token stop, std::function<void()> done) {
    const AlbumsServices& services = albums_.services();
    if (!services.loader || !albums_.isAvailable()) {
        if (done) {
            done();
        }
        return;
    }
    const AlbumLoadState previous = reviewsState_;
    setReviewsState({AlbumLoadState::Kind::loading, {}});
    services.work.run(
        this,
        [loader = services.loader, id = albumID_, stop = std::move(stop)] {
            return loader->fetchReviews(id, reviewPageSize, std::nullopt, stop);
        },
        [this, previous, done = std::move(done)](WorkResult<AlbumReviewPage> result) {
            if (result.succeeded()) {
                AlbumReviewPage& page = result.value();
                reviewStats_ = page.stats;
                userReview_ = std::move(page.userReview);
                reviews_.clear();
                for (AlbumReview& review : page.reviews) {
                    if (!userReview_ || review.id != userReview_->id) {
                        reviews_.push_back(std::move(review));
                    }
                }
                reviewsContinuation_ = std::move(page.continuationToken);
                emit reviewsChanged();
                setReviewsState({AlbumLoadState::Kind::loaded, {}});
            } else if (isCancellation(result.error())) {
                setReviewsState(previous);
            } else {
                reportAlbumFailure(*albums_.services().telemetry, "Loading the reviews failed",
                                   result.error());
                setReviewsState(
                    AlbumLoadState::failed(AlbumTexts::failureText(albumFailureOf(result.error()))));
            }
            if (done) {
                done();
            }
        });
}

void AlbumDetailsModel::loadMoreReviews() {
    const AlbumsServices& services = albums_.services();
    if (!services.loader || !reviewsContinuation_ || isLoadingMoreReviews_) {
        return;
    }
    setLoadingMoreReviews(true);
    services.work.run(
        this,
        [loader = services.loader, id = albumID_, token = reviewsContinuation_] {
            return loader->fetchReviews(id, reviewPageSize, token, {});
        },
        [this](WorkResult<AlbumReviewPage> result) {
            if (!result.succeeded()) {
                reportAlbumFailure(*albums_.services().telemetry, "Loading more reviews failed",
                                   result.error());
                setLoadingMoreReviews(false);
                return;
            }
            AlbumReviewPage& page = result.value();
            std::unordered_set<Uuid> listed;
            for (const AlbumReview& review : reviews_) {
                listed.insert(review.id);
            }
            if (userReview_) {
                listed.insert(userReview_->id);
            }
            for (AlbumReview& review : page.reviews) {
                if (!listed.contains(review.id)) {
                    reviews_.push_back(std::move(review));
                }
            }
            reviewsContinuation_ = std::move(page.continuationToken);
            emit reviewsChanged();
            setLoadingMoreReviews(false);
        });
}

void AlbumDetailsModel::saveReview(int rating, const QString& title, const QString& text) {
    const AlbumsServices& services = albums_.services();
    if (!services.loader) {
        emit reviewSaved(false);
        return;
    }
    setReviewFailure(std::nullopt);
    const int64_t stars = savedRating(rating);
    const std::string shortTitle =
        AlbumTexts::firstCharacters(title.trimmed(), static_cast<int>(longestReviewTitle)).toStdString();
    const std::string body =
        AlbumTexts::firstCharacters(text.trimmed(), static_cast<int>(longestReviewText)).toStdString();
    services.work.run(
        this,
        [loader = services.loader, id = albumID_, stars, shortTitle, body] {
            loader->saveReview(id, stars, shortTitle, body, {});
        },
        [this, stars](WorkResult<void> result) {
            if (!result.succeeded()) {
                reportAlbumFailure(*albums_.services().telemetry, "Saving the review failed", result.error());
                setReviewFailure(AlbumTexts::failureText(albumFailureOf(result.error())));
                emit reviewSaved(false);
                return;
            }
            albums_.services().telemetry->track(
                TelemetryEnvelope::EventKind{"AlbumDetails_ReviewSubmitted", {}},
                {{"AlbumId", idText(albumID_).toStdString()}, {"Rating", std::to_string(stars)}});
            fetchFirstReviews({}, [this] { emit reviewSaved(true); });
        });
}

void AlbumDetailsModel::deleteReview() {
    const AlbumsServices& services = albums_.services();
    if (!services.loader) {
        return;
    }
    setReviewFailure(std::nullopt);
    services.work.run(
        this, [loader = services.loader, id = albumID_] { loader->deleteReview(id, {}); },
        [this](WorkResult<void> result) {
            if (!result.succeeded()) {
                reportAlbumFailure(*albums_.services().telemetry, "Removing the review failed",
                                   result.error());
                setReviewFailure(AlbumTexts::failureText(albumFailureOf(result.error())));
                return;
            }
            albums_.services().telemetry->track(
                TelemetryEnvelope::EventKind{"AlbumDetails_ReviewDeleted", {}},
                {{"AlbumId", idText(albumID_).toStdString()}});
            fetchFirstReviews({}, {});
        });
}

} // namespace keystrel
