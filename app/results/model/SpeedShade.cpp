#include "app/results/model/SpeedShade.h"

#include <algorithm>
#include <cmath>

namespace keystrel {

SpeedShade speedShade(double rank) noexcept {
    // A rank that is not a number counts as the slowest end.
    const double share = std::isnan(rank) ? 0.0 : std::clamp(rank / 10.0, 0.0, 1.0);
    const double grey = 80.0 * share / 255.0;
    return {grey, (100.0 + 150.0 * share) / 255.0, grey};
}

bool speedShadeTakesBlackText(double rank) noexcept {
    return rank / 10.0 > 0.5;
}

} // namespace keystrel
