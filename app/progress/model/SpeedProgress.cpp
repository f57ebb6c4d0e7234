/*
 * Turns run summaries into the figures, notes and chart points of the speed cards. Runs with a
 * finite speed are first picked out as tests, and the means, rate and charts come from these;
 * practice time is summed separately from all summaries. The means and charts take positions in
 * the list as age, so the input must be ordered oldest first. Figures are checked for fitting a
 * whole number before they are stored, because texts later print them as integers.
 */
#include "app/progress/model/SpeedProgress.h"

#include "app/progress/model/WeeklyPractice.h"
#include "core/CheckedCast.h"
#include "core/TranslationMarks.h"
#include "data/queries/Streak.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace keystrel {

namespace {

constexpr size_t firstTestCount = 10;
constexpr size_t comparedTestCount = 25;
constexpr size_t historyPointCount = 40;
constexpr size_t smoothingWindow = 10;

// A figure shown as a whole number, halves away from zero; absent when it is no whole number at all.
std::optional<int64_t> rounded(double value) {
    return checkedInt64(std::round(value));
}

// A speed the cards show rounded, when it can be.
std::optional<double> showable(double value) {
    return rounded(value) ? std::optional<double>(value) : std::nullopt;
}

// Takes the half-open range [begin, end). An empty range gives 0 instead of dividing zero by zero.
double meanWpm(const std::vector<SpeedProgress::Test>& tests, size_t begin, size_t end) {
    if (begin >= end) {
        return 0;
    }
    double sum = 0;
    for (size_t i = begin; i < end; ++i) {
        sum += tests[i].wpm;
    }
    return sum / static_cast<double>(end - begin);
}

// What three more hours of practice would add, never less than 0.
std::optional<int64_t> threeHourGain(double wpmPerHour) {
    return checkedInt64(std::max(0.0, std::round(3 * wpmPerHour)));
}

// A chart point, left out when its speed cannot be shown.
void addPoint(std::vector<SpeedProgress::Point>& points, int64_t index, double wpm,
              const std::string& dates) {
    const auto shown = rounded(wpm);
    if (shown) {
        points.push_back({index, wpm, dates + " · " + std::to_string(*shown) + " WPM"});
    }
}

LocalizedText rateLine(std::optional<double> wpmPerHour, const UserCalendar& calendar) {
    if (!wpmPerHour) {
        return {QT_TRANSLATE_NOOP("ProgressModel",
                                  "Keep practicing to see how much speed each hour of practice gives you."),
                {}};
    }
    // The sign is judged after rounding to a tenth, so a rate of -0.04 becomes zero and reads as a
    // gain of 0, not as a drop of 0.
    const double shown = std::round(*wpmPerHour * 10) / 10;
    const std::string number = calendar.numberText(std::fabs(shown), 1);
    if (shown < 0) {
        return {
            QT_TRANSLATE_NOOP(
                "ProgressModel",
                "Your speed has been dropping about %@ WPM per hour of practice. Keep practicing to turn it "
                "around."),
            {number}};
    }
    // Dereferencing the gain relies on wpmPerHour having returned no rate whose gain is absent.
    // The gain comes from the unrounded rate: 1.46 shows as 1.5 but adds round(4.38) = 4, not 5.
    return {QT_TRANSLATE_NOOP(
                "ProgressModel",
                "You gain about %@ WPM per hour of practice. %lld more hours could add about %lld WPM."),
            {number, int64_t{3}, *threeHourGain(*wpmPerHour)}};
}

} // namespace

// Dropping runs here means the test count can be smaller than the number of summaries, and every
// later index refers to this shorter list.
std::vector<SpeedProgress::Test> SpeedProgress::measuredTests(const std::vector<RunSummary>& summaries) {
    std::vector<Test> tests;
    for (const RunSummary& summary : summaries) {
        if (summary.wpm && std::isfinite(*summary.wpm)) {
            tests.push_back({*summary.wpm, summary.duration, summary.finishedAt});
        }
    }
    return tests;
}

