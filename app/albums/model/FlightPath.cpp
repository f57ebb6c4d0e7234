/*
 * Eases a cover between two frames, applying one share of the way to position, size and radius
 * alike.
 */
#include "app/albums/model/FlightPath.h"

#include <algorithm>

namespace keystrel {

double coverFlightProgress(double seconds) {
    const double t = seconds / coverFlightSeconds;
    // Written as a negation so that a NaN time also counts as not departed.
    if (!(t > 0)) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    const double u = t - 1.0;
    // Starts at 1 - 1.6 + 0.6 = 0; halfway, with u = -0.5, it has already reached 1 - 0.2 + 0.15 =
    // 0.95.
    return 1.0 + 1.6 * u * u * u + 0.6 * u * u;
}

FlightFrame coverFlightFrame(const FlightFrame& from, const std::optional<FlightFrame>& to,
                             std::optional<double> secondsSinceDeparture) {
    if (!to || !secondsSinceDeparture) {
        return from;
    }
    const double p = coverFlightProgress(*secondsSinceDeparture);
    const auto along = [p](double start, double end) { return start + (end - start) * p; };
    return {{along(from.rect.x, to->rect.x), along(from.rect.y, to->rect.y),
             std::max(1.0, along(from.rect.width, to->rect.width)),
             std::max(1.0, along(from.rect.height, to->rect.height))},
            std::max(0.0, along(from.radius, to->radius))};
}

} // namespace keystrel
