/*
 * Two read-only value types that carry album data into QML. A kept album copies its fields when it
 * is made, and its status line is fixed at that moment. A review wraps an optional record, and its
 * getters answer from that record or with a neutral default. Neither type has a setter or a change
 * signal, so a changed record reaches a row only as a new value.
 */
#pragma once

#include "api/reviews/AlbumReview.h"
#include "data/albums/AlbumResults.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// One kept album as its row in My Albums reads it.
class KeptAlbumValue {
    Q_GADGET
    QML_VALUE_TYPE(keptAlbum)
    QML_UNCREATABLE("the albums model makes the kept albums")

    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString coverURL READ coverURL CONSTANT)
    Q_PROPERTY(bool isFavorite READ isFavorite CONSTANT)
    Q_PROPERTY(int passed READ passed CONSTANT)
    Q_PROPERTY(int total READ total CONSTANT)
    Q_PROPERTY(double fraction READ fraction CONSTANT)
    Q_PROPERTY(bool completed READ completed CONSTANT)
    Q_PROPERTY(QString statusText READ statusText CONSTANT)

public:
    // Gives empty texts, zero counts and false flags through the member initialisers below.
    KeptAlbumValue() = default;
    // The status line reads the last attempt against now.
    KeptAlbumValue(const KeptAlbum& kept, const QDateTime& now);

    [[nodiscard]] QString id() const { return id_; }
    [[nodiscard]] QString title() const { return title_; }
    [[nodiscard]] QString coverURL() const { return coverURL_; }
    [[nodiscard]] bool isFavorite() const { return isFavorite_; }
    [[nodiscard]] int passed() const { return passed_; }
    [[nodiscard]] int total() const { return total_; }
    [[nodiscard]] double fraction() const { return fraction_; }
    [[nodiscard]] bool completed() const { return completed_; }
    [[nodiscard]] QString statusText() const { return statusText_; }

    // Compares every field, the finished status text included. Two values made from the same
    // record at different times therefore differ once the passing of time has changed that text.
    friend bool operator==(const KeptAlbumValue&, const KeptAlbumValue&) = default;

private:
    QString id_;
    QString title_;
    QString coverURL_;
    bool isFavorite_ = false;
    int passed_ = 0;
    int total_ = 0;
    double fraction_ = 0;
    // Taken from the run's status, not worked out from passed_ and total_.
    bool completed_ = false;
    QString statusText_;
};

// One review as its row reads it; the user's own review is not valid while there is none.
class AlbumReviewValue {
    Q_GADGET
    QML_VALUE_TYPE(albumReview)
    QML_UNCREATABLE("the album page model makes the reviews")

    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString pictureURL READ pictureURL CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString body READ body CONSTANT)
    Q_PROPERTY(int rating READ rating CONSTANT)
    Q_PROPERTY(bool isEdited READ isEdited CONSTANT)
    Q_PROPERTY(bool hasDate READ hasDate CONSTANT)
    // Invalid without a date.
    Q_PROPERTY(QDateTime createdAt READ createdAt CONSTANT)

public:
    AlbumReviewValue() = default;
    // A value made this way is valid whatever the record holds, even when its texts are empty.
    explicit AlbumReviewValue(AlbumReview review) : review_(std::move(review)) {}

    [[nodiscard]] bool isValid() const { return review_.has_value(); }
    [[nodiscard]] QString id() const;
    [[nodiscard]] QString displayName() const;
    [[nodiscard]] QString pictureURL() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString body() const;
    [[nodiscard]] int rating() const;
    [[nodiscard]] bool isEdited() const { return review_ && review_->isEdited; }
    // Tells a review without a date from one with a date, so a row need not test createdAt for
    // validity.
    [[nodiscard]] bool hasDate() const { return review_ && review_->createdAt.has_value(); }
    [[nodiscard]] QDateTime createdAt() const;

    friend bool operator==(const AlbumReviewValue&, const AlbumReviewValue&) = default;

private:
    // Empty means there is no review: texts read as empty, rating as 0, both flags as false and
    // the date as invalid. Check isValid before reading meaning into those defaults.
    std::optional<AlbumReview> review_;
};

} // namespace keystrel
