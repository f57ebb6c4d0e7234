/*
 * Checks how a list of run summaries becomes the figures of the speed card: first and present
 * speed, gain per hour of practice, timeline and weekly practice time. Helpers build one test a
 * day with chosen speeds, and SpeedProgress::build gets them with a fixed moment, a calendar and
 * the current speed. Texts are compared as keys with arguments, so the expected values show the
 * rounding before translation.
 */
#include "ProgressDates.h"
#include "app/progress/model/SpeedProgress.h"
#include "core/NumberText.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using ::testing::IsEmpty;

const UserCalendar english("en_US", "UTC");
// A Wednesday; its week started on Monday 3 March 2025.
const Date now = utc(2025, 3, 5, 12);

TimeSpan minutes(double count) {
    return *TimeSpan::fromMinutes(count);
}

// One test a day from 1 March 2025, each of five minutes.
std::vector<RunSummary> testsOf(const std::vector<double>& speeds) {
    std::vector<RunSummary> summaries;
    for (size_t i = 0; i < speeds.size(); ++i) {
        summaries.push_back({utc(2025, 3, 1, 9) + std::chrono::days{i}, minutes(5), speeds[i]});
    }
    return summaries;
}

std::vector<double> speedsFrom(int first, int count) {
    std::vector<double> speeds;
    for (int i = 0; i < count; ++i) {
        speeds.push_back(first + i);
    }
    return speeds;
}

// Twenty tests: the first ten at `early` WPM, the rest at `late`; the ten between the first five and the
// last five took an hour in all.
std::vector<RunSummary> twentyTests(double early, double late) {
    // Indexes 0 to 9 hold the early speed and 10 to 19 the late one. The practice between the
    // outer fives is indexes 5 to 14: 10 * 6 minutes = 60.
    std::vector<double> speeds(10, early);
    speeds.resize(20, late);
    auto summaries = testsOf(speeds);
    for (size_t i = 5; i < 15; ++i) {
        summaries[i].duration = minutes(6);
    }
    return summaries;
}

TEST(SpeedProgress, RunsWithoutASpeedCountOnlyAsPracticeTime) {
    const std::vector<RunSummary> summaries{{utc(2025, 3, 4), minutes(3), std::nullopt},
                                            {utc(2025, 3, 4), minutes(2), INFINITY},
                                            {utc(2025, 3, 4), minutes(1), NAN}};
    // None of the three has a usable speed, so no improvement is built, yet 3 + 2 + 1 minutes
    // count as practice.
    const auto progress = SpeedProgress::build(summaries, now, english, 0);
    EXPECT_EQ(progress.runs, 0);
    EXPECT_EQ(progress.firstRuns, SpeedProgress::FirstRuns{});
    EXPECT_FALSE(progress.improvement);
    EXPECT_EQ(progress.practice.runs, 3);
    EXPECT_EQ(progress.practice.total, minutes(6));
}

TEST(SpeedProgress, FewTestsCompareTheSpeedWithItselfAndAskForMore) {
    // The first and the present speed are both the mean of the five tests, 250 / 5 = 50, so the
    // change is 0.
    const auto progress = SpeedProgress::build(testsOf({30, 40, 50, 60, 70}), now, english, 0);
    EXPECT_EQ(progress.runs, 5);
    EXPECT_EQ(progress.firstRuns.first, 50);
    EXPECT_EQ(progress.firstRuns.now, 50);
    EXPECT_EQ(
        progress.firstRuns.note,
        (LocalizedText{"Complete %lld tests so we can analyze your progress. Done so far: %lld", {10, 5}}));
    ASSERT_TRUE(progress.improvement);
    const auto& improvement = *progress.improvement;
    EXPECT_EQ(improvement.compared, 5);
    EXPECT_EQ(improvement.change, 0);
    EXPECT_FALSE(improvement.wpmPerHour);
    EXPECT_EQ(improvement.rateLine.key,
              "Keep practicing to see how much speed each hour of practice gives you.");
    EXPECT_EQ(improvement.note,
              (LocalizedText{"Complete %lld tests for the full picture. Done so far: %lld", {25, 5}}));
    // Each point is the mean of the tests up to it: (30 + 40) / 2 = 35, then 120 / 3 = 40. The
    // mean reaches back over ten tests at most, as the history of forty tests further down shows.
    EXPECT_EQ(improvement.timeline, (std::vector<SpeedProgress::Point>{{0, 30, "Mar 1 · 30 WPM"},
                                                                       {1, 35, "Mar 2 · 35 WPM"},
                                                                       {2, 40, "Mar 3 · 40 WPM"},
                                                                       {3, 45, "Mar 4 · 45 WPM"},
                                                                       {4, 50, "Mar 5 · 50 WPM"}}));
    EXPECT_EQ(progress.firstRuns.history, improvement.timeline);
}

