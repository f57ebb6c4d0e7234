#pragma once

#include "api/albums/AlbumPreview.h"
#include "api/reviews/AlbumReview.h"
#include "data/albums/AlbumResults.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace keystrel {

// The album's facts from the kept copy, else the preview, else empty.
class AlbumFactsValue {
    Q_GADGET
    QML_VALUE_TYPE(albumFacts)
    QML_UNCREATABLE("the album page model makes its facts")

    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QString owner MEMBER owner_ CONSTANT)
    Q_PROPERTY(QString description MEMBER description_ CONSTANT)
    Q_PROPERTY(QString category MEMBER category_ CONSTANT)
    Q_PROPERTY(QString coverURL MEMBER coverURL_ CONSTANT)
    // "free" or "paid".
    Q_PROPERTY(QString pricing MEMBER pricing_ CONSTANT)
    // "casual" or "challenging".
    Q_PROPERTY(QString kind MEMBER kind_ CONSTANT)
    Q_PROPERTY(int textsCount MEMBER textsCount_ CONSTANT)
    Q_PROPERTY(double rating MEMBER rating_ CONSTANT)
    Q_PROPERTY(int reviews MEMBER reviews_ CONSTANT)
    Q_PROPERTY(int acquisitions MEMBER acquisitions_ CONSTANT)

public:
    AlbumFactsValue();
    explicit AlbumFactsValue(const KeptAlbumProgress& kept);
    explicit AlbumFactsValue(const AlbumMetadata& metadata);

    [[nodiscard]] QString title() const { return title_; }
    [[nodiscard]] QString owner() const { return owner_; }
    [[nodiscard]] QString description() const { return description_; }
    [[nodiscard]] QString category() const { return category_; }
    [[nodiscard]] QString coverURL() const { return coverURL_; }
    [[nodiscard]] QString pricing() const { return pricing_; }
    [[nodiscard]] QString kind() const { return kind_; }
    [[nodiscard]] int textsCount() const { return textsCount_; }
    [[nodiscard]] double rating() const { return rating_; }
    [[nodiscard]] int reviews() const { return reviews_; }
    [[nodiscard]] int acquisitions() const { return acquisitions_; }

    friend bool operator==(const AlbumFactsValue&, const AlbumFactsValue&) = default;

private:
    template <typename Record>
    AlbumFactsValue(const Record& album, int64_t texts, AlbumPricing pricing, AlbumKind kind);

    QString title_;
    QString owner_;
    QString description_;
    QString category_;
    QString coverURL_;
    QString pricing_;
    QString kind_;
    int textsCount_ = 0;
    double rating_ = 0;
    int reviews_ = 0;
    int acquisitions_ = 0;
};

// One row of the texts card. A row numbers its step by its place: the service's sequences may skip, repeat
// or start at 0, so the lock line names the row before it.
class AlbumStepRowValue {
    Q_GADGET
    QML_VALUE_TYPE(albumStepRow)
    QML_UNCREATABLE("the album page model makes the step rows")

    Q_PROPERTY(QString key MEMBER key_ CONSTANT)
    // Empty for a row of the preview.
    Q_PROPERTY(QString stepID MEMBER stepID_ CONSTANT)
    Q_PROPERTY(int number MEMBER number_ CONSTANT)
    Q_PROPERTY(QString numberText MEMBER numberText_ CONSTANT)
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    // "locked", "open" or "passed".
    Q_PROPERTY(QString state MEMBER state_ CONSTANT)
    // The lock line or the requirements.
    Q_PROPERTY(QString secondLine MEMBER secondLine_ CONSTANT)
    Q_PROPERTY(int attempts MEMBER attempts_ CONSTANT)
    Q_PROPERTY(double bestWpm MEMBER bestWpm_ CONSTANT)
    Q_PROPERTY(QString bestWpmText MEMBER bestWpmText_ CONSTANT)
    Q_PROPERTY(QString attemptsText MEMBER attemptsText_ CONSTANT)
    Q_PROPERTY(bool isFavorite MEMBER isFavorite_ CONSTANT)
    Q_PROPERTY(bool isNext MEMBER isNext_ CONSTANT)
    // Kept steps have the favourite, practice and reset actions.
    Q_PROPERTY(bool hasActions MEMBER hasActions_ CONSTANT)
    Q_PROPERTY(bool canReset MEMBER canReset_ CONSTANT)

public:
    AlbumStepRowValue() = default;
    // A kept step at `number`; `isNext` when it is the step to practise now.
    AlbumStepRowValue(const KeptAlbumProgress::Step& entry, int number, bool isNext);
    // A text of the preview at `number`: the first is open, the others locked.
    AlbumStepRowValue(const AlbumPreview::Text& text, int number);

