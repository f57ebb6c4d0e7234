#pragma once

#include "app/home/model/SpeedChart.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace keystrel {

// The speed chart card draws a plot only for a chart with at least one measured slot, else its empty text.
[[nodiscard]] bool showsSpeedPlot(const std::optional<SpeedChart>& chart);

// The measured slot nearest to the selected x position; the earlier one on a tie. None without a selection
// or without measured slots.
[[nodiscard]] std::optional<SpeedChart::Slot> pickedSlot(const SpeedChart& chart,
                                                         std::optional<int64_t> picked);

// The x axis runs from 0.4 before the first slot to 0.4 after the last one, counting every slot of the
// chart, and spans at least two positions.
[[nodiscard]] std::pair<double, double> speedPlotDomain(const SpeedChart& chart);

// The axis label at an x value: the label of the slot at that position, none between positions.
[[nodiscard]] std::optional<std::string> speedAxisLabel(const SpeedChart& chart, double value);

// "%lld WPM" with the rounded speed: the callout's first line and a point's spoken value.
[[nodiscard]] std::string slotSpeedText(const SpeedChart::Slot& slot, const HomeLocale& locale);

// The picked slot's callout, top to bottom: its speed, its period and, for calendar ranges, how many runs it
// averages.
[[nodiscard]] std::vector<std::string> speedCallout(const SpeedChart& chart, const SpeedChart::Slot& slot,
                                                    const HomeLocale& locale);

} // namespace keystrel