TEST(SpeedProgress, TheRateCountsAtLeastOneHourOfPracticeBetweenTheFirstAndLastFiveTests) {
    auto summaries = twentyTests(40, 50);
    // Ten tests of three minutes make half an hour, which is raised to one hour: (55 - 40) / 1 =
    // 15. Dividing by the real half hour would claim 30.
    for (size_t i = 5; i < 15; ++i) {
        summaries[i].duration = minutes(3);
    }
    const auto progress = SpeedProgress::build(summaries, now, english, 55);
    EXPECT_EQ(progress.firstRuns.first, 40);
    EXPECT_EQ(progress.firstRuns.now, 55);
    EXPECT_FALSE(progress.firstRuns.note);
    ASSERT_TRUE(progress.improvement);
    // The change is taken against 45, the mean of all twenty tests, not against the first five.
    EXPECT_EQ(progress.improvement->change, 55 - 45);
    EXPECT_EQ(progress.improvement->compared, 20);
    EXPECT_EQ(progress.improvement->wpmPerHour, 15);
    EXPECT_EQ(progress.improvement->rateLine,
              (LocalizedText{
                  "You gain about %@ WPM per hour of practice. %lld more hours could add about %lld WPM.",
                  {"15", 3, 45}}));
}

TEST(SpeedProgress, TheRateLineRoundsToATenthAndTellsGainsFromLosses) {
    const std::string gain =
        "You gain about %@ WPM per hour of practice. %lld more hours could add about %lld WPM.";
    const std::string loss =
        "Your speed has been dropping about %@ WPM per hour of practice. Keep practicing to turn it around.";
    struct Case {
        double current;
        UserCalendar calendar;
        LocalizedText line;
    };
    // The first tests stand at 50 and exactly one hour lies between, so the rate is current - 50.
    // 2.5 * 3 = 7.5 is shown as 8 and 1.25 as 1.3: ties go away from zero, unlike in the CSV
    // export. The loss line shows the rate without its sign.
    const Case cases[] = {
        {52.5, english, {gain, {"2.5", 3, 8}}},
        {52.5, UserCalendar("de_DE", "UTC"), {gain, {"2,5", 3, 8}}},
        {48.75, english, {loss, {"1.3"}}},
        // -0.04 per hour rounds to -0.0, which is no loss.
        {49.96, english, {gain, {"0", 3, 0}}},
    };
    for (const Case& c : cases) {
        const auto progress = SpeedProgress::build(twentyTests(50, 50), now, c.calendar, c.current);
        EXPECT_EQ(progress.improvement->rateLine, c.line) << c.current;
    }
}

TEST(SpeedProgress, ASpeedBeyondEveryWholeNumberIsNotShown) {
    // A mean with 1e300 in it fits no int64_t, so these figures are left empty and the second
    // point is dropped from the timeline.
    const auto progress = SpeedProgress::build(testsOf({40, 1e300}), now, english, 1e300);
    EXPECT_FALSE(progress.firstRuns.first);
    EXPECT_FALSE(progress.firstRuns.now);
    EXPECT_FALSE(progress.improvement->change);
    EXPECT_EQ(progress.improvement->timeline, (std::vector<SpeedProgress::Point>{{0, 40, "Mar 1 · 40 WPM"}}));

    // Ten of the twenty tests lie between the outer fives: 60 minutes, so a gain of 10 WPM is 10
    // per hour. With nineteen tests there is no result.
    const std::vector<TimeSpan> hourOfTests(20, minutes(6));
    EXPECT_EQ(SpeedProgress::wpmPerHour(hourOfTests, 40, 50), 10);
    EXPECT_FALSE(SpeedProgress::wpmPerHour(hourOfTests, 0, 1e300));
    EXPECT_FALSE(SpeedProgress::wpmPerHour(std::vector<TimeSpan>(19, minutes(6)), 40, 50));
}