SpeedProgress SpeedProgress::build(const std::vector<RunSummary>& summaries, Date now,
                                   const UserCalendar& calendar, double recentWpm) {
    const std::vector<Test> tests = measuredTests(summaries);
    const size_t n = tests.size();
    const double firstTen = meanWpm(tests, 0, std::min(n, firstTestCount));
    // Subtracting the smaller of n and ten keeps the unsigned start from wrapping below zero when
    // there are fewer than ten tests.
    const double lastTen = meanWpm(tests, n - std::min(n, firstTestCount), n);
    // The caller's recent speed wins when it is finite and positive; otherwise the mean of the
    // last ten tests stands in, which is 0 without tests.
    const double current = std::isfinite(recentWpm) && recentWpm > 0 ? recentWpm : lastTen;

    SpeedProgress progress;
    progress.runs = static_cast<int64_t>(n);
    if (n > 0) {
        // With ten tests or fewer, the first ten and the last ten are the same runs, so both
        // figures show the current speed and no progress is claimed yet.
        progress.firstRuns.first = showable(n > firstTestCount ? firstTen : current);
        progress.firstRuns.now = showable(current);
    }
    if (n > 0 && n < firstTestCount) {
        progress.firstRuns.note = LocalizedText{
            QT_TRANSLATE_NOOP("ProgressModel",
                              "Complete %lld tests so we can analyze your progress. Done so far: %lld"),
            {static_cast<int64_t>(firstTestCount), static_cast<int64_t>(n)}};
    }
    progress.firstRuns.history = history(tests, calendar);

    if (n > 0) {
        const size_t compared = std::min(n, comparedTestCount);
        const double lastCompared = meanWpm(tests, n - compared, n);
        Improvement improvement;
        const auto currentShown = rounded(current);
        const auto comparedShown = rounded(lastCompared);
        int64_t change = 0;
        // Both speeds are rounded before subtracting, so 60.4 against 55.6 gives 60 - 56 = 4,
        // where rounding the difference of 4.8 would give 5. Two valid integers can still overflow
        // when subtracted, and the change is then left absent.
        if (currentShown && comparedShown &&
            !__builtin_sub_overflow(*currentShown, *comparedShown, &change)) {
            improvement.change = change;
        }
        improvement.compared = static_cast<int64_t>(compared);
        std::vector<TimeSpan> durations;
        for (const Test& test : tests) {
            durations.push_back(test.duration);
        }
        // The durations run parallel to the tests, so a run without a speed adds no time to the
        // rate.
        improvement.wpmPerHour = wpmPerHour(durations, firstTen, current);
        improvement.rateLine = rateLine(improvement.wpmPerHour, calendar);
        improvement.timeline = recentTimeline(tests, compared, calendar);
        if (n < comparedTestCount) {
            improvement.note = LocalizedText{
                QT_TRANSLATE_NOOP("ProgressModel",
                                  "Complete %lld tests for the full picture. Done so far: %lld"),
                {static_cast<int64_t>(comparedTestCount), static_cast<int64_t>(n)}};
        }
        progress.improvement = std::move(improvement);
    }
    // Takes the summaries rather than the tests: a run without a speed is still practice, so
    // practice.runs can be larger than progress.runs.
    progress.practice = PracticeTime::build(summaries, now);
    return progress;
}

std::optional<double> SpeedProgress::wpmPerHour(const std::vector<TimeSpan>& durations, double firstTenWpm,
                                                double currentWpm) {
    if (durations.size() < 20) {
        return std::nullopt;
    }
    TimeSpan practised;
    // Written as i + 5 < size, so no unsigned subtraction is needed. With 20 tests it sums indices
    // 5 to 14, ten durations.
    for (size_t i = 5; i + 5 < durations.size(); ++i) {
        practised = practised + durations[i];
    }
    // The floor of one hour keeps a short practice time from inflating the rate: 5 WPM gained over
    // ten minutes counts as 5 per hour, not 30.
    practised = std::max(practised, TimeSpan{TimeSpan::ticksPerHour});
    const double hours = static_cast<double>(practised.ticks) / static_cast<double>(TimeSpan::ticksPerHour);
    const double perHour = (currentWpm - firstTenWpm) / hours;
    // Finiteness is tested on its own because threeHourGain would turn a NaN or minus infinity
    // into a gain of 0.
    return std::isfinite(perHour) && threeHourGain(perHour) ? std::optional<double>(perHour) : std::nullopt;
}

std::vector<SpeedProgress::Point> SpeedProgress::recentTimeline(const std::vector<Test>& tests, size_t count,
                                                                const UserCalendar& calendar) {
    std::vector<Point> points;
    const size_t first = tests.size() - std::min(count, tests.size());
    for (size_t i = first; i < tests.size(); ++i) {
        // The window may reach back before the first plotted test, which smooths the left edge of
        // the chart. With 30 tests and a count of 25, the first point is test 5 averaged over
        // tests 0 to 5, and test 12 is averaged over tests 3 to 12. The comparison comes first so
        // that the subtraction cannot wrap.
        const size_t windowStart = i + 1 > smoothingWindow ? i + 1 - smoothingWindow : 0;
        addPoint(points, static_cast<int64_t>(i - first), meanWpm(tests, windowStart, i + 1),
                 calendar.monthDayText(tests[i].finishedAt));
    }
    return points;
}

