#pragma once

#include "AlbumLoadState.h"
#include "AlbumPageValues.h"
#include "AlbumValues.h"
#include "api/albums/AlbumPreview.h"
#include "api/reviews/AlbumReview.h"
#include "app/albums/model/PrimaryAction.h"
#include "data/albums/AlbumResults.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace keystrel {

class AlbumsModel;

// The state behind one album page: the kept progress and run statistics from the database, the preview from
// the service, the page's load state, a running get or download and its failure; the album's reviews with
// the user's own. Carries out the page's actions. One per album, cached by the albums model, which
// outlives it. Main thread only.
class AlbumDetailsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the albums model makes album page models")

    Q_PROPERTY(QString albumID READ albumIDText CONSTANT)
    Q_PROPERTY(QString state READ stateName NOTIFY stateChanged)
    Q_PROPERTY(QString stateFailure READ stateFailure NOTIFY stateChanged)
    Q_PROPERTY(bool isKept READ isKept NOTIFY progressChanged)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY previewChanged)
    Q_PROPERTY(QString title READ title NOTIFY factsChanged)
    Q_PROPERTY(keystrel::AlbumFactsValue facts READ facts NOTIFY factsChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY progressChanged)
    // "getIt", "download", "start", "resume" or "goAgain", with its title.
    Q_PROPERTY(QString primaryAction READ primaryActionName NOTIFY factsChanged)
    Q_PROPERTY(QString primaryActionTitle READ primaryActionTitle NOTIFY factsChanged)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY isDownloadingChanged)
    // Empty while the last get or download did not fail.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    Q_PROPERTY(int passedCount READ passedCount NOTIFY progressChanged)
    Q_PROPERTY(int stepCount READ stepCount NOTIFY progressChanged)
    // Of albumStepRow values.
    Q_PROPERTY(QVariantList stepRows READ stepRows NOTIFY stepRowsChanged)
    Q_PROPERTY(keystrel::AlbumStatsValue statsValues READ statsValues NOTIFY statsValuesChanged)

    Q_PROPERTY(QString reviewsState READ reviewsStateName NOTIFY reviewsStateChanged)
    Q_PROPERTY(QString reviewsFailure READ reviewsFailure NOTIFY reviewsStateChanged)
    Q_PROPERTY(
        bool wantsReviewForm READ wantsReviewForm WRITE setWantsReviewForm NOTIFY wantsReviewFormChanged)
    Q_PROPERTY(keystrel::AlbumReviewStatsValue reviewStats READ reviewStatsValue NOTIFY reviewsChanged)
    Q_PROPERTY(keystrel::AlbumReviewValue userReview READ userReviewValue NOTIFY reviewsChanged)
    // Of albumReview values.
    Q_PROPERTY(QVariantList reviews READ reviewList NOTIFY reviewsChanged)
    Q_PROPERTY(bool hasMoreReviews READ hasMoreReviews NOTIFY reviewsChanged)
    Q_PROPERTY(bool isLoadingMoreReviews READ isLoadingMoreReviews NOTIFY isLoadingMoreReviewsChanged)
    Q_PROPERTY(QString reviewFailure READ reviewFailure NOTIFY reviewFailureChanged)
    Q_PROPERTY(bool canReview READ canReview NOTIFY progressChanged)

