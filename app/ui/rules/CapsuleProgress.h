#pragma once

namespace keystrel::ui {

// The covered share of a capsule progress bar: the value held to 0…1, and 0 for a value that is not a number.
[[nodiscard]] double capsuleFraction(double value);

// The length of the bar's fill in a track `width` long and `height` high: the covered share of the width, at
// least one height so that any progress shows as a full circle, and never longer than the track. 0 draws no
// fill at all.
[[nodiscard]] double capsuleFillWidth(double fraction, double width, double height);

} // namespace keystrel::ui
