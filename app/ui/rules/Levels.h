/*
 * Names the speed and accuracy levels, lists them from lowest to highest for iteration, and
 * declares the functions that pick one from a number.
 */
#pragma once

#include <array>

namespace keystrel::ui {

enum class SpeedLevel { slow, belowAverage, average, aboveAverage, fast, veryFast, extremelyFast };

enum class AccuracyLevel { bad, average, good, great, excellent, brilliant };

inline constexpr std::array allSpeedLevels{
    SpeedLevel::slow, SpeedLevel::belowAverage, SpeedLevel::average,      SpeedLevel::aboveAverage,
    SpeedLevel::fast, SpeedLevel::veryFast,     SpeedLevel::extremelyFast};

// Kept by hand in step with the enum: a new level missing here compiles but is skipped by loops
// over the array.
inline constexpr std::array allAccuracyLevels{AccuracyLevel::bad,       AccuracyLevel::average,
                                              AccuracyLevel::good,      AccuracyLevel::great,
                                              AccuracyLevel::excellent, AccuracyLevel::brilliant};

// Callers round the run's speed to whole words per minute first.
[[nodiscard]] SpeedLevel speedLevel(long long wordsPerMinute);

[[nodiscard]] AccuracyLevel accuracyLevel(float accuracyPercent);

} // namespace keystrel::ui
