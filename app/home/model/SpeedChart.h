#pragma once

#include "app/home/model/HomeLocale.h"
#include "data/queries/Statistics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// The speed over time of one range, ready to draw: one slot per run (last ten runs) or per time bucket,
// oldest first, each with its axis label and the longer text of a picked slot.
struct SpeedChart {
    struct Slot {
        int64_t index = 0;
        std::string label;
        std::string detail;
        // Absent for a bucket without practice runs.
        std::optional<double> wpm;
        int64_t runs = 0;

        friend bool operator==(const Slot&, const Slot&) = default;
    };

    SpeedRange range = SpeedRange::lastTenRuns;
    // Named apart from Qt's "slots" keyword, which the views that read it define as a macro.
    std::vector<Slot> slotList;

    // Bucket texts name the UTC day or month that the bucket covers, whatever the user's zone; a run's
    // detail is its moment in the user's zone.
    [[nodiscard]] static SpeedChart build(const SpeedHistory& history, const HomeLocale& locale);

    // The slots that have a speed: the points of the plot.
    [[nodiscard]] std::vector<Slot> measuredSlots() const;

    friend bool operator==(const SpeedChart&, const SpeedChart&) = default;
};

// The range picker's segment title ("10 Runs") and the chart's text when there is nothing to plot.
[[nodiscard]] std::string speedRangeTitle(SpeedRange range, const HomeLocale& locale);
[[nodiscard]] std::string speedRangeEmptyText(SpeedRange range, const HomeLocale& locale);

} // namespace keystrel
