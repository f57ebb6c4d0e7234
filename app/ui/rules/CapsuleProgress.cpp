/*
 * Turns a progress value into a drawn length, with negated comparisons that send NaN to 0.
 */
#include "app/ui/rules/CapsuleProgress.h"

#include <algorithm>

namespace keystrel::ui {

double capsuleFraction(double value) {
    if (!(value > 0)) {
        return 0;
    }
    return std::min(value, 1.0);
}

double capsuleFillWidth(double fraction, double width, double height) {
    if (!(fraction > 0) || !(width > 0)) {
        return 0;
    }
    // In a 100 by 8 track, fraction 0.02 gives 8 instead of 2.
    return std::min(std::max(width * fraction, height), width);
}

} // namespace keystrel::ui
