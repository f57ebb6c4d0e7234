/*
 * Checks the helpers that prepare a SpeedChart for drawing: which slot a pointer position picks,
 * how far the axis reaches, which positions carry a label, whether there is a plot to show and
 * what the callout says. The charts are put together by hand in chartWith rather than through
 * SpeedChart::build, so each case controls which indexes have a speed.
 */
#include "HomeTestSupport.h"
#include "app/home/model/SpeedPlot.h"

#include <gtest/gtest.h>

using namespace keystrel;

namespace {

std::string tagged(char tag, int64_t index) {
    std::string text(1, tag);
    text += std::to_string(index);
    return text;
}

// Ten slots labelled "L0" … "L9"; only the given ones have a speed.
SpeedChart chartWith(SpeedRange range, std::map<int64_t, double> speeds, int64_t count = 10) {
    SpeedChart chart{range, {}};
    for (int64_t i = 0; i < count; ++i) {
        const auto found = speeds.find(i);
        // A slot with a speed gets 3 runs and one without gets 0, so tests of the singular text
        // must set runs themselves.
        chart.slotList.push_back({i, tagged('L', i), tagged('D', i),
                                  found == speeds.end() ? std::nullopt : std::optional<double>(found->second),
                                  found == speeds.end() ? 0 : 3});
    }
    return chart;
}

} // namespace

TEST(SpeedPlot, PicksTheNearestMeasuredSlotAndTheEarlierOnATie) {
    const SpeedChart chart = chartWith(SpeedRange::week, {{2, 40}, {4, 50}});
    struct Case {
        std::optional<int64_t> picked;
        std::optional<int64_t> slot;
    };
    // Position 3 is one step from both 2 and 4, so the earlier wins. The extreme values guard the
    // distance arithmetic: 4 minus INT64_MIN does not fit in int64_t.
    const std::vector<Case> cases{
        {std::nullopt, std::nullopt}, {3, 2}, {9, 4}, {-100, 2}, {0, 2}, {INT64_MAX, 4}, {INT64_MIN, 2}};
    for (const auto& [picked, slot] : cases) {
        const auto found = pickedSlot(chart, picked);
        ASSERT_EQ(found.has_value(), slot.has_value());
        if (slot) {
            EXPECT_EQ(found->index, *slot);
        }
    }
    EXPECT_FALSE(pickedSlot(chartWith(SpeedRange::week, {}), 3));
}

TEST(SpeedPlot, AxisCoversEverySlotAndAtLeastTwoPositions) {
    const SpeedChart ten = chartWith(SpeedRange::week, {{2, 40}, {4, 50}});
    // The axis reaches 0.4 beyond the first and last index: 0 - 0.4 and 9 + 0.4.
    EXPECT_EQ(speedPlotDomain(ten), std::make_pair(-0.4, 9.4));
    // A single slot is given the width of two, ending at 1.4 instead of 0.4.
    EXPECT_EQ(speedPlotDomain(chartWith(SpeedRange::week, {{0, 1}}, 1)), std::make_pair(-0.4, 1.4));
    EXPECT_EQ(speedPlotDomain(chartWith(SpeedRange::week, {}, 2)), std::make_pair(-0.4, 1.4));
    EXPECT_EQ(speedAxisLabel(ten, 0), "L0");
    EXPECT_EQ(speedAxisLabel(ten, 7), "L7");
    // Labels belong to whole positions that have a slot, here 0 to 9.
    EXPECT_FALSE(speedAxisLabel(ten, 2.5));
    EXPECT_FALSE(speedAxisLabel(ten, -1));
    EXPECT_FALSE(speedAxisLabel(ten, 10));
}

TEST(SpeedPlot, ShowsAPlotOnlyForAChartWithASpeed) {
    EXPECT_FALSE(showsSpeedPlot(std::nullopt));
    EXPECT_FALSE(showsSpeedPlot(chartWith(SpeedRange::week, {})));
    EXPECT_TRUE(showsSpeedPlot(chartWith(SpeedRange::week, {{6, 10}})));
}

TEST(SpeedPlot, CalloutNamesTheRunsOfCalendarRangesOnly) {
    const HomeLocale locale = usEnglish();
    SpeedChart week = chartWith(SpeedRange::week, {{1, 62.5}, {2, 62.49}});
    week.slotList[1].runs = 1;
    // Half rounds up, so 62.5 reads 63 while 62.49 reads 62.
    EXPECT_EQ(speedCallout(week, week.slotList[1], locale),
              (std::vector<std::string>{"63 WPM", "D1", "1 run"}));
    EXPECT_EQ(speedCallout(week, week.slotList[2], locale),
              (std::vector<std::string>{"62 WPM", "D2", "3 runs, on average"}));
    // This slot also has 3 runs, yet the callout has no line for them because each slot of this
    // range is one run.
    const SpeedChart runs = chartWith(SpeedRange::lastTenRuns, {{0, 30}});
    EXPECT_EQ(speedCallout(runs, runs.slotList[0], locale), (std::vector<std::string>{"30 WPM", "D0"}));
}
