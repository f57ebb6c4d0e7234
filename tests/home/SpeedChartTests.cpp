/*
 * Checks how SpeedChart::build turns a SpeedHistory, made of a range, measured points and start
 * dates, into slots with a label, a detail text, an optional speed and a run count. For the last
 * ten runs the points themselves become the slots, while for week, month and year the start dates
 * do and the points are matched to them by date. Runs are shown in the locale's time zone, but
 * buckets keep their UTC days. measuredSlots() then leaves out the slots without a speed.
 */
#include "HomeTestSupport.h"
#include "app/home/model/SpeedChart.h"

#include <gtest/gtest.h>

using namespace keystrel;

namespace {

// Starts lie step days apart: 15 December with count 4 and step 7 gives 15, 22 and 29 December and
// 5 January.
std::vector<Date> days(Date first, int count, int step) {
    std::vector<Date> starts;
    for (int i = 0; i < count; ++i) {
        starts.push_back(first + std::chrono::days{i * step});
    }
    return starts;
}

} // namespace

TEST(SpeedChart, LastTenRunsGetOneNumberedSlotEachInLocalTime) {
    EXPECT_TRUE(SpeedChart::build({SpeedRange::lastTenRuns, {}, {}}, usEnglish()).slotList.empty());

    // One start date but three points: the three slots expected below show that the dates make no
    // slots in this range.
    const SpeedHistory history{SpeedRange::lastTenRuns,
                               {{utcDate(2025, 1, 5, 15, 7), 40, 1},
                                {utcDate(2025, 1, 6, 2, 30), 42.5, 1},
                                {utcDate(2025, 1, 6, 9, 0), 41, 1}},
                               {utcDate(2025, 1, 1)}};
    const SpeedChart chart = SpeedChart::build(history, usEnglish("America/Los_Angeles"));
    ASSERT_EQ(chart.slotList.size(), 3U);
    EXPECT_EQ(chart.range, SpeedRange::lastTenRuns);
    // 15:07 UTC is 7:07 in Los Angeles, eight hours behind in January. A narrow no-break space
    // stands before AM, so a plain one would not match.
    EXPECT_EQ(chart.slotList[0], (SpeedChart::Slot{0, "1", "Jan 5, 7:07\u202fAM", 40.0, 1}));
    // 02:30 UTC is the evening before in Los Angeles.
    EXPECT_EQ(chart.slotList[1].detail, "Jan 5, 6:30\u202fPM");
    EXPECT_EQ(chart.slotList[2].label, "3");
    EXPECT_EQ(chart.measuredSlots().size(), 3U);
}

TEST(SpeedChart, WeekBucketsNameTheirUtcDays) {
    const auto buckets = days(utcDate(2025, 1, 5), 7, 1);
    const SpeedHistory history{
        SpeedRange::week, {{buckets[1], 50, 3}, {buckets[6], 55, 1}, {buckets[1], 9, 9}}, buckets};
    // Late in the evening west of UTC the last bucket already names tomorrow's local weekday.
    const SpeedChart chart = SpeedChart::build(history, usEnglish("America/Los_Angeles"));
    ASSERT_EQ(chart.slotList.size(), 7U);
    // Midnight UTC on 5 January is still Saturday afternoon in Los Angeles, so naming the bucket
    // in local time would give "Sat". Without a point, the slot has no speed and zero runs.
    EXPECT_EQ(chart.slotList[0], (SpeedChart::Slot{0, "Sun", "Sunday, Jan 5", std::nullopt, 0}));
    // The first of two points on one bucket counts.
    EXPECT_EQ(chart.slotList[1], (SpeedChart::Slot{1, "Mon", "Monday, Jan 6", 50.0, 3}));
    EXPECT_EQ(chart.slotList[6].label, "Sat");
    const auto measured = chart.measuredSlots();
    ASSERT_EQ(measured.size(), 2U);
    // The index is the slot's place in the whole chart, so the second measured slot keeps 6 and
    // not 1.
    EXPECT_EQ(measured[1].index, 6);

    const SpeedChart empty = SpeedChart::build({SpeedRange::week, {}, buckets}, usEnglish());
    EXPECT_EQ(empty.slotList.size(), 7U);
    EXPECT_TRUE(empty.measuredSlots().empty());
}

TEST(SpeedChart, MonthAndYearBucketsSpanTheirPeriods) {
    // The last 7-day bucket starts 6 days before today, 11 January.
    const SpeedChart month = SpeedChart::build(
        {SpeedRange::month, {{utcDate(2025, 1, 5), 61, 2}}, days(utcDate(2024, 12, 15), 4, 7)}, usEnglish());
    ASSERT_EQ(month.slotList.size(), 4U);
    EXPECT_EQ(month.slotList[0].label, "Week 1");
    EXPECT_EQ(month.slotList[0].detail, "Dec 15 \u2013 Dec 21");
    // The point's date equals the fourth start, 15 December plus 21 days, and the detail ends six
    // days after that start.
    EXPECT_EQ(month.slotList[3], (SpeedChart::Slot{3, "Week 4", "Jan 5 \u2013 Jan 11", 61.0, 2}));

    std::vector<Date> months;
    for (unsigned m = 2; m <= 12; ++m) {
        months.push_back(utcDate(2024, m, 1));
    }
    months.push_back(utcDate(2025, 1, 1));
    const SpeedChart year = SpeedChart::build({SpeedRange::year, {}, months}, usEnglish("Asia/Tokyo"));
    ASSERT_EQ(year.slotList.size(), 12U);
    EXPECT_EQ(year.slotList[0].label, "Feb");
    EXPECT_EQ(year.slotList[11].label, "Jan");
    EXPECT_EQ(year.slotList[11].detail, "January 2025");
}

TEST(SpeedChart, EqualHistoriesGiveEqualChartsAndAMissingSpeedMatters) {
    const auto buckets = days(utcDate(2025, 1, 5), 7, 1);
    const SpeedHistory history{SpeedRange::week, {{buckets[2], 50, 1}}, buckets};
    EXPECT_EQ(SpeedChart::build(history, usEnglish()), SpeedChart::build(history, usEnglish()));
    // A speed of 0.0 is a measurement, so equality must tell it from an absent one.
    SpeedChart::Slot measured{0, "Mon", "Monday", 0.0, 0};
    SpeedChart::Slot unmeasured = measured;
    unmeasured.wpm.reset();
    EXPECT_NE(measured, unmeasured);
}

TEST(SpeedChart, RangeTextsAreTranslated) {
    HomeLocale locale = usEnglish();
    EXPECT_EQ(speedRangeTitle(SpeedRange::month, locale), "4 Weeks");
    EXPECT_EQ(speedRangeEmptyText(SpeedRange::week, locale), "No practice runs in the last 7 days.");
    // Translates the pattern and leaves its placeholder in; build puts in the slot number, index
    // plus one, so index 1 reads "Woche 2".
    locale.translate = [](std::string_view key, std::optional<int64_t>) -> std::string {
        return key == "Week %lld" ? "Woche %lld" : "";
    };
    const SpeedChart chart =
        SpeedChart::build({SpeedRange::month, {}, days(utcDate(2024, 12, 15), 4, 7)}, locale);
    EXPECT_EQ(chart.slotList[1].label, "Woche 2");
}
