#include "AlbumDetailsModel.h"

#include "AlbumRecords.h"
#include "AlbumTexts.h"
#include "AlbumsModel.h"
#include "app/albums/model/ReviewRules.h"
#include "app/support/TextConversion.h"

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
    const auto set = [&](const auto& album, qint64 texts, AlbumPricing pricing, AlbumKind kind) {
        facts[QStringLiteral("title")] = qText(album.title);
        facts[QStringLiteral("owner")] = qText(album.ownerName);
        facts[QStringLiteral("description")] = qText(album.description);
        facts[QStringLiteral("category")] = qText(album.category);
        facts[QStringLiteral("coverURL")] = album.coverImageURL ? qText(*album.coverImageURL) : QString();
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

AlbumReviewValue AlbumDetailsModel::userReviewValue() const {
    return userReview_ ? AlbumReviewValue(*userReview_) : AlbumReviewValue();
}

QVariantList AlbumDetailsModel::reviewList() const {
    QVariantList values;
    for (const AlbumReview& review : reviews_) {
        values << QVariant::fromValue(AlbumReviewValue(review));
    }
    return values;
}

bool AlbumDetailsModel::canReview() const {
    return progress_ && mayReview(progress_->passedCount(), static_cast<int64_t>(progress_->steps.size()));
}

} // namespace keystrel
