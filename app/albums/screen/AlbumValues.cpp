/*
 * Turns album records into Qt types for the screen. A kept album is converted once, in its
 * constructor, while a review keeps its record and converts a field each time it is read. An
 * absent record or optional field becomes an empty string, zero or an invalid date, so callers
 * need no null check of their own.
 */
#include "AlbumValues.h"

#include "AlbumRecords.h"
#include "AlbumTexts.h"
#include "app/support/TextConversion.h"

namespace keystrel {

KeptAlbumValue::KeptAlbumValue(const KeptAlbum& kept, const QDateTime& now)
    : id_(idText(kept.album.id)), title_(qText(kept.album.title)),
      coverURL_(kept.album.coverImageURL ? qText(*kept.album.coverImageURL) : QString()),
      isFavorite_(kept.album.isFavorite), passed_(wholeNumber(kept.passed)), total_(wholeNumber(kept.total)),
      fraction_(kept.fraction()), completed_(kept.status == AlbumRun::Status::completed) {
    // Without an attempt this stays nullopt rather than an invalid date, so the status text is
    // told plainly that there is none.
    const std::optional<QDateTime> last =
        kept.lastAttemptAt ? std::optional(dateTime(*kept.lastAttemptAt)) : std::nullopt;
    statusText_ = AlbumTexts::keptStatusText(kept.passed, kept.total, completed_, last, now);
}

QString AlbumReviewValue::id() const {
    return review_ ? idText(review_->id) : QString();
}

QString AlbumReviewValue::displayName() const {
    return review_ ? qText(review_->displayName) : QString();
}

QString AlbumReviewValue::pictureURL() const {
    return review_ && review_->pictureURL ? qText(*review_->pictureURL) : QString();
}

QString AlbumReviewValue::title() const {
    return review_ ? qText(review_->title) : QString();
}

QString AlbumReviewValue::body() const {
    return review_ ? qText(review_->body) : QString();
}

int AlbumReviewValue::rating() const {
    return review_ ? wholeNumber(review_->rating) : 0;
}

QDateTime AlbumReviewValue::createdAt() const {
    return review_ && review_->createdAt ? dateTime(*review_->createdAt) : QDateTime();
}

} // namespace keystrel
