/*
 * Builds the read-only values that the album page shows, from either a kept album or the service's
 * preview. Each pair of public constructors passes its source on to one shared private
 * constructor, so both sources give facts and step rows of the same form. The statistics values
 * wrap an optional record and answer with zeros or an empty list while there is none.
 */
#include "AlbumPageValues.h"

#include "AlbumRecords.h"
#include "AlbumTexts.h"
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
    // A value outside the enumerators reads as locked, the state in which a step can't be
    // practised.
    return QStringLiteral("locked");
}

} // namespace

// Empty facts still carry valid words for pricing and kind, so a view doesn't meet an empty one.
AlbumFactsValue::AlbumFactsValue()
    : pricing_(pricingName(AlbumPricing::free)), kind_(kindName(AlbumKind::casual)) {}

// Works for both record types because they name the shared fields alike. The number of texts, the
// pricing and the kind are passed in, since the two records hold them differently.
template <typename Record>
AlbumFactsValue::AlbumFactsValue(const Record& album, int64_t texts, AlbumPricing pricing, AlbumKind kind)
    : title_(qText(album.title)), owner_(qText(album.ownerName)), description_(qText(album.description)),
      category_(qText(album.category)),
      coverURL_(album.coverImageURL ? qText(*album.coverImageURL) : QString()),
      pricing_(pricingName(pricing)), kind_(kindName(kind)), textsCount_(wholeNumber(texts)),
      rating_(album.averageRating), reviews_(wholeNumber(album.reviewsCount)),
      acquisitions_(wholeNumber(album.purchasesCount)) {}

// The kept record holds pricing and kind as numbers: 1 is paid or challenging, and any other value
// falls back to free or casual. The texts are counted from the kept steps.
AlbumFactsValue::AlbumFactsValue(const KeptAlbumProgress& kept)
    : AlbumFactsValue(kept.album, static_cast<int64_t>(kept.steps.size()),
                      kept.album.pricing == 1 ? AlbumPricing::paid : AlbumPricing::free,
                      kept.album.kind == 1 ? AlbumKind::challenging : AlbumKind::casual) {}

AlbumFactsValue::AlbumFactsValue(const AlbumMetadata& metadata)
    : AlbumFactsValue(metadata, metadata.textsCount, metadata.pricing, metadata.kind) {}

AlbumStepRowValue::AlbumStepRowValue(const QString& key, int number, const std::string& title,
                                     const QString& state, const StepConditions& conditions)
    : key_(key), number_(number), numberText_(AlbumTexts::stepNumberText(number)), title_(qText(title)),
      state_(state) {
    // The lock line names the row before, so it needs a number of at least 2: locked row 3 points
    // to row 2. A locked first row has none before it and shows its requirements instead.
    if (state == QLatin1String("locked") && number >= 2) {
        secondLine_ = AlbumTexts::lockedStepText(number);
    } else {
        secondLine_ = AlbumTexts::stepRequirementsText(conditions.minimumAttempts, conditions.minimumWpm,
                                                       conditions.minimumAccuracy)
                          .value_or(QString());
    }
}

AlbumStepRowValue::AlbumStepRowValue(const KeptAlbumProgress::Step& entry, int number, bool isNext)
    : AlbumStepRowValue(idText(entry.step.id), number, entry.step.title, stepStateName(entry.step.state),
                        entry.step.conditions) {
    const AlbumRunStep& step = entry.step;
    // The shared constructor has already set the key to the step's id. Only kept steps get a step
    // id, which is how the page's actions find them.
    stepID_ = key_;
    attempts_ = wholeNumber(step.attemptCount);
    bestWpm_ = step.bestWpm;
    bestWpmText_ = AlbumTexts::bestWpmText(step.bestWpm);
    attemptsText_ = AlbumTexts::attemptCountText(step.attemptCount);
    isFavorite_ = entry.isFavorite;
    isNext_ = isNext;
    hasActions_ = true;
    // There must be something to reset: an open step with no attempts can't be reset, one with a
    // single attempt can.
    canReset_ = step.state == AlbumRunStep::State::passed || step.attemptCount > 0;
}

// A preview has no run, so the state comes from the place alone: three texts read open, locked,
// locked. The step id stays empty and the actions stay off.
AlbumStepRowValue::AlbumStepRowValue(const AlbumPreview::Text& text, int number)
    : AlbumStepRowValue(idText(text.id), number, text.title,
                        number == 1 ? QStringLiteral("open") : QStringLiteral("locked"),
                        StepConditions{text.conditions.minimumAttempts, text.conditions.minimumWpm,
                                       static_cast<float>(text.conditions.minimumAccuracy)}) {}

int AlbumStatsValue::sessions() const {
    // Zero stands both for no statistics and for no sessions; isValid tells them apart.
    return stats_ ? wholeNumber(stats_->sessions) : 0;
}

int AlbumStatsValue::textsDone() const {
    return stats_ ? wholeNumber(stats_->textsDone) : 0;
}

int AlbumReviewStatsValue::count() const {
    return stats_ ? wholeNumber(stats_->count) : 0;
}

QList<int> AlbumReviewStatsValue::counts() const {
    QList<int> counts;
    // Without statistics the list is empty and not five zeros, so a view must not index it before
    // checking isValid.
    if (stats_) {
        for (const int64_t count : stats_->counts) {
            counts << wholeNumber(count);
        }
    }
    return counts;
}

} // namespace keystrel
