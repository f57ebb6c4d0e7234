#pragma once

#include <optional>

namespace keystrel {

// A rectangle of the window, in points.
struct FlightRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const FlightRect&, const FlightRect&) = default;
};

struct FlightFrame {
    FlightRect rect;
    double radius = 0;

    friend bool operator==(const FlightFrame&, const FlightFrame&) = default;
};

// How long a cover takes from its start to its landing frame, and how long a launched cover waits for its
// album page to say where it lands.
inline constexpr double coverFlightSeconds = 0.42;
inline constexpr double coverLaunchTimeoutSeconds = 0.6;

// The share of the way covered `seconds` after departure: an ease-out that overshoots by 1.25 % at three
// quarters of the flight and settles exactly on the landing frame from its end on.
[[nodiscard]] double coverFlightProgress(double seconds);

// Where a cover stands `secondsSinceDeparture` into its flight; at its start while it has not departed or
// has nowhere to land. The overshoot never makes a side shorter than one point or a radius negative.
[[nodiscard]] FlightFrame coverFlightFrame(const FlightFrame& from, const std::optional<FlightFrame>& to,
                                           std::optional<double> secondsSinceDeparture);

} // namespace keystrel