public:
    AlbumDetailsModel(const Uuid& albumID, AlbumsModel& albums, QObject* parent = nullptr);
    ~AlbumDetailsModel() override;

    [[nodiscard]] const Uuid& albumID() const noexcept { return albumID_; }
    [[nodiscard]] QString albumIDText() const;
    [[nodiscard]] const AlbumLoadState& state() const noexcept { return state_; }
    [[nodiscard]] QString stateName() const { return state_.name(); }
    [[nodiscard]] QString stateFailure() const { return state_.failure; }
    [[nodiscard]] const std::optional<AlbumPreview>& preview() const noexcept { return preview_; }
    [[nodiscard]] bool hasPreview() const noexcept { return preview_.has_value(); }
    [[nodiscard]] const std::optional<KeptAlbumProgress>& progress() const noexcept { return progress_; }
    [[nodiscard]] const std::optional<AlbumRunStats>& stats() const noexcept { return stats_; }
    [[nodiscard]] bool isKept() const noexcept { return progress_.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] AlbumFactsValue facts() const;
    [[nodiscard]] bool isFavorite() const noexcept { return progress_ && progress_->album.isFavorite; }
    [[nodiscard]] AlbumPrimaryAction primaryAction() const;
    [[nodiscard]] QString primaryActionName() const;
    [[nodiscard]] QString primaryActionTitle() const;
    [[nodiscard]] bool isDownloading() const noexcept { return isDownloading_; }
    [[nodiscard]] QString failure() const { return failure_.value_or(QString()); }
    [[nodiscard]] const std::optional<QString>& downloadFailure() const noexcept { return failure_; }
    [[nodiscard]] int passedCount() const;
    [[nodiscard]] int stepCount() const;
    [[nodiscard]] QVariantList stepRows() const;
    [[nodiscard]] AlbumStatsValue statsValues() const;

    [[nodiscard]] const AlbumLoadState& reviewsState() const noexcept { return reviewsState_; }
    [[nodiscard]] QString reviewsStateName() const { return reviewsState_.name(); }
    [[nodiscard]] QString reviewsFailure() const { return reviewsState_.failure; }
    [[nodiscard]] bool wantsReviewForm() const noexcept { return wantsReviewForm_; }
    void setWantsReviewForm(bool wants);
    [[nodiscard]] const std::optional<AlbumReviewStats>& reviewStats() const noexcept { return reviewStats_; }
    [[nodiscard]] AlbumReviewStatsValue reviewStatsValue() const;
    [[nodiscard]] const std::optional<AlbumReview>& userReview() const noexcept { return userReview_; }
    [[nodiscard]] AlbumReviewValue userReviewValue() const;
    [[nodiscard]] const std::vector<AlbumReview>& reviews() const noexcept { return reviews_; }
    [[nodiscard]] QVariantList reviewList() const;
    [[nodiscard]] const std::optional<std::string>& reviewsContinuation() const noexcept {
        return reviewsContinuation_;
    }
    [[nodiscard]] bool hasMoreReviews() const noexcept { return reviewsContinuation_.has_value(); }
    [[nodiscard]] bool isLoadingMoreReviews() const noexcept { return isLoadingMoreReviews_; }
    [[nodiscard]] QString reviewFailure() const { return reviewFailure_.value_or(QString()); }
    [[nodiscard]] bool canReview() const;

    // The local progress and statistics, read again.
    Q_INVOKABLE void reloadLocal();
    // The page's load: the local progress, the preview and the first page of reviews. Stopping it (the page
    // goes away) puts back the state it had set to loading.
    Q_INVOKABLE void load();
    Q_INVOKABLE void stopLoad();
    Q_INVOKABLE void performPrimaryAction();
    // The get and download behind "Get It" and "Download"; one at a time.
    void getAndKeep();
    Q_INVOKABLE void practiceStep(const QString& stepID);
    Q_INVOKABLE void resetStep(const QString& stepID);
    // Starts the album over.
    Q_INVOKABLE void restart();
    Q_INVOKABLE void toggleTextFavorite(const QString& stepID);
    Q_INVOKABLE void toggleAlbumFavorite();

    Q_INVOKABLE void loadReviews();
    Q_INVOKABLE void loadMoreReviews();
    // Answers through `reviewSaved`.
    Q_INVOKABLE void saveReview(int rating, const QString& title, const QString& text);
    Q_INVOKABLE void deleteReview();

signals:
    void stateChanged();
    void previewChanged();
    void progressChanged();
    void factsChanged();
    void isDownloadingChanged();
    void failureChanged();
    void stepRowsChanged();
    void statsValuesChanged();
    void reviewsStateChanged();
    void wantsReviewFormChanged();
    void reviewsChanged();
    void isLoadingMoreReviewsChanged();
    void reviewFailureChanged();
    // A save ended: `saved` when the review was stored and the first page read again.
    void reviewSaved(bool saved);

private:
    void setState(AlbumLoadState state);
    void setPreview(std::optional<AlbumPreview> preview);
    void setProgress(std::optional<KeptAlbumProgress> progress);
    void setStats(std::optional<AlbumRunStats> stats);
    void setDownloading(bool downloading);
    void setFailure(std::optional<QString> failure);
    void setReviewsState(AlbumLoadState state);
    void setLoadingMoreReviews(bool loading);
    void setReviewFailure(std::optional<QString> failure);
    void pageChanged();
    void keep(const AlbumDownload& download);
    void downloadFailed(const std::exception_ptr& error);
    void finishDownload();
    // The first page of reviews, then `done`; the stop is the page load's when the load asked.
    void fetchFirstReviews(std::stop_token stop, std::function<void()> done);
    // Runs one change of the album's stored data, then shows what is stored.
    void applyChange(const std::function<void()>& change);
    [[nodiscard]] const KeptAlbumProgress::Step* step(const QString& stepID) const;
    void openStep(const AlbumRunStep& step);
    [[nodiscard]] bool isLoadingPage() const;

    Uuid albumID_;
    AlbumsModel& albums_;
    AlbumLoadState state_;
    std::optional<AlbumPreview> preview_;
    std::optional<KeptAlbumProgress> progress_;
    std::optional<AlbumRunStats> stats_;
    bool isDownloading_ = false;
    std::optional<QString> failure_;
    AlbumLoadState reviewsState_;
    bool wantsReviewForm_ = false;
    std::optional<AlbumReviewStats> reviewStats_;
    std::optional<AlbumReview> userReview_;
    std::vector<AlbumReview> reviews_;
    bool isLoadingMoreReviews_ = false;
    std::optional<QString> reviewFailure_;
    std::optional<std::string> reviewsContinuation_;
    std::shared_ptr<std::stop_source> loadStop_;
};

} // namespace keystrel
