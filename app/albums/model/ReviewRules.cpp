/*
 * Holds the limits that decide who may review and which star counts are allowed.
 */
#include "app/albums/model/ReviewRules.h"

#include <algorithm>

namespace keystrel {

bool mayReview(int64_t passedSteps, int64_t steps) {
    if (steps <= 0) {
        return false;
    }
    // The casts matter: integer division would turn 1 of 20 into 0.
    return static_cast<double>(passedSteps) / static_cast<double>(steps) >= 0.05;
}

int64_t savedRating(int64_t rating) {
    return std::clamp<int64_t>(rating, 1, 5);
}

int64_t drawnStars(int64_t stars, int64_t maximum) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp<int64_t>(stars, 0, std::max<int64_t>(maximum, 0));
}

} // namespace keystrel