std::vector<SpeedProgress::Point> SpeedProgress::history(const std::vector<Test>& tests,
                                                         const UserCalendar& calendar) {
    const size_t n = tests.size();
    if (n <= historyPointCount) {
        return recentTimeline(tests, n, calendar);
    }
    // Rounds the group size up so that there are never more than 40 groups. For 41 tests the size
    // is 2, giving 20 groups and a remainder of 1.
    const size_t size = (n + historyPointCount - 1) / historyPointCount;
    const size_t groups = n / size;
    const size_t remainder = n - groups * size;
    std::vector<Point> points;
    for (size_t g = 0; g < groups; ++g) {
        // Every group after the first is shifted by the remainder, so the groups meet without gaps
        // and end at n. For 41 tests they are 0 to 2, 3 to 4 and so on up to 39 to 40.
        const size_t begin = g == 0 ? 0 : g * size + remainder;
        const size_t end = (g + 1) * size + remainder;
        addPoint(points, static_cast<int64_t>(g), meanWpm(tests, begin, end),
                 dateRangeLabel(tests[begin].finishedAt, tests[end - 1].finishedAt, calendar));
    }
    return points;
}

SpeedProgress::PracticeTime SpeedProgress::PracticeTime::build(const std::vector<RunSummary>& summaries,
                                                               Date now) {
    PracticeTime practice;
    const Date thisWeekStart = WeeklyPractice::weekStartOf(now);
    std::set<Date> practiceDays;
    for (const RunSummary& summary : summaries) {
        practice.total = practice.total + summary.duration;
        // The set keeps one entry per day start of the streak's calendar, so several runs on one
        // day count as a single practice day.
        practiceDays.insert(Streak::calendar.dayStart(summary.finishedAt));
        // Counts whole weeks between two week starts: 0 for a run of this week, 1 for last week,
        // and a negative number for a run dated in a later week.
        const auto weeksBack = std::chrono::floor<std::chrono::days>(
                                   thisWeekStart - WeeklyPractice::weekStartOf(summary.finishedAt))
                                   .count() /
                               7;
        // Runs outside the eight weeks are left out of the bars, yet they have already been added
        // to the total and the days and are counted in the runs.
        if (weeksBack < 0 || weeksBack >= static_cast<int64_t>(weeks)) {
            continue;
        }
        // Turns the age around so that the oldest week comes first: 0 weeks back lands in entry 7,
        // and 7 weeks back in entry 0.
        const size_t entry = weeks - 1 - static_cast<size_t>(weeksBack);
        practice.weeklyMinutes[entry] += summary.duration.totalMinutes();
        ++practice.weeklyRuns[entry];
        if (weeksBack == 0) {
            practice.thisWeek = practice.thisWeek + summary.duration;
            ++practice.thisWeekRuns;
        }
    }
    practice.runs = static_cast<int64_t>(summaries.size());
    practice.days = static_cast<int64_t>(practiceDays.size());
    for (size_t i = 0; i < weeks; ++i) {
        // Uses the same order as the bars: entry 0 starts 49 days before this week, and entry 7 is
        // this week itself.
        practice.weekStarts[i] =
            Streak::calendar.addDays(thisWeekStart, -7 * static_cast<int64_t>(weeks - 1 - i));
    }
    return practice;
}

std::string dateRangeLabel(Date first, Date last, const UserCalendar& calendar) {
    const std::string firstText = calendar.monthDayText(first);
    return calendar.isSameDay(first, last) ? firstText : firstText + " – " + calendar.monthDayText(last);
}

LocalizedText durationText(TimeSpan total, int64_t runs) {
    if (runs <= 0) {
        return {QT_TRANSLATE_NOOP("ProgressModel", "0m"), {}};
    }
    // Rounds to whole minutes before choosing a form, so 59.5 minutes reads "1h 0m" rather than
    // "60m". A total of 20 seconds rounds to 0 and reads "~1m", while 40 seconds already reads
    // "1m".
    const int64_t minutes = saturatingInt64(std::round(total.totalMinutes()));
    if (minutes <= 0) {
        return {QT_TRANSLATE_NOOP("ProgressModel", "~1m"), {}};
    }
    if (minutes < 60) {
        return {QT_TRANSLATE_NOOP("ProgressModel", "%lldm"), {minutes}};
    }
    return {QT_TRANSLATE_NOOP("ProgressModel", "%lldh %lldm"), {minutes / 60, minutes % 60}};
}

LocalizedText testDurationText(TimeSpan duration) {
    // Rounding comes before the split, so 59.6 seconds becomes "1m 0s" and never "60s".
    const int64_t seconds = saturatingInt64(std::round(duration.totalSeconds()));
    if (seconds > 59) {
        return {QT_TRANSLATE_NOOP("ProgressModel", "%lldm %llds"), {seconds / 60, seconds % 60}};
    }
    return {QT_TRANSLATE_NOOP("ProgressModel", "%llds"), {seconds}};
}

} // namespace keystrel