    [[nodiscard]] QString key() const { return key_; }
    [[nodiscard]] QString stepID() const { return stepID_; }
    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] QString numberText() const { return numberText_; }
    [[nodiscard]] QString title() const { return title_; }
    [[nodiscard]] QString state() const { return state_; }
    [[nodiscard]] QString secondLine() const { return secondLine_; }
    [[nodiscard]] int attempts() const { return attempts_; }
    [[nodiscard]] double bestWpm() const { return bestWpm_; }
    [[nodiscard]] QString bestWpmText() const { return bestWpmText_; }
    [[nodiscard]] QString attemptsText() const { return attemptsText_; }
    [[nodiscard]] bool isFavorite() const { return isFavorite_; }
    [[nodiscard]] bool isNext() const { return isNext_; }
    [[nodiscard]] bool hasActions() const { return hasActions_; }
    [[nodiscard]] bool canReset() const { return canReset_; }

    friend bool operator==(const AlbumStepRowValue&, const AlbumStepRowValue&) = default;

private:
    AlbumStepRowValue(const QString& key, int number, const std::string& title, const QString& state,
                      const StepConditions& conditions);

    QString key_;
    QString stepID_;
    int number_ = 0;
    QString numberText_;
    QString title_;
    QString state_;
    QString secondLine_;
    int attempts_ = 0;
    double bestWpm_ = 0;
    QString bestWpmText_;
    QString attemptsText_;
    bool isFavorite_ = false;
    bool isNext_ = false;
    bool hasActions_ = false;
    bool canReset_ = false;
};

// The statistics card's figures of the current run; not valid while an album that is not kept is loading.
class AlbumStatsValue {
    Q_GADGET
    QML_VALUE_TYPE(albumStats)
    QML_UNCREATABLE("the album page model makes its statistics")

    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(double averageWpm READ averageWpm CONSTANT)
    Q_PROPERTY(double bestWpm READ bestWpm CONSTANT)
    Q_PROPERTY(double averageAccuracy READ averageAccuracy CONSTANT)
    Q_PROPERTY(double averageCpm READ averageCpm CONSTANT)
    Q_PROPERTY(int sessions READ sessions CONSTANT)
    Q_PROPERTY(int textsDone READ textsDone CONSTANT)
    // Whether a session has been run, so that the figures mean something.
    Q_PROPERTY(bool hasFigures READ hasFigures CONSTANT)

public:
    AlbumStatsValue() = default;
    explicit AlbumStatsValue(const AlbumRunStats& stats) : stats_(stats) {}

    [[nodiscard]] bool isValid() const { return stats_.has_value(); }
    [[nodiscard]] double averageWpm() const { return stats_ ? stats_->averageWpm : 0; }
    [[nodiscard]] double bestWpm() const { return stats_ ? stats_->bestWpm : 0; }
    [[nodiscard]] double averageAccuracy() const { return stats_ ? stats_->averageAccuracy : 0; }
    [[nodiscard]] double averageCpm() const { return stats_ ? stats_->averageCpm : 0; }
    [[nodiscard]] int sessions() const;
    [[nodiscard]] int textsDone() const;
    [[nodiscard]] bool hasFigures() const { return stats_ && stats_->sessions > 0; }

    friend bool operator==(const AlbumStatsValue&, const AlbumStatsValue&) = default;

private:
    std::optional<AlbumRunStats> stats_;
};

// The album's rating figures from the service; not valid before they came.
class AlbumReviewStatsValue {
    Q_GADGET
    QML_VALUE_TYPE(albumReviewStats)
    QML_UNCREATABLE("the album page model makes its review statistics")

    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(double averageRating READ averageRating CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    // Five numbers, one-star first.
    Q_PROPERTY(QList<int> counts READ counts CONSTANT)

public:
    AlbumReviewStatsValue() = default;
    explicit AlbumReviewStatsValue(const AlbumReviewStats& stats) : stats_(stats) {}

    [[nodiscard]] bool isValid() const { return stats_.has_value(); }
    [[nodiscard]] double averageRating() const { return stats_ ? stats_->averageRating : 0; }
    [[nodiscard]] int count() const;
    [[nodiscard]] QList<int> counts() const;

    friend bool operator==(const AlbumReviewStatsValue&, const AlbumReviewStatsValue&) = default;

private:
    std::optional<AlbumReviewStats> stats_;
};

} // namespace keystrel
