/*
 * Decides whether entrance and hover effects run and how strong they are; either motion switch
 * turns both off.
 */
#include "app/ui/rules/Motion.h"

#include <algorithm>

namespace keystrel::ui {

bool entranceMayAnimate(std::optional<double> secondsSincePageEntry, bool reduceMotion,
                        bool reducesAppMotion) {
    return secondsSincePageEntry && !reduceMotion && !reducesAppMotion &&
           *secondsSincePageEntry < entranceWindowSeconds;
}

double entranceDelaySeconds(int order) {
    // Order 9 is held at 6 and waits 0.21 seconds; negative orders wait none.
    return std::clamp(order, 0, entranceLastDelayedOrder) * entranceStepSeconds;
}

bool hoverIsActive(bool hovered, bool enabled, bool reduceMotion, bool reducesAppMotion) {
    return hovered && enabled && !reduceMotion && !reducesAppMotion;
}

double hoverScale(bool active, std::optional<double> maxGrowth, double longestSide) {
    if (!active) {
        return 1;
    }
    if (!maxGrowth || !(longestSide > 0)) {
        return hoverLargestScale;
    }
    // Growth spreads over two edges, hence the doubling: 4 on a side of 200 gives 1.04.
    return std::min(hoverLargestScale, 1 + 2 * *maxGrowth / longestSide);
}

} // namespace keystrel::ui
