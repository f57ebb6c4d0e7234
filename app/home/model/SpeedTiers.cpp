/*
 * Places a whole-number speed in one of the tiers that begin at the bounds in tierStarts, and
 * derives the meter's fill, colour fraction and texts from that tier. speedTier is the base: the
 * progress and the texts both ask it for the bounds, and a tier without a next level means the top
 * has been reached. The cockpit's figures are rounded separately from the loaded statistics.
 */
#include "app/home/model/SpeedTiers.h"

#include "app/home/model/HomeFigures.h"
#include "app/results/model/SpeedSummary.h"
#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <limits>

namespace keystrel {

namespace {

// The lower bound of every tier below the top one, in order; each tier ends where the next begins.
constexpr std::array<int64_t, 7> tierStarts{0, 20, 40, 50, 60, 80, 100};

// Must stay equal to the last entry of tierStarts: speedTier relies on it to return before the
// lookup of the next bound could run past the array.
constexpr int64_t topSpeed = 100;

} // namespace

SpeedTier speedTier(int64_t wpm) {
    if (wpm >= topSpeed) {
        return {topSpeed, topSpeed, std::nullopt};
    }
    // The search stops at the last start the speed has reached. A speed of 45 passes 20 and 40 but
    // not 50, which gives the tier from 40 to 50; a negative speed stays in the first tier.
    std::size_t tier = 0;
    while (tier + 1 < tierStarts.size() && wpm >= tierStarts[tier + 1]) {
        ++tier;
    }
    const int64_t upper = tierStarts[tier + 1];
    return {tierStarts[tier], upper, ui::speedLevel(upper)};
}

double speedTierProgress(int64_t wpm) {
    const SpeedTier tier = speedTier(wpm);
    const int64_t span = tier.upper - tier.lower;
    // The top tier has equal bounds, so it must leave here before the division.
    if (span < 1) {
        return 1;
    }
    // Both operands become doubles before the subtraction, so an extreme speed can't overflow. For
    // 45 this is 5 of 10, or 0.5.
    const double progress =
        (static_cast<double>(wpm) - static_cast<double>(tier.lower)) / static_cast<double>(span);
    return std::clamp(progress, 0.04, 1.0);
}

double speedTierColorFraction(int64_t wpm) {
    return std::min(1.0, static_cast<double>(wpm) / static_cast<double>(topSpeed));
}

CockpitFigures CockpitFigures::from(const std::optional<HomeStats>& stats) {
    if (!stats) {
        return {};
    }
    // The values are matched to the fields by position, so their order must follow the declaration
    // of CockpitFigures.
    return {headlineWpm(stats),
            roundedWhole(stats->rankedRecentWpm),
            roundedWhole(stats->recentWpm),
            roundedWhole(stats->bestWpm),
            stats->rankedSessions,
            stats->languageSessions,
            stats->languageWordsTyped >= 1 ? stats->languageWordsTyped : stats->typedWords};
}

SpeedTierMeterTexts SpeedTierMeterTexts::make(int64_t wpm, int64_t bestWpm, const HomeLocale& locale) {
    SpeedTierMeterTexts texts;
    const SpeedTier tier = speedTier(wpm);
    if (tier.next) {
        int64_t missing = 0;
        // A hugely negative speed would overflow the difference, which is then held at the largest
        // value. An ordinary speed of 47 misses 3 to reach 50.
        if (__builtin_sub_overflow(tier.upper, wpm, &missing)) {
            missing = std::numeric_limits<int64_t>::max();
        }
        missing = std::max<int64_t>(1, missing);
        const std::string number = wholeText(locale.locale, missing, false);
        texts.progress = localizedText(locale, QT_TRANSLATE_N_NOOP("Home", "%lld WPM to the next level"),
                                       {number}, missing);
        texts.accessibilityValue = localizedText(locale, QT_TRANSLATE_N_NOOP("Home", "%lld WPM to %@"),
                                                 {number, locale.text(speedLevelTitle(*tier.next))}, missing);
    } else {
        texts.isTopTier = true;
        texts.progress = locale.text(QT_TRANSLATE_NOOP("Home", "Top speed tier reached"));
        texts.accessibilityValue = texts.progress;
    }
    if (bestWpm >= 1) {
        texts.best = localizedText(locale, QT_TRANSLATE_NOOP("Home", "Best %@ WPM"),
                                   {wholeText(locale.locale, bestWpm)});
    }
    return texts;
}

} // namespace keystrel
