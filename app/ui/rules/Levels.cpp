/*
 * Sorts a run's speed and accuracy into named levels by testing limits in order, so the first
 * match decides. Speed limits are exclusive: 40 is already average, and negative speeds count as
 * slow.
 */
#include "app/ui/rules/Levels.h"

namespace keystrel::ui {

SpeedLevel speedLevel(long long wordsPerMinute) {
    if (wordsPerMinute < 20) {
        return SpeedLevel::slow;
    }
    if (wordsPerMinute < 40) {
        return SpeedLevel::belowAverage;
    }
    if (wordsPerMinute < 50) {
        return SpeedLevel::average;
    }
    if (wordsPerMinute < 60) {
        return SpeedLevel::aboveAverage;
    }
    if (wordsPerMinute < 80) {
        return SpeedLevel::fast;
    }
    if (wordsPerMinute < 100) {
        return SpeedLevel::veryFast;
    }
    return SpeedLevel::extremelyFast;
}

AccuracyLevel accuracyLevel(float accuracyPercent) {
    if (accuracyPercent >= 100) {
        return AccuracyLevel::brilliant;
    }
    // Unlike the other limits this one is strict, so exactly 97.5 falls through to great.
    if (accuracyPercent > 97.5F) {
        return AccuracyLevel::excellent;
    }
    if (accuracyPercent >= 95) {
        return AccuracyLevel::great;
    }
    if (accuracyPercent >= 90) {
        return AccuracyLevel::good;
    }
    if (accuracyPercent >= 80) {
        return AccuracyLevel::average;
    }
    // Below 80, and a value that is not a number, since no comparison above holds for it.
    return AccuracyLevel::bad;
}

} // namespace keystrel::ui
