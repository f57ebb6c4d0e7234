#pragma once

#include "app/home/model/HomeLocale.h"
#include "app/ui/rules/Levels.h"
#include "data/queries/Statistics.h"

#include <cstdint>
#include <optional>
#include <string>

namespace keystrel {

// One speed tier of the cockpit's meter: its whole-number bounds and the level that starts at the upper
// bound. The top tier starts and ends at 100 and has no next level.
struct SpeedTier {
    int64_t lower = 0;
    int64_t upper = 0;
    std::optional<ui::SpeedLevel> next;

    friend bool operator==(const SpeedTier&, const SpeedTier&) = default;
};

[[nodiscard]] SpeedTier speedTier(int64_t wpm);

// How far the speed is through its tier: at least 0.04, so a sliver always shows, and a full bar at the top.
[[nodiscard]] double speedTierProgress(int64_t wpm);

// The fraction whose performance colour fills the tier meter: the speed over 100, at most 1.
[[nodiscard]] double speedTierColorFraction(int64_t wpm);

// The whole-number figures of the speed cockpit; all 0 before the first load.
struct CockpitFigures {
    int64_t tierWpm = 0;
    int64_t rankedWpm = 0;
    int64_t practiceWpm = 0;
    int64_t bestWpm = 0;
    int64_t rankedCount = 0;
    int64_t practiceCount = 0;
    // Words of the practice language, or of every language while there are none in it.
    int64_t wordsCount = 0;

    [[nodiscard]] static CockpitFigures from(const std::optional<HomeStats>& stats);

    friend bool operator==(const CockpitFigures&, const CockpitFigures&) = default;
};

// The tier meter's texts: the line above the bar, the best speed beside it (none below 1) and the spoken
// value of the whole meter.
struct SpeedTierMeterTexts {
    bool isTopTier = false;
    std::string progress;
    std::optional<std::string> best;
    std::string accessibilityValue;

    [[nodiscard]] static SpeedTierMeterTexts make(int64_t wpm, int64_t bestWpm, const HomeLocale& locale);

    friend bool operator==(const SpeedTierMeterTexts&, const SpeedTierMeterTexts&) = default;
};

} // namespace keystrel
