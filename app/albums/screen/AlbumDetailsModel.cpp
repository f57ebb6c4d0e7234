/*
 * Keeps the state of one album page and derives from it the values that the page binds to. Stored
 * progress takes precedence over the preview for title, facts, steps and main action, so a kept
 * album can be shown without the service. The private setters compare, store and then signal, and
 * they also signal the derived properties that read the changed field. A new derived property
 * therefore needs its signal in the setter of each field it depends on.
 */
#include "AlbumDetailsModel.h"

#include "AlbumRecords.h"
#include "AlbumTexts.h"
#include "AlbumsModel.h"
#include "app/albums/model/ReviewRules.h"

namespace keystrel {

AlbumDetailsModel::AlbumDetailsModel(const Uuid& albumID, AlbumsModel& albums, QObject* parent)
    : QObject(parent), albumID_(albumID), albums_(albums) {
    // Reads the local data at once, so a kept album has its progress before any load is asked for.
    reloadLocal();
}

AlbumDetailsModel::~AlbumDetailsModel() {
    // Asks a page load that is still running to stop, as its page model is going away.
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
        // statsValues reads the load state through isLoadingPage, so it can change with the state
        // even when the statistics do not.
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
        // Whether the album is kept also decides what statsValues returns, hence this signal
        // beside those of the page.
        emit statsValuesChanged();
    }
}

void AlbumDetailsModel::setStats(std::optional<AlbumRunStats> stats) {
    if (stats_ != stats) {
        stats_ = stats;
        emit statsValuesChanged();
    }
}

// Shared by the preview and progress setters, since either field can supply the page's content.
// factsChanged also covers the title and the main action with its title.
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

AlbumFactsValue AlbumDetailsModel::facts() const {
    if (progress_) {
        return AlbumFactsValue(*progress_);
    }
    return preview_ ? AlbumFactsValue(preview_->metadata) : AlbumFactsValue();
}

AlbumPrimaryAction AlbumDetailsModel::primaryAction() const {
    return albumPrimaryAction(progress_, preview_);
}

QString AlbumDetailsModel::primaryActionName() const {
    // Indexed by the enum's value, so the order must match AlbumPrimaryAction: resume is 3 and
    // gives "resume".
    static const char* const names[] = {"getIt", "download", "start", "resume", "goAgain"};
    return QString::fromLatin1(names[static_cast<int>(primaryAction())]);
}

QString AlbumDetailsModel::primaryActionTitle() const {
    return AlbumTexts::primaryActionTitle(primaryAction());
}

// Counts kept steps only; an album known just from its preview gives 0 here and in stepCount, even
// though stepRows lists its texts.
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
            // At most the current step is marked as next, and none is once the run is completed.
            // The number is incremented before use, so rows count from 1.
            const bool isNext = current && current->step.id == entry.step.id && !progress_->isCompleted();
            rows << QVariant::fromValue(AlbumStepRowValue(entry, ++number, isNext));
        }
    } else if (preview_) {
        int number = 0;
        for (const AlbumPreview::Text& text : preview_->texts) {
            rows << QVariant::fromValue(AlbumStepRowValue(text, ++number));
        }
    }
    return rows;
}

// Idle counts as loading, so a page whose load has not begun is treated like one still waiting for
// its answer.
bool AlbumDetailsModel::isLoadingPage() const {
    return state_.kind == AlbumLoadState::Kind::idle || state_.kind == AlbumLoadState::Kind::loading;
}

AlbumStatsValue AlbumDetailsModel::statsValues() const {
    // Only an album that is not kept and still loading gets the empty value. Otherwise missing
    // statistics are replaced by a default AlbumRunStats, so a kept album does not wait for the
    // service.
    if (!isKept() && isLoadingPage()) {
        return {};
    }
    return AlbumStatsValue(stats_.value_or(AlbumRunStats{}));
}

AlbumReviewStatsValue AlbumDetailsModel::reviewStatsValue() const {
    // Without review statistics the page gets a default value, as QML cannot bind to an empty
    // optional; userReviewValue does the same.
    return reviewStats_ ? AlbumReviewStatsValue(*reviewStats_) : AlbumReviewStatsValue();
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

// Needs stored progress, so a previewed album cannot be reviewed. With 40 steps, 2 passed are
// enough (0.05) and 1 is not (0.025).
bool AlbumDetailsModel::canReview() const {
    return progress_ && mayReview(progress_->passedCount(), static_cast<int64_t>(progress_->steps.size()));
}

} // namespace keystrel
