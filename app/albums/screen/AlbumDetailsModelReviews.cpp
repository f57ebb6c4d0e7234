// An album page's reviews: the first page and the next ones, and writing and deleting the user's own.
#include "AlbumDetailsModel.h"
#include "AlbumRecords.h"
#include "AlbumTexts.h"
#include "AlbumsLog.h"
#include "AlbumsModel.h"
#include "app/albums/model/AlbumFailure.h"
#include "app/albums/model/ReviewRules.h"

#include <unordered_set>

namespace keystrel {

void AlbumDetailsModel::loadReviews() {
    // The empty token means that stopLoad does not reach this request, unlike the reviews fetched
    // by the page's load.
    fetchFirstReviews({}, {});
}

void AlbumDetailsModel::fetchFirstReviews(std::stop_token stop, std::function<void()> done) {
    const AlbumsServices& services = albums_.services();
    // A caller that passes `done` hears back on every path, here at once because no request is
    // made. saveReview relies on this to send its signal.
    if (!services.loader || !albums_.isAvailable()) {
        if (done) {
            done();
        }
        return;
    }
    // Kept for a cancelled request, which puts this state back instead of showing a failure.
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
                // Set before the loop below, which compares each review with it.
                userReview_ = std::move(page.userReview);
                reviews_.clear();
                for (AlbumReview& review : page.reviews) {
                    // The user's own review is held apart and left out of the list. With A, B and
                    // C on the page and B the user's own, the list gets A and C.
                    if (!userReview_ || review.id != userReview_->id) {
                        reviews_.push_back(std::move(review));
                    }
                }
                // Paging starts over from this page, whatever had been loaded before. An empty
                // token means there is no next page.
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
            // Called after the state is set, and after a failure or a cancellation too, so it
            // tells that the request has ended and not that it succeeded.
            if (done) {
                done();
            }
        });
}

void AlbumDetailsModel::loadMoreReviews() {
    const AlbumsServices& services = albums_.services();
    // No continuation means that no first page has come yet or that the last page was reached. The
    // flag keeps two requests from asking for the same page.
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
            // The continuation stays as it was, so the next call asks for the same page again.
            if (!result.succeeded()) {
                reportAlbumFailure(*albums_.services().telemetry, "Loading more reviews failed",
                                   result.error());
                setLoadingMoreReviews(false);
                return;
            }
            AlbumReviewPage& page = result.value();
            // Pages can overlap when reviews change between two requests, so those already shown
            // are skipped by id. With A and B listed and C the user's own, a page of B, C and D
            // adds only D.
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
            // Each page brings the token for the one after it. When it brings none, the guard at
            // the top ends further calls.
            reviewsContinuation_ = std::move(page.continuationToken);
            emit reviewsChanged();
            setLoadingMoreReviews(false);
        });
}

void AlbumDetailsModel::saveReview(int rating, const QString& title, const QString& text) {
    const AlbumsServices& services = albums_.services();
    // Each call ends in one reviewSaved signal: false here or when the service refuses, true once
    // the reviews were asked for again.
    if (!services.loader) {
        emit reviewSaved(false);
        return;
    }
    // Clears the text of an earlier failure, so it doesn't stand beside the new attempt.
    setReviewFailure(std::nullopt);
    const int64_t stars = savedRating(rating);
    // Trimming comes before cutting, so blanks at the start don't use up the allowed length. The
    // text below is treated the same way.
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
            // Tracked only after the service took the review, with the rating that was sent and
            // not the one passed in.
            albums_.services().telemetry->track(
                TelemetryEnvelope::EventKind{"AlbumDetails_ReviewSubmitted", {}},
                {{"AlbumId", idText(albumID_).toStdString()}, {"Rating", std::to_string(stars)}});
            // The signal waits for the reviews, so a view that reacts to it can already find the
            // new ones. It is true even if fetching them fails, because the review itself was
            // saved.
            fetchFirstReviews({}, [this] { emit reviewSaved(true); });
        });
}

void AlbumDetailsModel::deleteReview() {
    const AlbumsServices& services = albums_.services();
    // Unlike saving, deleting sends no signal of its own. Its outcome shows in the review failure
    // or in the reviews fetched again.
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
            // The own review, the list and the rating figures are all taken anew from the service
            // instead of being adjusted here.
            fetchFirstReviews({}, {});
        });
}

} // namespace keystrel