TEST(SpeedProgress, LongHistoriesAreGroupedWithTheRemainderInTheOldestGroup) {
    const auto hundred =
        SpeedProgress::history(SpeedProgress::measuredTests(testsOf(speedsFrom(0, 100))), english);
    // 100 tests form groups of three; 33 * 3 = 99, so the oldest group takes four: speeds 0 to 3
    // with mean 1.5.
    ASSERT_EQ(hundred.size(), 33U);
    EXPECT_EQ(hundred[0], (SpeedProgress::Point{0, 1.5, "Mar 1 – Mar 4 · 2 WPM"}));
    EXPECT_EQ(hundred[1], (SpeedProgress::Point{1, 5, "Mar 5 – Mar 7 · 5 WPM"}));
    EXPECT_EQ(hundred[32].wpm, 98);

    const auto forty =
        SpeedProgress::history(SpeedProgress::measuredTests(testsOf(speedsFrom(0, 40))), english);
    ASSERT_EQ(forty.size(), 40U);
    // Forty tests still get a point each, here the mean of the last ten, speeds 30 to 39. One test
    // more and they are grouped in pairs, the oldest group taking three.
    EXPECT_EQ(forty[39], (SpeedProgress::Point{39, 34.5, "Apr 9 · 35 WPM"}));
    EXPECT_EQ(
        SpeedProgress::history(SpeedProgress::measuredTests(testsOf(speedsFrom(0, 41))), english).size(),
        20U);
    EXPECT_THAT(SpeedProgress::history({}, english), IsEmpty());
}

TEST(SpeedProgress, PracticeTimeAddsUpTheLastEightUtcWeeks) {
    const Date monday = utc(2025, 3, 3);
    const std::vector<RunSummary> summaries{
        {monday - std::chrono::days{56}, minutes(30), 40}, // eight weeks back
        {monday - std::chrono::days{49}, minutes(5), 40},
        {monday - std::chrono::hours{1}, minutes(20), 40}, // last Sunday
        {monday, minutes(10), 40},
        {monday + std::chrono::hours{5}, minutes(2), std::nullopt},
        {monday + std::chrono::days{7}, minutes(1), 40}, // next week
    };
    const auto practice = SpeedProgress::PracticeTime::build(summaries, now);
    // Total, runs and days take in every summary, also those outside the eight weeks: 30 + 5 + 20
    // + 10 + 2 + 1 = 68. Two runs share Monday, so six runs make five days.
    EXPECT_EQ(practice.total, minutes(68));
    EXPECT_EQ(practice.runs, 6);
    EXPECT_EQ(practice.days, 5);
    EXPECT_EQ(practice.thisWeek, minutes(12));
    EXPECT_EQ(practice.thisWeekRuns, 2);
    // The oldest slot starts 49 days before this Monday, so the run 56 days back drops out, as
    // does next week's.
    EXPECT_EQ(practice.weeklyMinutes, (std::array<double, 8>{5, 0, 0, 0, 0, 0, 20, 12}));
    EXPECT_EQ(practice.weeklyRuns, (std::array<int64_t, 8>{1, 0, 0, 0, 0, 0, 1, 2}));
    EXPECT_EQ(practice.weekStarts.front(), monday - std::chrono::days{49});
    EXPECT_EQ(practice.weekStarts.back(), monday);
}

TEST(SpeedProgress, DateRangesAreDaysOfTheUsersTimeZone) {
    // In Tokyo (UTC+9) the two are 01:00 and 19:00 on 5 March, one day, so the label has no dash.
    const Date evening = utc(2025, 3, 4, 16);
    const Date nextMorning = utc(2025, 3, 5, 10);
    EXPECT_EQ(dateRangeLabel(evening, nextMorning, UserCalendar("en_US", "Asia/Tokyo")), "Mar 5");
    EXPECT_EQ(dateRangeLabel(evening, nextMorning, english), "Mar 4 – Mar 5");
    EXPECT_EQ(dateRangeLabel(evening, evening, UserCalendar("de_DE", "UTC")), "4. März");
}

TEST(SpeedProgress, DurationsAreShortTexts) {
    // Without runs the duration is ignored. 59.5 s is rounded to 60 before it is split, which
    // gives 1m 0s and not 60 seconds.
    const std::pair<LocalizedText, LocalizedText> cases[] = {
        {durationText(minutes(90), 0), {"0m", {}}},
        {durationText(*TimeSpan::fromSeconds(20), 1), {"~1m", {}}},
        {durationText(minutes(59.4), 3), {"%lldm", {59}}},
        {durationText(minutes(90), 4), {"%lldh %lldm", {1, 30}}},
        {testDurationText(*TimeSpan::fromSeconds(59.4)), {"%llds", {59}}},
        {testDurationText(*TimeSpan::fromSeconds(59.5)), {"%lldm %llds", {1, 0}}},
        {testDurationText(*TimeSpan::fromSeconds(125)), {"%lldm %llds", {2, 5}}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    EXPECT_EQ(durationText(minutes(90), 4).resolved(), "1h 30m");
    // The interface language writes the numbers: Arabic in its own digits.
    const auto arabic = [](int64_t value) { return wholeText("ar_EG", value, false); };
    EXPECT_EQ(durationText(minutes(90), 4).resolved({}, arabic), "\u0661h \u0663\u0660m");
}

} // namespace
} // namespace keystrel
