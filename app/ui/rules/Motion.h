#pragma once

#include <optional>

namespace keystrel::ui {

// The fixed numbers of the page entrance and the hover growth.
inline constexpr double entranceWindowSeconds = 0.65;
inline constexpr double entranceStepSeconds = 0.035;
inline constexpr int entranceLastDelayedOrder = 6;
inline constexpr double entranceWaitingScale = 0.94;
inline constexpr double entranceWaitingOffset = 8;
inline constexpr double hoverLargestScale = 1.055;

// A card may rise into place only when its page has an entry moment, no motion switch is on and it
// appears within the entrance window after that moment.
[[nodiscard]] bool entranceMayAnimate(std::optional<double> secondsSincePageEntry, bool reduceMotion,
                                      bool reducesAppMotion);

[[nodiscard]] double entranceDelaySeconds(int order);

// Whether the view counts as hovered for growth.
[[nodiscard]] bool hoverIsActive(bool hovered, bool enabled, bool reduceMotion, bool reducesAppMotion);

// The scale of a hovered view; `maxGrowth` caps how far each edge may move outward.
[[nodiscard]] double hoverScale(bool active, std::optional<double> maxGrowth, double longestSide);

} // namespace keystrel::ui
